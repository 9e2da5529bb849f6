/*
 * The screen takes the tier from the tabs and has each tribe's row recount and redraw itself. A
 * row loads its counters from the player's achievements, hands one to each slot and shows the
 * smallest as its number of complete sets. Presses on a slot or on the set box leave as bubbling
 * events. The player is kept as a plain pointer, so it must outlive the screen's use of it.
 */
#include "screens/Cards/AlbumScreen.h"

#include <algorithm>

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "model/AlbumAchievements.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardGraphics.h"
#include "ui/Bitmaps/AlbumBitmaps.h"
#include "ui/SpriteSheets/SPRITESHEETS.h"
#include "ui/SpriteSheets/SpriteSheetBitmap.h"
#include "ui/Tabs/TabItem.h"
#include "ui/Tabs/TabsTiers.h"

namespace rf {
namespace {

constexpr std::string_view kAll = "ALL";
constexpr std::string_view kSoundTap = "SOUND_TAP";
constexpr std::string_view kUnit = "UNIT";

std::string progress(std::uint32_t collected, std::uint32_t target) {
  return numberText(collected) + "/" + numberText(target);
}

// Builds the key of a stored counter: tier 2 and ROGUE give "TIER2_", then the tribe, then
// "_ROGUE".
std::string counterName(std::uint32_t tier, std::string_view tribe, std::string_view kind) {
  std::string name = "TIER";
  name.append(numberText(tier)).append("_").append(tribe).append("_").append(kind);
  return name;
}

}  // namespace

// ---- A slot.

AlbumItem::AlbumItem() : cardGfx(child<CardGraphics>("cardGfx")), collectedBox(child<MovieClip>("collectedBox")) {
  stop();
  collectedBox.setMouseChildren(false);
  cardGfx.setMouseChildren(false);
  on(events::MouseDown, this, "pressed", [this](Event&) { dispatch(albumEvents::AlbumSelected, true); });
}

// The card made here exists only to be drawn and is not one the player owns. A count of 0 hides
// the progress box and tells the card view that the kind was never collected.
void AlbumItem::init(std::uint32_t tier, std::string_view tribe, std::string_view profession, std::uint32_t count) {
  const auto status = GAMERULES::getAlbumStatus(profession, count, count);
  collectedBox.setVisible(count > 0);
  collectedBox.child<TextField>("textValue").setText(progress(status.numCollected, status.target));
  numTotal = count > 0;
  numCollected = status.numCollected;
  numTarget = status.target;
  unitCard = std::make_shared<UnitCard>();
  unitCard->tier = tier;
  unitCard->unitType = std::string(tribe);
  unitCard->profession = std::string(profession);
  GAMERULES::initGender(*unitCard);
  cardGfx.initAlbum(unitCard, count > 0);
}

// ---- A row.

AlbumItems::AlbumItems() {
  stop();
  auto& all = child<MovieClip>("allItem");
  all.setMouseChildren(false);
  all.on(events::MouseDown, this, "all", [this](Event&) { dispatch(albumEvents::AllSelected, true); });
}

// Returns a reference so that countCards can write through it. A kind without a branch here lands
// in Z_DEFAULT, so a new profession needs its own branch or it would share that counter.
std::uint32_t& AlbumItems::counter(std::string_view kind) {
  if (kind == "BERSERKER") return BERSERKER;
  if (kind == "SHAMAN") return SHAMAN;
  if (kind == "ROGUE") return ROGUE;
  if (kind == "CHIEFTAIN") return CHIEFTAIN;
  if (kind == kAll) return ALL;
  return Z_DEFAULT;
}

AlbumItem& AlbumItems::slot(std::string_view profession) {
  return child<AlbumItem>("item_" + std::string(profession));
}

void AlbumItems::countCards(std::uint32_t tier, std::string_view tribe, const Player& player,
                            const std::vector<std::shared_ptr<Card>>& newCards) {
  for (const auto& kind : GAMERULES::ALBUM_TYPES) counter(kind) = 0;
  for (const auto& kind : GAMERULES::ALBUM_TYPES) {
    // ALL is worked out below from the five others, so no stored counter is read for it.
    if (kind == kAll) continue;
    counter(kind) = player.albumAchievements ? player.albumAchievements->get(counterName(tier, tribe, kind)) : 0;
  }
  for (const auto& card : newCards) {
    auto unit = std::dynamic_pointer_cast<UnitCard>(card);
    // Cards that are no units, or are of another tier or tribe, are passed over. The rest raise
    // this row's counters only; the player's achievements stay as they are.
    if (!unit || unit->TYPE != kUnit || unit->tier != tier || unit->unitType != tribe) continue;
    counter(unit->profession) += 1;
  }
  // A set needs one of each, so the scarcest profession decides: counts of 3, 1, 4, 2 and 5 make
  // one set.
  ALL = std::min({Z_DEFAULT, BERSERKER, CHIEFTAIN, SHAMAN, ROGUE});
}

void AlbumItems::init(std::uint32_t tier, std::string_view tribe, const Player& player) {
  // Counting comes first, because the slots and the set box below read the counters.
  countCards(tier, tribe, player);
  for (const auto& kind : GAMERULES::ALBUM_TYPES) {
    if (kind != kAll) slot(kind).init(tier, tribe, kind, counter(kind));
  }
  const auto status = GAMERULES::getAlbumStatus(kAll, ALL, ALL);
  allCount = status.numCollected;
  allTarget = status.target;
  allType = std::string(tribe);
  child<MovieClip>("allItem").child<TextField>("textValue").setText(progress(allCount, allTarget));
}

// ---- The screen.

AlbumScreen::AlbumScreen() : cardType(child<TabsTiers>("cardType")) {
  stop();
  cardType.on(tabEvents::Update, this, &AlbumScreen::onTier);
}

AlbumItems& AlbumScreen::row(std::string_view tribe) { return child<AlbumItems>("items_" + std::string(tribe)); }

void AlbumScreen::init(const Player& owner) {
  player = &owner;
  selectedTier = cardType.selectedType;
  fillRows();
  auto& holder = child<MovieClip>("bgAlbum");
  // Emptying the holder keeps a second init from stacking another background on the first.
  holder.removeChildren();
  auto sheet = AlbumBitmaps::has(kSheetImage) ? AlbumBitmaps::getBitmap(kSheetImage) : nullptr;
  holder.addChild(std::make_shared<SpriteSheetBitmap>(sheet.get(), SPRITESHEETS::albumSheetData, kBackgroundFrame));
}

void AlbumScreen::fillRows() {
  // A tab can change before init has supplied a player; the tier is then remembered, but there is
  // nothing to count.
  if (!player) return;
  for (const auto& tribe : GAMERULES::MOB_TYPES) row(tribe).init(selectedTier, tribe, *player);
}

void AlbumScreen::onTier(Event&) {
  dispatch(kSoundTap, true);
  selectedTier = cardType.selectedType;
  fillRows();
}

void AlbumScreen::dispose() { AlbumBitmaps::removeBitmaps(); }

}  // namespace rf
