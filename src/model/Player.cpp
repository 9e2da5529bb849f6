/*
 * Builds a fresh profile, applies rewards to it and answers level, rate and bonus queries. Levels,
 * rates and spendable mastery points are worked out at each call from stored totals, so a change
 * to xp, tileBoosters or a mastery level shows in the next answer. One table ties composed level
 * names to their fields and serves lookup, reset and saving alike. Call setPlayer or read a save
 * before parseReward, because the totals start as NaN and adding to NaN leaves NaN.
 */
#include "model/Player.h"

#include <algorithm>

#include "model/GUID.h"
#include "model/Kinds.h"
#include "model/LevelManager.h"
#include "model/ModelServices.h"
#include "model/RecordFields.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

// Pairs a composed name with a pointer to member, so one static table serves any Player object. A
// new level needs an entry here besides its field: without it setPlayer would not reset it,
// describe would not save it and level() would read 0.
struct LevelName {
  std::string_view name;
  std::uint32_t Player::*field;
};

// The levels reached by composed names, in declaration order.
const LevelName LEVEL_NAMES[] = {
    {"upgradeXP", &Player::upgradeXP},
    {"upgradeGOLD", &Player::upgradeGOLD},
    {"upgradeUNIT1", &Player::upgradeUNIT1},
    {"upgradeUNIT2", &Player::upgradeUNIT2},
    {"upgradeUNIT3", &Player::upgradeUNIT3},
    {"upgradeRESOURCE", &Player::upgradeRESOURCE},
    {"upgradeBOOSTER", &Player::upgradeBOOSTER},
    {"trainingATK", &Player::trainingATK},
    {"trainingHP", &Player::trainingHP},
    {"trainingMASTERY", &Player::trainingMASTERY},
    {"trainingFOOD", &Player::trainingFOOD},
    {"trainingARMORY", &Player::trainingARMORY},
    {"masteryUNIT1_CRITICAL", &Player::masteryUNIT1_CRITICAL},
    {"masteryUNIT1_STRATEGY", &Player::masteryUNIT1_STRATEGY},
    {"masteryUNIT1_MORALE", &Player::masteryUNIT1_MORALE},
    {"masteryUNIT1_PROFESSION", &Player::masteryUNIT1_PROFESSION},
    {"masteryUNIT2_CRITICAL", &Player::masteryUNIT2_CRITICAL},
    {"masteryUNIT2_STRATEGY", &Player::masteryUNIT2_STRATEGY},
    {"masteryUNIT2_MORALE", &Player::masteryUNIT2_MORALE},
    {"masteryUNIT2_PROFESSION", &Player::masteryUNIT2_PROFESSION},
    {"masteryUNIT3_CRITICAL", &Player::masteryUNIT3_CRITICAL},
    {"masteryUNIT3_STRATEGY", &Player::masteryUNIT3_STRATEGY},
    {"masteryUNIT3_MORALE", &Player::masteryUNIT3_MORALE},
    {"masteryUNIT3_PROFESSION", &Player::masteryUNIT3_PROFESSION},
    {"masteryUNIT1_LUCK", &Player::masteryUNIT1_LUCK},
    {"masteryUNIT2_LUCK", &Player::masteryUNIT2_LUCK},
    {"masteryUNIT3_LUCK", &Player::masteryUNIT3_LUCK},
};

constexpr int NAME_NUMBER_MAX = 999;
constexpr std::size_t STARTING_AVATARS = 3;
constexpr double STARTING_MASTERY_POINTS = 4;
constexpr double STARTING_FOOD_POINTS = 5;
constexpr std::size_t FULL_OBJECTIVES = 3;
const char* const NEW_PLAYER_CARD_SORT = "VIKING";

// Tribe and count of the starting vikings, in order.
const std::pair<std::string_view, int> STARTING_VIKINGS[] = {
    {kind::UNIT1, 4}, {kind::UNIT2, 3}, {kind::UNIT3, 3}};

bool contains(const std::vector<std::string>& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

const LevelName* levelName(std::string_view composedName) {
  for (const auto& n : LEVEL_NAMES) {
    if (composedName == n.name) return &n;
  }
  return nullptr;
}

}  // namespace

std::uint32_t* Player::levelField(std::string_view composedName) {
  const LevelName* n = levelName(composedName);
  return n ? &(this->*n->field) : nullptr;
}

