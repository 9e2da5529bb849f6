/*
 * Fills the tile panel from a tile record and a player, and turns presses into events or into
 * small changes of those two records. `init` must run before any press is handled, because the
 * food and cancel code uses both records without testing them. Each food press moves points
 * between player and tile and then goes through `checkFoodPoints`, which sets the buttons, the
 * bar, the tile view and the income again. Invading and scouting change nothing here: they test
 * points and dispatch. The help text is built on request from the tile's type.
 */
#include "screens/Tiles/InvadeScreen.h"

#include <map>
#include <string>

#include "core/Log.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "engine/time/Tweens.h"
#include "model/Kinds.h"
#include "model/Player.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardReach.h"
#include "model/rules/GAMERULES.h"
#include "screens/Tiles/IncomeItems.h"
#include "screens/Tiles/Objectives.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/Buttons/CostButton.h"
#include "ui/Buttons/Toggles.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/FontManager.h"
#include "ui/util/NumberManager.h"

namespace rf {

namespace {

constexpr std::size_t kAllObjectives = 3;
// Below this many scouting points `checkSameTribe` stays silent; exactly 6 passes.
constexpr double kHalfScouted = 6;
constexpr int kTribes = 3;

bool typeHas(const std::string& type, std::string_view part) { return type.find(part) != std::string::npos; }

// The header of a known tile by its type; types are matched in this order.
struct Header {
  std::string_view part;
  // True needs the whole type to equal `part`; false accepts `part` anywhere inside the type, so
  // "UNIT2" matches "UNIT".
  bool exact;
  std::string_view key;
};
constexpr Header kHeaders[] = {
    {"FARM", true, "#farm"},          {"UNIT", false, "#barracks"},       {"BLANK", false, "#dungeon"},
    {"BOOSTER", false, "#runestone"}, {"MASTERY", true, "#battlegrounds"}, {"RESOURCE", true, "#gold_mine"},
    {"BASE", true, "#village"},
};

// The first match wins: "BOOSTER3" passes over FARM, UNIT and BLANK and gives "#runestone". A type
// that matches nothing is logged and returned as it is, so the caller hands the raw type to the
// translator as if it were a key.
std::string headerKey(const std::string& type) {
  for (const auto& h : kHeaders) {
    if (h.exact ? type == h.part : typeHas(type, h.part)) return std::string(h.key);
  }
  log::debug("NON TRANSLATED TILE");
  return type;
}

std::string tr(std::string_view key) { return LangTool::translateQuick(key); }
// Translation comes first, so `x` goes into the translated text and not into the key.
std::string withX(std::string_view key, std::string_view x) { return popup::fill(tr(key), "[X]", x); }

}  // namespace

InvadeScreen::InvadeScreen()
    : tileGraphics(child<TileGraphics>("tileGraphics")),
      headerText(child<TextField>("headerText")),
      objectives(child<Objectives>("objectives")),
      incomeItems(child<IncomeItems>("incomeItems")),
      scoutBtn(child<MovieClip>("scoutBtn")),
      invadeBtn(child<ButtonAP>("invadeBtn")),
      checkmarkInvade(child("checkmarkInvade")),
      plusBtn(child<MovieClip>("plusBtn")),
      minusBtn(child<MovieClip>("minusBtn")),
      cancelBtn(child<MovieClip>("cancelBtn")),
      helpCancelBtn(child("helpCancelBtn")),
      helpIncomeBtn(child("helpIncomeBtn")),
      recommendedBox(child<MovieClip>("recommendedBox")),
      closeBtn(child("closeBtn")) {
  stop();
  scoutBtn.on(events::MouseDown, this, "scout", [this](Event&) { doScout(); });
  invadeBtn.on(events::MouseDown, this, "invade", [this](Event&) { doInvade(); });
  plusBtn.on(events::MouseDown, this, "plus", [this](Event&) { increaseFood(); });
  minusBtn.on(events::MouseDown, this, "minus", [this](Event&) { decreaseFood(); });
  cancelBtn.on(events::MouseDown, this, "cancel", [this](Event&) { toggleCancel(); });
  plusBtn.setVisible(false);
  minusBtn.setVisible(false);
  checkmarkInvade.setVisible(false);
  // Neither the checkmark nor its children take presses, so it cannot catch one meant for
  // something beneath it.
  checkmarkInvade.setMouseEnabled(false);
  if (auto* c = checkmarkInvade.asContainer()) c->setMouseChildren(false);
  // The panel's own tile view takes presses, so that its ally slot can be tapped.
  tileGraphics.setMouseEnabled(true);
  tileGraphics.setMouseChildren(true);
  popup::label(incomeItems, "lang_income", "#income");
  popup::label(scoutBtn, "textValue", "#scout");
  popup::label(invadeBtn, "label", "#invade");
  popup::label(cancelBtn, "label", "#gold");
  popup::label(recommendedBox, "label", "#recommended_header");
  popup::label(child<DisplayObjectContainer>("unknownBox"), "unknownText", "#scout_text2");
  // Reads the visibility of plus and minus, both hidden above, so the bar and its icon start
  // hidden too.
  showFoodBar();
  // The check waits until the panel is on the stage, so an owner that listens for the event should
  // call `init` before adding it; without a tile nothing is sent. The target test leaves out
  // events that come from children.
  on(events::AddedToStage, this, "sameTribe", [this](Event& e) {
    if (e.target == this) checkSameTribe();
  });
}

// `record` must not be null. `owner` is used without a test for owned barracks and for owned tiles
// that take food. `tutorial` changes only the cost given to the invade button: `checkAP` and
// `doInvade` still compare the player's points with the full cost.
void InvadeScreen::init(std::shared_ptr<Tile> record, bool scouting, std::shared_ptr<Player> owner, bool tutorial) {
  tile = std::move(record);
  player_ = std::move(owner);
  isScouting = scouting;
  updateIncome();
  invadeBtn.init("", tutorial ? 0 : static_cast<std::uint32_t>(GAMERULES::AP_INVADE_COST));

  // The switch from cards to gold needs more unlocked boards than the tile's tier: a barracks of
  // tier 2 needs at least three.
  const bool canSwitch = tile->isOwned && typeHas(tile->TYPE, "UNIT") &&
                         static_cast<double>(player_->unlockedBoards.size()) > tile->getTier();
  cancelBtn.setVisible(canSwitch);
  helpCancelBtn.setVisible(canSwitch);
  if (canSwitch) showCancelLook();

  // `inited` is still false on the first filling, which lets new checkmarks pulse in; later
  // fillings show them at once.
  objectives.init(tile->objectives, inited);
  tileGraphics.init(tile, false, player_);
  // Must follow `tileGraphics.init`, which sets both overlays back to full alpha. The panel shows
  // the income in its own `incomeItems` instead.
  for (const char* overlay : {"cards", "gold"}) {
    if (auto* o = tileGraphics.getChildByName(overlay)) o->setAlpha(0);
  }
  const bool known = tile->scoutingPoints >= GAMERULES::SCOUTING_DURATION;
  if (!known) tileGraphics.cover.gotoAndStop("enabled");

  invadeBtn.setMouseEnabled(true);
  invadeBtn.setAlpha(1);
  LangTool::translate(known ? headerKey(tile->TYPE) : "#unexplored_land", headerText);
  // Unknown land has no income to show yet; the space tells what scouting brings.
  child("unknownBox").setVisible(!known);

  if (!tile->lost) {
    if (tile->isOwned) {
      // A base or a hazard counts as complete whatever its objectives; other tiles need three
      // cleared ones.
      const bool complete = tile->objectives.size() >= kAllObjectives || tile->TYPE == "BASE" || tile->TYPE == "HAZARD";
      if (complete) {
        invadeBtn.init("", 0);
        checkmarkInvade.setVisible(true);
      }
      // Only these types take food. For the others both buttons are hidden first, because
      // `showFoodBar` derives the bar from them.
      if (kind::isTribe(tile->TYPE) || tile->TYPE == "RESOURCE") {
        checkFoodPoints();
      } else {
        plusBtn.setVisible(false);
        minusBtn.setVisible(false);
        showFoodBar();
      }
    } else {
      invadeBtn.setVisible(true);
      popup::label(scoutBtn, "textValue", isScouting ? "#scouting" : "#scout");
      scoutBtn.child("tint").setVisible(isScouting);
    }
  }
  scoutBtn.setVisible(!known);
  // Comes after the invade button was made active above, so a lack of invasion points has the last
  // word.
  checkAP();
  // Set last, since `objectives.init` above needs the value from before this call.
  inited = true;
}

// A missing player counts as one without enough points.
void InvadeScreen::checkAP() {
  if (player_ && player_->ap >= GAMERULES::AP_INVADE_COST) {
    invadeBtn.enable();
  } else {
    invadeBtn.disable();
  }
}

void InvadeScreen::updateIncome() {
  if (tile) incomeItems.init(*tile, player_.get());
}

// The tile view is left out, so it stays in sight while the rest of the panel appears around it.
// Without a tween engine the children are shown at once and do not stay at alpha 0.
void InvadeScreen::fadeIn() {
  auto* tweens = Tweens::current();
  for (int i = 0; i < numChildren(); ++i) {
    DisplayObject* c = getChildAt(i);
    if (c == &tileGraphics) continue;
    c->setAlpha(0);
    if (tweens) {
      tweens->to(*c, kFadeSeconds, {.alpha = 1, .owner = this});
    } else {
      c->setAlpha(1);
    }
  }
}

// A missing "button" child, or one of another class, makes the cast null and reads as not ticked.
bool InvadeScreen::recommendedSelected() const {
  const auto* tick = dynamic_cast<const ButtonRecommended*>(recommendedBox.getChildByName("button"));
  return tick && tick->isSelected;
}

// Compares the points at the moment of the press and does not rely on how `checkAP` last left the
// button.
void InvadeScreen::doInvade() {
  dispatch(player_ && player_->ap >= GAMERULES::AP_INVADE_COST ? kInvade : kMoreAp);
}

// The press is dropped without an event when there is no tile, when it is fully scouted or when
// scouting already runs.
void InvadeScreen::doScout() {
  if (tile && tile->scoutingPoints < GAMERULES::SCOUTING_DURATION && !isScouting) dispatch(kScout);
}

// Brings all food controls in line with the two records; needs both tile and player. At the
// maximum both buttons go away and both flags turn false, so food can then be neither added nor
// taken back here.
void InvadeScreen::checkFoodPoints() {
  if (tile->foodPoints < GAMERULES::TILE_FOOD_MAX) {
    plusBtn.setVisible(true);
    foodCost = 1;
    // A player with 0 food still sees plus, on its "disabled" frame, and pressing it asks for more
    // food.
    foodPlusEnabled = player_->foodPoints >= foodCost;
    plusBtn.gotoAndStop(foodPlusEnabled ? "enabled" : "disabled");
    // `foodAdded` counts what was put in through this panel, so food the tile already held cannot
    // be taken out.
    foodMinusEnabled = foodAdded > 0;
    // Once shown, minus stays for this opening even when nothing is left to take back.
    if (foodMinusEnabled) minusBtn.setVisible(true);
    minusBtn.gotoAndStop(foodMinusEnabled ? "enabled" : "disabled");
  } else {
    plusBtn.setVisible(false);
    minusBtn.setVisible(false);
    foodPlusEnabled = false;
    foodMinusEnabled = false;
  }
  showFoodBar();
  tileGraphics.updateGraphics();
  updateIncome();
}

void InvadeScreen::showFoodBar() {
  const bool shown = plusBtn.visible() || minusBtn.visible();
  child("foodBar").setVisible(shown);
  child("foodIcon").setVisible(shown);
}

// The flag guarantees that the player has at least `foodCost`, so the subtraction cannot go below
// zero. From 1 food the player drops to 0, and while the tile is not full the next press sends
// "MORE_FOOD". The records change before `checkFoodPoints`, which works out the flags from them.
void InvadeScreen::increaseFood() {
  if (!foodPlusEnabled) {
    dispatch(kMoreFood);
    return;
  }
  dispatch(buttonEvents::SoundTap, true);
  player_->foodPoints -= foodCost;
  tile->foodPoints += foodCost;
  foodAdded += foodCost;
  checkFoodPoints();
  tileUpdated = true;
}

void InvadeScreen::decreaseFood() {
  // The flag means `foodAdded` is above 0; with a cost of 1 the unsigned counter cannot wrap.
  if (!foodMinusEnabled) return;
  dispatch(buttonEvents::SoundTap, true);
  player_->foodPoints += foodCost;
  tile->foodPoints -= foodCost;
  foodAdded -= foodCost;
  checkFoodPoints();
  tileUpdated = true;
}

void InvadeScreen::toggleCancel() {
  // Flipped before the redraw, since both the tile view and `showCancelLook` read the flag.
  tile->cancelled = !tile->cancelled;
  tileUpdated = true;
  tileGraphics.updateGraphics();
  showCancelLook();
}

void InvadeScreen::showCancelLook() {
  if (tile->cancelled) {
    cancelBtn.setTint(0x000000, kSwitchTint);
  } else {
    cancelBtn.clearTint();
  }
  updateIncome();
}

void InvadeScreen::checkSameTribe() {
  if (!tile || tile->scoutingPoints < kHalfScouted) return;
  const auto tribes = GAMERULES::getUnitSetupByID(tile->unitSetup);
  // Also guards the three index reads below against a shorter line-up.
  if (static_cast<int>(tribes.size()) != kTribes) return;
  if (tribes[0] == tribes[1] && tribes[1] == tribes[2]) dispatch(kSameTribe);
}

std::string InvadeScreen::helpTitle() const { return FontManager::toFirstCaps(tr("#income_land")); }

// Each known type fills `Lines`, and the text is joined at the end. An unexplored tile gets the
// scouting hint, and a type that no branch knows gives an empty text.
std::string InvadeScreen::helpText() const {
  if (!tile || tile->scoutingPoints < GAMERULES::SCOUTING_DURATION) return tr("#scout_text2");
  struct Lines {
    std::string info, first, all, ally;
  };
  const std::string& type = tile->TYPE;
  const std::string end = ".";
  Lines l;
  // Looked up by the full type name, unlike `headerKey`, which searches inside it.
  static const std::map<std::string, std::string> kTribeNames = {
      {"UNIT1", "#swedish"}, {"UNIT2", "#danish"}, {"UNIT3", "#icelandic"}};
  static const std::map<std::string, std::string> kBoosterNames = {
      {"BOOSTER1", "#health"}, {"BOOSTER2", "#attack"}, {"BOOSTER3", "#armor"}, {"BOOSTER4", "#xp"}, {"BOOSTER5", "#gold"}};
  if (auto t = kTribeNames.find(type); t != kTribeNames.end()) {
    l = {withX("#tile_viking", tr(t->second)), "50% +1 " + tr("#card") + end, "100% +1 " + tr("#card") + end,
         withX("#tile_ally", tr("#productivity"))};
  } else if (type == "BASE") {
    l.info = tr("#tile_base");
  } else if (type == "RESOURCE") {
    l = {tr("#tile_gold"), "50% " + tr("#productivity") + end, "100% " + tr("#productivity") + end,
         withX("#tile_ally", tr("#productivity"))};
  } else if (typeHas(type, "BLANK")) {
    // The same reward line serves for the first objective and for all of them.
    const std::string chest = "+1 " + tr("#chest") + end;
    l = {tr("#tile_dungeon"), chest, chest, withX("#tile_ally", tr("#xp"))};
  } else if (auto b = kBoosterNames.find(type); b != kBoosterNames.end()) {
    l = {withX("#tile_booster", tr(b->second)), "50% " + tr("#bonus_effect") + end,
         "100% " + tr("#bonus_effect") + end, withX("#tile_ally", tr("#xp"))};
  } else if (type == "MASTERY") {
    const std::string points =
        "+" + NumberManager::applyDecimals(GAMERULES::getTileMasteryReward(*tile)) + " " + tr("#mastery_points") + end;
    l = {tr("#tile_mastery"), points, points, withX("#tile_ally", tr("#xp"))};
  } else if (type == "FARM") {
    const std::string food = "+" + std::to_string(GAMERULES::TILE_FARM_REWARD) + " " + tr("#food") + end;
    l = {tr("#tile_food"), food, food, withX("#tile_ally", tr("#xp"))};
  }
  std::string text = l.info;
  // A base fills only `info`, so the lines on objectives are left out for it.
  if (!l.first.empty()) {
    text += "\n\n" + tr("#objective_first") + ": " + l.first + "\n" + tr("#objectives_all") + ": " + l.all;
  }
  return text + l.ally;
}

}  // namespace rf
