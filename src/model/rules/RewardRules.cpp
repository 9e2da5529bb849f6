/*
 * Prices board tiles, units and chests, and builds the Reward objects that pay them out.
 * getTileReward is the main path for tiles: it takes gold from getTileResourceReward, cards from
 * getTileUnitChance and XP from getTileXP, then applies the player's own rates last. Chests go
 * from getChestCard through getChestReward to the content lists in the header. The code keeps no
 * state of its own, but tile and chest rewards draw random numbers, so the order of those calls
 * affects later draws.
 */
#include "model/rules/RewardRules.h"

#include <cmath>

#include "model/Cards/BoosterCard.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Social/FriendObject.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"
#include "model/rules/TableIndex.h"

namespace rf {

namespace {

constexpr double TILE_VALUE_SHARE = 0.5;
constexpr std::size_t FULL_OBJECTIVES = 3;
// Share of the gold that a cancelled tile still pays.
constexpr double CANCELLED_SHARE = 0.3;
constexpr double BASE_CARD_CHANCE = 50;
constexpr double FULL_OBJECTIVES_CARD_CHANCE = 50;
constexpr double PERCENT = 100;
constexpr double TILE_XP_BASE = GAMERULES::LEVEL_PLAYER_BASE * 0.5;
constexpr double BATTLE_XP_LEVEL_WEIGHT = 1.75;
constexpr double EQUIPMENT_SHARE_DIVISOR = 10;
constexpr double BOOSTER_TIER_SHARE = 0.15;
constexpr double CARD_VALUE_SHARE = 0.05;
constexpr double CARD_VALUE_LEVEL_INCREASE = 1.3;
constexpr double CARD_VALUE_PROFESSION = 5;
constexpr double CHEST_GOLD_SHARE = 0.65;

// What each chest contents kind holds beside gold: boosters, then consumables.
struct ChestContents {
  std::string_view kind;
  int boosters;
  int consumables;
};
// GOLD has no row here, so a gold chest matches nothing in the contents loop and holds only gold.
const ChestContents CHEST_CONTENTS[] = {
    {"BOOSTER0", 1, 0}, {"BOOSTER1", 2, 0}, {"BOOSTER2", 3, 2}, {"CONSUMABLE", 4, 3}};

bool hasAllObjectives(const Tile& tile) { return tile.objectives.size() >= FULL_OBJECTIVES; }

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// Grows the base by 2.25 for each tier above 1, then applies one multiplier in which all bonuses
// are added, not compounded. Without player or tile, tier 2 gives 450. For a tier 2 tile with 3
// food points, full objectives and no player, the value is halved to 225 and the multiplier is 1 +
// 1 + 1 = 3, giving 675.
double RewardRules::getBoardResource_value(double tier, const Player* player, const Tile* tile) {
  double value = BOARD_RESOURCE_BASE;
  for (double t = 2; t <= tier; ++t) value = value * TIER_RESOURCE_INCREASE;
  double multiplier = 1;
  // An upgrade effect is a factor around 1, so only the part above 1 joins the sum.
  if (player) multiplier += GAMERULES::getUpgradeEffect(player->upgradeRESOURCE, kind::RESOURCE) - 1;
  if (tile) {
    value = value * TILE_VALUE_SHARE;
    if (hasAllObjectives(*tile)) multiplier += 1;
    multiplier += tableAt(TILE_FOOD_RESOURCE_EFFECT, tile->foodPoints);
  }
  return roundHalfUp(value * multiplier);
}

// The result is made whole after each step, so changing the order of the ally bonus and the
// cancelled share can change the payout.
std::uint32_t RewardRules::getTileResourceReward(const Tile& tile, const Player* player) {
  std::uint32_t reward = toU32(getBoardResource_value(tile.getTier(), player, &tile));
  if (tile.friendObject) reward = toU32(reward * (1 + getAllyResourceBonus(tile) / PERCENT));
  if (tile.cancelled) reward = toU32(reward * CANCELLED_SHARE);
  return reward;
}

double RewardRules::getAllyResourceBonus(const Tile& tile) {
  if (!tile.friendObject) return 0;
  // The fraction of the level is cut off, so progress within a level adds nothing.
  const double level = std::trunc(LevelManager::getLevel(kind::CURVE_PLAYER, tile.friendObject->xp).lvl);
  // A percentage: 15 at friend level 1, one more for each level, reaching the cap of 50 at level
  // 36.
  const double bonus = FRIEND_TILE_BASE + (level - 1) * FRIEND_TILE_LEVEL;
  return bonus > FRIEND_TILE_MAX ? FRIEND_TILE_MAX : bonus;
}

// Adds up a percentage that may pass 100 and splits it into sure cards and one chance for another.
// With 3 food points, full objectives and an ally worth 15, the sum is 50 + 50 + 50 + 15 = 165:
// one sure card and an extraChance of 0.65.
TileUnitChance RewardRules::getTileUnitChance(const Tile& tile) {
  double chance = BASE_CARD_CHANCE + tableAt(TILE_FOOD_UNIT_EFFECT, tile.foodPoints);
  if (hasAllObjectives(tile)) chance += FULL_OBJECTIVES_CARD_CHANCE;
  if (tile.friendObject) chance += getAllyResourceBonus(tile);
  TileUnitChance out;
  const double whole = std::floor(chance / PERCENT);
  out.numCards = toU32(whole);
  out.extraChance = (chance - whole * PERCENT) / PERCENT;
  return out;
}

// The tile's type decides the branch: gold for a resource tile, cards for a tribe tile unless it
// was cancelled, and both for a base. XP is settled separately after the branches.
std::shared_ptr<Reward> RewardRules::getTileReward(const Tile& tile, Player& player) {
  auto reward = std::make_shared<Reward>();
  reward->TYPE = tile.TYPE;
  const double tier = tile.getTier();

  // Builds a card of the tile's tier and records where it came from. The origin is separate from
  // the type because a base gives a random tribe's card under the origin ALL.
  auto tileCard = [&](std::string_view type, std::string_view origin) {
    auto card = GAMERULES::getCard(type, tier);
    card->originalTier = toU32(tier);
    card->originalTribe = std::string(origin);
    reward->CARDS.push_back(card);
  };

  if (tile.TYPE == kind::RESOURCE) {
    reward->GOLD = getTileResourceReward(tile, &player);
  } else if (kind::isTribe(tile.TYPE)) {
    if (tile.cancelled) {
      reward->GOLD = getTileResourceReward(tile, &player);
    } else {
      const TileUnitChance chance = getTileUnitChance(tile);
      for (std::uint32_t i = 0; i < chance.numCards; ++i) tileCard(tile.TYPE, tile.TYPE);
      // Drawn even when extraChance is 0, so every uncancelled tribe tile uses this draw.
      const double r = GAMERULES::random();
      // For r from 0 up to but not including 1, the left side is a whole number from 1 to 100. A
      // chance of 0.65 wins on 1 to 65, and a chance of 0 can't win.
      if (std::floor(r * PERCENT) + 1 <= chance.extraChance * PERCENT) tileCard(tile.TYPE, tile.TYPE);
    }
  } else if (tile.TYPE == kind::BASE) {
    // No tile is passed, so objectives and food don't count here; the player's resource upgrade
    // does.
    reward->GOLD = roundHalfUp(getBoardResource_value(tier, &player) / 2);
    const std::string tribe = GAMERULES::getRandomMob();
    tileCard(tribe, kind::ALL);
  }

  // This is a substring test, so a type that merely contains one of these names gets no XP either.
  if (!contains(tile.TYPE, kind::UNIT) && !contains(tile.TYPE, kind::BASE) &&
      !contains(tile.TYPE, kind::RESOURCE)) {
    reward->XP = getTileXP(tile, &player);
  }
  // The rates come last so that they cover whichever branch set the gold, including the reduced
  // pay of a cancelled tile.
  reward->GOLD = roundHalfUp(reward->GOLD * player.getGoldRate());
  reward->XP = roundHalfUp(reward->XP * player.getXpRate());
  return reward;
}

double RewardRules::getTileXP(const Tile& tile, const Player*) {
  // Only a tile with an ally is worth XP.
  if (!tile.friendObject) return 0;
  double xp = TILE_XP_BASE;
  // Triples for each tier above 1, so tier 3 is worth 9 times the base before the ally bonus.
  for (double t = 2; t <= tile.getTier(); ++t) xp = xp * XP_UNIT_TIER_INCREASE;
  return roundHalfUp(xp * (1 + getAllyResourceBonus(tile) / PERCENT));
}

std::uint32_t RewardRules::getTileMasteryReward(const Tile& tile) {
  // Tiers start at 1 and the table at 0, so tier 1 reads the first entry, 2.
  return toU32(tableAt(TILE_MASTERY_REWARD_TIER, tile.getTier() - 1));
}

double RewardRules::getUnitRewardXP(const UnitCard& unit) {
  double xp = XP_UNIT_BASE;
  for (double t = 2; t <= unit.tier; ++t) xp = xp * XP_UNIT_TIER_INCREASE;
  // Takes the per-level growth of unit strength and weights it by 1.75: an effect of 1.055 becomes
  // 1.09625 per level.
  const double g = (GAMERULES::UNIT_LEVEL_EFFECT - 1) * BATTLE_XP_LEVEL_WEIGHT + 1;
  const double level = GAMERULES::getUnitLevel(unit);
  for (double l = 2; l <= level; ++l) xp = xp * g;
  // Each weapon or armor level adds 5 percent, so level 3 in both gives a share of 1.3. The
  // divisor is a double, which keeps the division from dropping fractions.
  double share =
      1 + unit.weaponLvl / EQUIPMENT_SHARE_DIVISOR / 2 + unit.armorLvl / EQUIPMENT_SHARE_DIVISOR / 2;
  if (unit.boosterCard) share += BOOSTER_TIER_SHARE * unit.boosterCard->tier;
  return roundHalfUp(xp * share);
}

double RewardRules::getBattleReward(const std::vector<std::shared_ptr<UnitCard>>& units, const Player*) {
  double sum = 0;
  for (const auto& u : units) {
    // Empty slots are skipped. Each unit's XP is already rounded, so the sum is of whole numbers.
    if (u) sum += getUnitRewardXP(*u);
  }
  return sum;
}

// No player is passed for the base value, so upgrades don't move the price. A tier 2, level 2 card
// with a profession is worth 450 x 0.05 x 1.3 x 5 = 146.25, rounded to 146.
double RewardRules::getCardValue(const UnitCard& card) {
  double value = getBoardResource_value(card.tier) * CARD_VALUE_SHARE;
  const double level = GAMERULES::getUnitLevel(card);
  for (double l = 2; l <= level; ++l) value = value * CARD_VALUE_LEVEL_INCREASE;
  if (card.profession != GAMERULES::MOB_PROFESSION_DEFAULT) value = value * CARD_VALUE_PROFESSION;
  return roundHalfUp(value);
}

const std::vector<std::string>& RewardRules::chestRewards(double rewardTier) {
  // Holds pointers to the header's static lists, built once, so the returned reference stays valid
  // after the call.
  static const std::vector<const std::vector<std::string>*> lists = {
      &CHEST_REWARDS_TIER0, &CHEST_REWARDS_TIER1, &CHEST_REWARDS_TIER2, &CHEST_REWARDS_TIER3};
  return *tableAt(lists, rewardTier);
}

std::shared_ptr<Reward> RewardRules::getChestReward(double tier, double rewardTier) {
  // A rewardTier of -1 asks for a draw by CHEST_CHANCE; another value skips that draw.
  double rt = rewardTier != -1 ? rewardTier : GAMERULES::getTier(CHEST_CHANCE);
  rt = static_cast<double>(tableIndex(rt, CHEST_REWARDS_GOLD_MULTIPLE.size()));
  const auto& kinds = chestRewards(rt);
  // Each list entry is equally likely, so repeated names act as weights.
  const int at = GAMERULES::pick(static_cast<int>(kinds.size()));
  const std::string& contents = kinds[static_cast<std::size_t>(at)];

  auto reward = std::make_shared<Reward>();
  if (contents == kind::GOLD) {
    // The tier sets the base value and the reward tier the multiple: tier 1 with reward tier 0
    // gives 200 x 2 x 0.65 = 260.
    reward->GOLD = getBoardResource_value(tier) * tableAt(CHEST_REWARDS_GOLD_MULTIPLE, rt) * CHEST_GOLD_SHARE;
  }
  for (const auto& c : CHEST_CONTENTS) {
    if (c.kind != contents) continue;
    for (int i = 0; i < c.boosters; ++i) reward->CARDS.push_back(GAMERULES::getCard(kind::BOOSTER, tier));
    for (int i = 0; i < c.consumables; ++i) {
      const auto& consumables = GAMERULES::CARDS_STRATEGY_CONSUMABLE;
      // Each consumable is drawn from the full list, so one chest can hold the same one twice.
      const int k = GAMERULES::pick(static_cast<int>(consumables.size()));
      reward->CONSUMABLES.push_back(consumables[static_cast<std::size_t>(k)]);
    }
  }
  reward->REWARD_TIER = toU32(rt);
  return reward;
}

std::shared_ptr<ChestCard> RewardRules::getChestCard(double tier, double rewardTier) {
  auto chest = std::make_shared<ChestCard>();
  chest->reward = getChestReward(tier, rewardTier);
  // The chest card takes the reward tier, not the tier passed in, which only sets the worth of the
  // contents.
  chest->tier = chest->reward->REWARD_TIER;
  return chest;
}

std::uint32_t RewardRules::getChestAP(double tier) {
  // Reads the same multiples as chest gold, so the argument is a reward tier: 0 sells for 40 and 3
  // for 240.
  return toU32(CHEST_SELL_AP * tableAt(CHEST_REWARDS_GOLD_MULTIPLE, tier));
}

}  // namespace rf