std::uint32_t Player::level(std::string_view composedName) const {
  const LevelName* n = levelName(composedName);
  return n ? this->*n->field : 0;
}

bool Player::setLevel(std::string_view composedName, std::uint32_t value) {
  std::uint32_t* p = levelField(composedName);
  if (!p) return false;
  *p = value;
  return true;
}

// With isUser false, 4 + 3 + 3 = 10 vikings are added and the units in the collection then form
// the deck. A user starts with an empty collection and an empty deck.
void Player::setPlayer(bool isUser) {
  const int number = GAMERULES::pick(NAME_NUMBER_MAX) + 1;
  playerName = "Player_" + std::to_string(number);
  playerGUID = GUID::create();

  xp = 0;
  gold = 0;
  crystals = GAMERULES::AP_REFILL_COST;
  ap = GAMERULES::AP_MAX;
  raidsWon = 0;
  raidsLost = 0;
  raidPoints = 0;
  wantedLevel = 0;
  numAchievements = 0;
  miniGameAchievements = 0;
  for (const auto& n : LEVEL_NAMES) this->*n.field = 0;

  captainsDefeated.clear();
  miningSkill = 0;
  masteryPoints = STARTING_MASTERY_POINTS;
  foodPoints = STARTING_FOOD_POINTS;

  // ICONS_AVATARS must hold at least three entries, or this range would run past its end.
  unlockedAvatars.assign(GAMERULES::ICONS_AVATARS.begin(),
                         GAMERULES::ICONS_AVATARS.begin() + STARTING_AVATARS);
  playerAvatar = unlockedAvatars.front();
  miniGameHighscore = 0;
  miniGameCount = 0;

  cards = std::make_shared<CardCollection>();
  cardDeck.clear();
  if (!isUser) {
    for (const auto& [tribe, count] : STARTING_VIKINGS) {
      for (int i = 0; i < count; ++i) cards->addCard(GAMERULES::getUnit(tribe, 1, true));
    }
    for (const auto& u : cards->unitCards) cardDeck.push_back(u->GUID);
  }

  equippedCards.clear();
  consumableCards.clear();

  strategyCards.clear();
  // One card from the first strategy entry and two from the second. Each pass makes its own
  // object, so the pair made from the same entry shares no card.
  for (std::size_t i : {0u, 1u, 1u}) {
    auto card = std::make_shared<StrategyCard>();
    card->init(GAMERULES::CARDS_STRATEGY[i]);
    strategyCards.push_back(card);
  }
  strategyCardsConsumable.clear();

  cardSort = NEW_PLAYER_CARD_SORT;
  awards = {0, 0, 0, 0};
  unlockedBoards = {1};
  tileBoosters.clear();

  albumAchievements = std::make_shared<AlbumAchievements>();
  albumAchievements->setDefault();
  dailyQuest = std::make_shared<DailyQuest>();
}

double Player::getLevel() const { return LevelManager::getLevel(kind::CURVE_PLAYER, xp).lvl; }

double Player::getMiningLevel() const { return LevelManager::getLevel(kind::CURVE_MINING, miningSkill).lvl; }

// The part of the upgrade effect above 1 is added to the tile bonus, not multiplied by it: an
// effect of 1.2 and a tile bonus of 0.1 give 1.3, not 1.32.
double Player::getGoldRate() const {
  return 1 + (GAMERULES::getUpgradeEffect(upgradeGOLD, kind::GOLD) - 1) + getTileBoostPlayerGOLD();
}

double Player::getXpRate() {
  double rate = 1 + (GAMERULES::getUpgradeEffect(upgradeXP, kind::XP) - 1) + getTileBoostPlayerXP();
  const std::uint32_t w = getWantedLevel();
  // Wanted level 1 takes RAID_BONUS[0]. Level 0, or a level past the end of the table, adds
  // nothing, which also keeps the index in range.
  if (w > 0 && w <= GAMERULES::RAID_BONUS.size()) rate += GAMERULES::RAID_BONUS[w - 1];
  return rate;
}

