/*
 * Draws one tile in layers: picture, fog cover, tint, guards, food, ally, income and borders.
 * `init` stores the record, then `updatePicture` fetches the picture and `updateGraphics` sets the
 * layers from the tile's state. Owned tiles go through the income and ally views, others through
 * `updateScoutingProgress`. A picture that is not loaded yet arrives later through an event, and
 * `bitmapReady` then lifts the cover and puts the layers in order again.
 */
#include "screens/Tiles/TileGraphics.h"

#include <cmath>
#include <iterator>

#include "engine/display/Bitmap.h"
#include "engine/time/Tweens.h"
#include "model/Kinds.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardReach.h"
#include "model/rules/GAMERULES.h"
#include "screens/GameScreens/IncomeCards.h"
#include "screens/Tiles/AllyItem.h"
#include "screens/Tiles/FoodItems.h"
#include "screens/Tiles/MobSetup.h"
#include "ui/Bitmaps/TileCollection.h"
#include "ui/MenuItems/SkillMeter.h"

namespace rf {

namespace {

// The objective whose clearing turns the borders into walls.
constexpr double kWalls = 3;
constexpr std::size_t kAllObjectives = 3;
constexpr const char* kImageTag = "tileImage";
// Where a base shows its card and its gold, side by side; the gold steps left as the tier rises.
constexpr double kBaseCardsX = 225;
constexpr double kBaseCardsY = 136.5;
constexpr double kBaseGoldX = 174;
constexpr double kBaseGoldStep = 10;
constexpr double kBaseGoldY = 188;

// Every board draws its tiles from the one set of pictures; each gives them its own season: the
// summer coast as drawn, an autumn highland in ochre and an ice-and-ash land in a cold grey-blue.
struct Season {
  Rgb tint;
  double strength;
};
constexpr Season kSeasons[] = {{0x000000, 0}, {0xc2833a, 0.24}, {0xb4c4d6, 0.38}};

// Board 2 takes the second season. Numbers outside the table, such as 0 or 4, fall back to the
// first, which has tint strength 0.
const Season& seasonOf(const Tile& t) {
  const auto board = static_cast<std::size_t>(t.BOARD_ID);
  return board >= 1 && board <= std::size(kSeasons) ? kSeasons[board - 1] : kSeasons[0];
}

bool carriesFood(const Tile& t) {
  return kind::isTribe(t.TYPE) || t.TYPE == "RESOURCE";
}

}  // namespace

TileGraphics::TileGraphics()
    : cover(child<MovieClip>("cover")),
      blackTint(child("blackTint")),
      lostGraphics(child("lostGraphics")),
      cancelGraphics(child("cancelGraphics")),
      mobSetup(child<MobSetup>("mobSetup")),
      foodItems(child<FoodItems>("foodItems")),
      allyItem(child<AllyItem>("allyItem")),
      cards(child<IncomeCards>("cards")),
      gold(child<IncomeGold>("gold")),
      scoutingMeter(child<SkillMeter>("scoutingMeter")),
      mouseArea(child("mouseArea")),
      mouseAreaSmall(child("mouseAreaSmall")) {
  stop();
  for (int k = 0; k < kBorders; ++k) {
    borders_[static_cast<std::size_t>(k)] = &child<MovieClip>("border" + std::to_string(k));
    border(k).gotoAndStop("default");
    border(k).setVisible(false);
  }
  cover.gotoAndStop("disabled");
  cover.setVisible(true);
  scoutingMeter.setVisible(false);
  scoutingMeter.init("blue");
  lostGraphics.setVisible(false);
  cancelGraphics.setVisible(false);
  blackTint.setAlpha(kTintAlpha);
  blackTint.setVisible(false);
  mobSetup.setVisible(false);
  foodItems.setVisible(false);
  allyItem.setVisible(false);
  cards.setVisible(false);
  gold.setVisible(false);
  // The view takes no presses by default; an owner that needs them must switch them on again.
  setMouseEnabled(false);
  setMouseChildren(false);
}

void TileGraphics::init(std::shared_ptr<Tile> record, bool viewing, std::shared_ptr<Player> owner) {
  cards.setAlpha(1);
  gold.setAlpha(1);
  tile = std::move(record);
  isUser = viewing;
  player = std::move(owner);
  updatePicture();
  updateGraphics();
  // When viewing, the guards, ally and income that `updateGraphics` may just have shown are hidden
  // again.
  if (!isUser) return;
  mobSetup.setVisible(false);
  allyItem.setVisible(false);
  cards.setVisible(false);
  gold.setVisible(false);
}

// Uses alpha for the income views, so a later `updateGraphics`, which only sets visibility, does
// not bring them back. `init` resets the alpha to 1.
void TileGraphics::setEmpire() {
  allyItem.setVisible(false);
  cards.setAlpha(0);
  gold.setAlpha(0);
}

bool TileGraphics::isFullyScouted() const {
  return tile && tile->scoutingPoints >= GAMERULES::SCOUTING_DURATION;
}

void TileGraphics::updateGraphics() {
  if (!tile) return;
  if (tile->isOwned) {
    lostGraphics.setVisible(tile->lost);
    // Removing and adding it again puts the lost mark on top of the other children.
    if (tile->lost) addChild(removeChild(&lostGraphics));
    const bool walled = tile->objectives.size() >= kAllObjectives;
    // Guards are shown until three objectives are cleared, and not while viewing.
    mobSetup.setVisible(!walled && !isUser);
    if (!walled) mobSetup.init(GAMERULES::getUnitSetupByID(tile->unitSetup), tile->getColorDifficulty());
    cover.setVisible(false);
    foodItems.setVisible(carriesFood(*tile));
    if (carriesFood(*tile)) foodItems.init(tile->foodPoints);
    const char* look = tile->hasObjective(kWalls) ? "wall" : "default";
    for (int k = 0; k < kBorders; ++k) border(k).gotoAndStop(look);
    updateIncomeViews();
    updateAlly();
  } else {
    foodItems.setVisible(false);
    cards.setVisible(false);
    gold.setVisible(false);
    // The colour of the difficulty reads "expert" when the tile's tier is above its board's.
    if (!isUser) mobSetup.init(GAMERULES::getUnitSetupByID(tile->unitSetup), tile->getColorDifficulty());
    // Decides whether the guards set up above are visible, depending on the scouting points.
    updateScoutingProgress();
  }
  updateTint();
  const bool cancelled = tile->cancelled && !isUser;
  cancelGraphics.setVisible(cancelled);
  // Comes after `updateIncomeViews`, which may have just shown the cards.
  if (cancelled) cards.setVisible(false);
}

// Starts with both views hidden and shows only what the type earns; a lost tile shows none.
// Without a player only the gold of a resource tile is drawn.
void TileGraphics::updateIncomeViews() {
  const bool tribe = kind::isTribe(tile->TYPE);
  const bool base = tile->TYPE == "BASE";
  const bool resource = tile->TYPE == "RESOURCE";
  gold.setVisible(false);
  cards.setVisible(false);
  if (resource) {
    gold.init(*tile, player.get());
    gold.setVisible(!tile->lost);
  }
  if (!(tribe || base) || !player) return;
  cards.init(*tile, player.get(), true);
  if (base) {
    gold.init(*tile, player.get());
    cards.setPosition(kBaseCardsX, kBaseCardsY);
    // At tier 3 the gold sits at 174 - 10 * 2 = 154.
    gold.setPosition(kBaseGoldX - kBaseGoldStep * (tile->getTier() - 1), kBaseGoldY);
    gold.setVisible(!tile->lost);
  }
  cards.setVisible(!tile->lost);
}

// Depends on the cover, so it has to run again after each change of the cover's visibility.
void TileGraphics::updateTint() { blackTint.setVisible(tile && !tile->isOwned && !cover.visible()); }

void TileGraphics::updateAlly() {
  // An ally is stationed only on land held to the full; the base takes none.
  const bool slot = tile && tile->isOwned && !tile->lost && !isUser &&
                    tile->objectives.size() >= kAllObjectives && tile->TYPE != "BASE";
  if (!slot) {
    allyItem.setVisible(false);
    return;
  }
  allyItem.setVisible(true);
  // A free slot is still shown, in its default look.
  if (tile->friendObject) {
    allyItem.init(*tile->friendObject);
  } else {
    allyItem.setDefault();
  }
}

// The meter must be visible first, because `updateScoutingProgress` fills it only then.
void TileGraphics::startScouting() {
  scoutingMeter.setVisible(true);
  updateScoutingProgress();
}

void TileGraphics::endScouting() {
  scoutingMeter.setVisible(false);
  updateScoutingProgress();
}

void TileGraphics::updateScoutingProgress() {
  if (!tile) return;
  const double points = tile->scoutingPoints;
  // Rounded down, so an odd duration of 5 would show the guards from 2 points on.
  const double half = std::floor(GAMERULES::SCOUTING_DURATION / 2);
  if (points >= GAMERULES::SCOUTING_DURATION) {
    // Fully scouted land shows its guards unless it is a hazard, and only now asks for its
    // picture.
    mobSetup.setVisible(!BoardReach::isHazard(*tile));
    updatePicture();
  } else if (points >= half) {
    mobSetup.setVisible(true);
  } else {
    mobSetup.setVisible(false);
    cover.setVisible(true);
  }
  if (scoutingMeter.visible()) scoutingMeter.setSkillScouting(points, GAMERULES::SCOUTING_DURATION);
  // Stands after the branches above so that viewing overrules them.
  if (isUser) mobSetup.setVisible(false);
  updateTint();
}

void TileGraphics::updatePicture() {
  // Land that is neither fully scouted nor owned gets no picture and keeps its cover.
  if (!tile || !(isFullyScouted() || tile->isOwned)) return;
  const std::string key = tile->getBitmapString();
  if (TileCollection::hasBitmap(key)) {
    bitmapReady();
  } else {
    waitForImage();
  }
  restack();
}

void TileGraphics::waitForImage() {
  // One listener is enough, as the handler reads the tile's current key when it runs.
  if (waiting_) return;
  waiting_ = true;
  // The event may be for another tile's picture, so the handler looks for its own key and
  // otherwise goes on waiting.
  TileCollection::events().on(TileCollection::kImageReady, this, kImageTag, [this](Event&) {
    if (tile && TileCollection::hasBitmap(tile->getBitmapString())) bitmapReady();
  });
  // Asked for after the listener is in place, so a picture announced during this call is not
  // missed.
  TileCollection::loadCurrentImage(tile->getBitmapString());
}

// Reached at once for a loaded picture or later from the listener, which is removed here so that
// it does not fire for further pictures.
void TileGraphics::bitmapReady() {
  cover.setVisible(false);
  if (waiting_) {
    waiting_ = false;
    TileCollection::events().off(TileCollection::kImageReady, this, kImageTag);
  }
  // The old picture has to go first, or a second call would stack two.
  if (picture_) removeChild(picture_.get());
  picture_ = TileCollection::getBitmap(tile->getBitmapString(), static_cast<int>(tile->ID));
  if (picture_) {
    const Season& season = seasonOf(*tile);
    picture_->setTint(season.tint, season.strength);
    // Index 0 puts the picture beneath all other layers.
    addChildAt(picture_, 0);
  }
  // A tile revealed by scouting gets its tint with its picture.
  updateTint();
  restack();
}

// The guards' badge lies above the fog: half-scouted land shows its tribes before its picture.
void TileGraphics::restack() {
  // Listed from bottom to top: each is moved to the last index in turn, so a later entry covers an
  // earlier one. The borders follow above them, and a visible lost mark ends on top.
  DisplayObject* const top[] = {&blackTint, &allyItem, &foodItems, &cover, &mobSetup, &scoutingMeter};
  for (DisplayObject* o : top) setChildIndex(o, numChildren() - 1);
  for (int k = 0; k < kBorders; ++k) setChildIndex(&border(k), numChildren() - 1);
  if (lostGraphics.visible()) setChildIndex(&lostGraphics, numChildren() - 1);
}

// Changes only alpha, so a view hidden by the tile's state stays hidden. Without a tween engine
// the alpha is set at once.
void TileGraphics::fadeIncomeViews(double alpha, double seconds) {
  auto* tweens = Tweens::current();
  for (DisplayObject* view : {static_cast<DisplayObject*>(&cards), static_cast<DisplayObject*>(&gold)}) {
    if (tweens) {
      tweens->to(*view, seconds, {.alpha = alpha, .owner = this});
    } else {
      view->setAlpha(alpha);
    }
  }
}

void TileGraphics::zoom() { fadeIncomeViews(0, kZoomFadeSeconds); }

void TileGraphics::zoomOut() { fadeIncomeViews(1, kZoomOutFadeSeconds); }

}  // namespace rf
