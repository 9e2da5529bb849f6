/*
 * Works out what surrounds a fight: the raid opponent's cards before it, and the XP, gold and
 * undone deaths after it. The functions keep no state of their own and change the reward or cards
 * they are given, so calling one twice applies its effect twice.
 */
#include "model/battle/BattleFlow.h"

#include <algorithm>

#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"
#include "model/rules/TableIndex.h"

namespace rf {

namespace {

// The deck is cut to round(share x n / 30) of its n cards before the draw; the share is whole,
// so the cut keeps every card.
constexpr double RAID_DECK_SHARE = 30;

}  // namespace

std::vector<std::shared_ptr<UnitCard>> BattleFlow::raidOpponentCards(const Player& target) {
  std::vector<std::shared_ptr<UnitCard>> deck;
  for (const auto& id : target.cardDeck) {
    auto c = target.getUnitByID(id);
    // Ids that find no card of their own and repeated cards are left out, so the deck can be
    // shorter than the id list.
    if (c && c->GUID == id && std::find(deck.begin(), deck.end(), c) == deck.end()) deck.push_back(c);
  }
  // Strongest first, so a cut would drop the weakest. The order also fixes which card a given draw
  // picks.
  std::stable_sort(deck.begin(), deck.end(), [](const auto& a, const auto& b) {
    if (a->tier != b->tier) return a->tier > b->tier;
    if (a->xp != b->xp) return a->xp > b->xp;
    if (a->profession != b->profession) return a->profession > b->profession;
    if (a->weaponLvl != b->weaponLvl) return a->weaponLvl > b->weaponLvl;
    return a->armorLvl > b->armorLvl;
  });
  const double n = static_cast<double>(deck.size());
  // For 24 cards this is 30 x 24 / 30 = 24.
  deck.resize(static_cast<std::size_t>(roundHalfUp(RAID_DECK_SHARE * 1 * n / RAID_DECK_SHARE)));

  std::vector<std::shared_ptr<UnitCard>> drawn;
  const auto ten = static_cast<std::size_t>(GAMERULES::CARDS_BATTLE_MAX);
  while (drawn.size() < ten && !deck.empty()) {
    const auto at = static_cast<std::size_t>(GAMERULES::pick(static_cast<int>(deck.size())));
    drawn.push_back(deck[at]);
    // A drawn card leaves the deck, which keeps the ten distinct.
    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(at));
  }
  while (drawn.size() < ten) drawn.push_back(GAMERULES::getUnit(GAMERULES::getRandomMob(), 1, true));
  return drawn;
}

void BattleFlow::grantVikingXP(const std::vector<std::shared_ptr<UnitCard>>& cards, bool victory) {
  const double xp = roundHalfUp(victory ? GAMERULES::UNIT_XP_BASE : GAMERULES::UNIT_XP_DEFEAT_BASE);
  for (const auto& c : cards) {
    if (c) c->increaseXP(xp);
  }
}

void BattleFlow::completeVictoryGold(Reward& reward, double rogueBonus) {
  // With 200 gold and a bonus of 0.25, 50 is added for 250; a defeat would leave 50.
  reward.GOLD += roundHalfUp(rogueBonus * reward.GOLD);
}

void BattleFlow::completeDefeatGold(Reward& reward, double rogueBonus) {
  reward.GOLD = roundHalfUp(rogueBonus * reward.GOLD);
}

void BattleFlow::applyRaidXpBonus(Reward& reward, double wantedLevel, double raidDifficulty) {
  // A wanted level of 0 has no table entry, since level 1 reads index 0; the XP then stays as it
  // is.
  if (!(wantedLevel > 0)) return;
  // The two bonuses add up rather than multiply: 1.2 and 1.5 give 1.7, so 100 XP becomes 170.
  const double factor = tableAt(GAMERULES::RAID_WANTED_BONUS, wantedLevel - 1) +
                        tableAt(GAMERULES::RAID_DIFFICULTY_BONUS, raidDifficulty) - 1;
  reward.XP = roundHalfUp(reward.XP * factor);
}

void BattleFlow::undoDeaths(const std::vector<std::shared_ptr<UnitCard>>& deadVikings) {
  for (const auto& c : deadVikings) {
    if (!c) continue;
    // The count may already have been cleared (a weakness window that ran out during the
    // battle); it never goes below none.
    if (c->deadCount > 0) c->deadCount -= 1;
    // Restored even when the count was already zero.
    c->deadTime = c->oldDeadTime;
  }
}

}  // namespace rf