// Points are granted for the level held before the step, and then the level rises by one: going
// from 2 to 3 in food pays getTrainingRewardFood(2). Raising the level first would shift the
// payout by one level.
void Player::increaseTraining(std::string_view id) {
  if (id == kind::FOOD) foodPoints += GAMERULES::getTrainingRewardFood(trainingFOOD);
  if (id == kind::MASTERY) masteryPoints += GAMERULES::getTrainingRewardMastery(trainingMASTERY);
  if (std::uint32_t* p = levelField(std::string(kind::TRAINING_PREFIX).append(id))) *p += 1;
}

void Player::parseReward(Reward& reward) {
  // Read before the XP is added, so a level gained through this reward does not yet widen the item
  // slots for its own cards.
  const double levelBefore = getLevel();
  for (const auto& card : reward.CARDS) {
    if (!card) continue;
    if (card->TYPE == kind::UNIT) {
      // A full deck is no error: the unit stays out of the deck but is still passed to the
      // collection below, as is an item that finds no free slot.
      if (cardDeck.size() < GAMERULES::CARDS_DECK_MAX) cardDeck.push_back(card->GUID);
    } else if (card->TYPE == kind::ITEM) {
      if (equippedCards.size() < GAMERULES::getPlayerMaxItems(levelBefore))
        equippedCards.push_back(card->GUID);
    } else if (card->TYPE == kind::CHEST) {
      dispatch(event::NEW_CHEST);
    } else if (card->TYPE == kind::BOOSTER) {
      dispatch(event::NEW_BOOSTER);
    }
  }
  if (!cards) cards = std::make_shared<CardCollection>();
  cards->addCards(reward.CARDS);

  // Rounded in place, so the caller's reward afterwards shows the amounts that were credited.
  reward.GOLD = roundHalfUp(reward.GOLD);
  reward.XP = roundHalfUp(reward.XP);
  if (reward.GOLD > 0) ModelServices::reportResource(kind::RESOURCE_GOLD, toS32(reward.GOLD));
  if (reward.CRYSTALS > 0) ModelServices::reportResource(kind::RESOURCE_CRYSTALS, toS32(reward.CRYSTALS));

  xp += reward.XP;
  gold += reward.GOLD;
  crystals += reward.CRYSTALS;
  ap += reward.AP;

  // Once as many avatars are unlocked as there are icons, the unlock is passed over.
  if (reward.UNLOCKABLE && unlockedAvatars.size() < GAMERULES::ICONS_AVATARS.size()) {
    unlockedAvatars.push_back(GAMERULES::getUnlockable(unlockedAvatars, kind::AVATAR));
  }
  if (!reward.CONSUMABLES.empty()) {
    dispatch(event::NEW_CONSUMABLE);
    consumableCards.insert(consumableCards.end(), reward.CONSUMABLES.begin(), reward.CONSUMABLES.end());
  }
  foodPoints += reward.FOOD_POINTS;
  masteryPoints += reward.MASTERY_POINTS;
  if (reward.AP > 0) dispatch(event::AP_UPDATED);
  // Sent last, when the totals and lists above are up to date, so a listener that reads the
  // profile finds the whole reward applied.
  dispatch(event::PROFILE_UPDATED, true);
}

std::shared_ptr<UnitCard> Player::getUnitByID(std::string_view guid) const {
  return cards ? cards->getCardByID(guid) : nullptr;
}

bool Player::isCardInDeck(std::string_view guid) const { return contains(cardDeck, guid); }

bool Player::isCardEquipped(std::string_view guid) const { return contains(equippedCards, guid); }

std::vector<std::string> Player::getUnlockedStrategyCards() const {
  return GAMERULES::getPlayerUnlockedStrategyCards(getLevel());
}

// masteryPoints holds what was earned and is not lowered here; the spent part is recomputed from
// the levels. A level of 3 costs getMasteryCost(0) + getMasteryCost(1) + getMasteryCost(2), so
// raising a mastery level is itself the purchase.
double Player::getMasteryPoints() const {
  double spent = 0;
  for (const auto& type : GAMERULES::MASTERY_TYPES) {
    const std::uint32_t lvl = level(std::string(kind::MASTERY_PREFIX).append(type));
    for (std::uint32_t i = 0; i < lvl; ++i) spent += GAMERULES::getMasteryCost(i);
  }
  return masteryPoints - spent;
}

// A matching tile with fewer than three objectives counts half. With an effect of 0.1, two such
// tiles and one full tile give 2 * 0.05 + 0.1 = 0.2. Null entries are skipped, and the sum has no
// cap.
double Player::tileBoost(std::string_view tileType, double effect) const {
  double half = 0;
  double full = 0;
  for (const auto& t : tileBoosters) {
    if (!t || t->TYPE != tileType) continue;
    if (t->objectives.size() < FULL_OBJECTIVES)
      half += 1;
    else
      full += 1;
  }
  return half * (effect * 0.5) + full * effect;
}

double Player::getTileBoostUnitHP() const { return tileBoost(kind::BOOSTER1, GAMERULES::BOOSTER1_EFFECT); }
double Player::getTileBoostUnitATK() const { return tileBoost(kind::BOOSTER2, GAMERULES::BOOSTER2_EFFECT); }
double Player::getTileBoostUnitARMORY() const {
  return tileBoost(kind::BOOSTER3, GAMERULES::BOOSTER3_EFFECT);
}
double Player::getTileBoostPlayerXP() const { return tileBoost(kind::BOOSTER4, GAMERULES::BOOSTER4_EFFECT); }
double Player::getTileBoostPlayerGOLD() const {
  return tileBoost(kind::BOOSTER5, GAMERULES::BOOSTER5_EFFECT);
}

// Caps losses at the worth of the wins, so the raid result does not fall below 0. If a victory
// were worth 3, then 2 wins and a raidsLost of 8 would bring raidsLost down to 6. The surplus is
// forgotten, so later wins do not have to make up for it. If either total is NaN the comparison is
// false and nothing changes.
void Player::clampRaidsLost() {
  const double most = raidsWon * GAMERULES::RAID_VICTORY_VALUE;
  if (raidsLost > most) raidsLost = most;
}

std::uint32_t Player::getWantedLevel() {
  clampRaidsLost();
  return GAMERULES::getRaidWantedLevel(*this);
}

double Player::getRaidResults() {
  clampRaidsLost();
  return raidsWon * GAMERULES::RAID_VICTORY_VALUE - raidsLost;
}

// Serves both reading and writing. The strings are the saved keys: after a rename, the value in an
// older save is no longer found and the field keeps its start value. The names in LEVEL_NAMES are
// keys too, so they belong to the save format.
void Player::describe(Fields& f) {
  fields::text(f, "playerGUID", playerGUID);
  fields::real(f, "facebookID", facebookID);
  fields::text(f, "playerName", playerName);
  fields::text(f, "playerAvatar", playerAvatar);
  fields::s32(f, "wantedLevel", wantedLevel);
  fields::real(f, "miningSkill", miningSkill);
  for (const auto& n : LEVEL_NAMES) fields::u32(f, n.name, this->*n.field);
  fields::real(f, "xp", xp);
  fields::real(f, "gold", gold);
  fields::real(f, "crystals", crystals);
  fields::real(f, "ap", ap);
  fields::record(f, "item", item);
  fields::real(f, "masteryPoints", masteryPoints);
  fields::real(f, "foodPoints", foodPoints);
  fields::texts(f, "unlockedAvatars", unlockedAvatars);
  fields::real(f, "raidsWon", raidsWon);
  fields::real(f, "raidsLost", raidsLost);
  fields::real(f, "raidPoints", raidPoints);
  fields::reals(f, "awards", awards);
  fields::record(f, "cards", cards);
  fields::texts(f, "cardDeck", cardDeck);
  fields::texts(f, "equippedCards", equippedCards);
  fields::texts(f, "consumableCards", consumableCards);
  fields::text(f, "cardSort", cardSort);
  fields::records(f, "strategyCards", strategyCards);
  fields::values(f, "strategyCardsConsumable", strategyCardsConsumable);
  fields::u32(f, "miniGameCount", miniGameCount);
  fields::u32(f, "miniGameHighscore", miniGameHighscore);
  fields::u32(f, "miniGameAchievements", miniGameAchievements);
  fields::numberMap(f, "captainsDefeated", captainsDefeated);
  fields::reals(f, "unlockedBoards", unlockedBoards);
  fields::records(f, "tileBoosters", tileBoosters);
  fields::u32(f, "numAchievements", numAchievements);
  fields::record(f, "albumAchievements", albumAchievements);
  fields::record(f, "dailyQuest", dailyQuest);
}

}  // namespace rf
