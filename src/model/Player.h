/*
 * Declares the profile as public fields plus queries computed from them, so callers can write a
 * field directly without passing any check. Real-valued totals start as NaN, meaning not set,
 * until setPlayer or a save fills them. The deck names its cards by GUID, while the card objects
 * are held by the shared collection, so both have to be kept in step.
 */
#pragma once
// The player's whole saved profile; the same record describes captains and other players.
// Applies rewards, answers level, rate and bonus queries for the rule book, and announces new
// chests, boosters, consumables and invasion points by named events.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Events.h"
#include "core/Record.h"
#include "model/AlbumAchievements.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/ItemCard.h"
#include "model/Cards/StrategyCard.h"
#include "model/DailyQuest.h"
#include "model/Tiles/Tile.h"

namespace rf {

class Reward;

class Player : public Record, public EventDispatcher {
 public:
  std::string_view alias() const override { return "Player"; }
  void describe(Fields& f) override;

  void setPlayer(bool isUser = false);
  void setOpponent() {}
  double getLevel() const;
  double getMiningLevel() const;
  void equipCard(const ItemCard&) {}
  double getGoldRate() const;
  double getXpRate();
  void increaseTraining(std::string_view id);
  void parseReward(Reward& reward);
  std::shared_ptr<UnitCard> getUnitByID(std::string_view guid) const;
  bool isCardInDeck(std::string_view guid) const;
  bool isCardEquipped(std::string_view guid) const;
  std::vector<std::string> getUnlockedStrategyCards() const;
  // What is left to spend: the masteryPoints field less the cost of the levels already bought.
  double getMasteryPoints() const;
  double getTileBoostUnitHP() const;
  double getTileBoostUnitATK() const;
  double getTileBoostUnitARMORY() const;
  double getTileBoostPlayerXP() const;
  double getTileBoostPlayerGOLD() const;
  // Both clamp raidsLost first, so they change the record.
  std::uint32_t getWantedLevel();
  double getRaidResults();

  // Composed names: "upgrade" + kind, "training" + kind, "mastery" + tribe + "_" + kind.
  // Unknown names read 0 and are not written.
  std::uint32_t level(std::string_view composedName) const;
  // Returns false and changes nothing for an unknown name. The value is stored as given, with no
  // upper limit checked.
  bool setLevel(std::string_view composedName, std::uint32_t value);
  // Null for an unknown name. Otherwise it points into this object, so it must not outlive the
  // player.
  std::uint32_t* levelField(std::string_view composedName);

  std::string playerGUID;
  double facebookID = nan();
  std::string playerName;
  std::string playerAvatar;
  std::int32_t wantedLevel = 0;
  double miningSkill = nan();
  std::uint32_t upgradeXP = 0, upgradeGOLD = 0, upgradeUNIT1 = 0, upgradeUNIT2 = 0, upgradeUNIT3 = 0,
                upgradeRESOURCE = 0, upgradeBOOSTER = 0;
  std::uint32_t trainingATK = 0, trainingHP = 0, trainingMASTERY = 0, trainingFOOD = 0, trainingARMORY = 0;
  std::uint32_t masteryUNIT1_CRITICAL = 0, masteryUNIT1_STRATEGY = 0, masteryUNIT1_MORALE = 0,
                masteryUNIT1_PROFESSION = 0, masteryUNIT2_CRITICAL = 0, masteryUNIT2_STRATEGY = 0,
                masteryUNIT2_MORALE = 0, masteryUNIT2_PROFESSION = 0, masteryUNIT3_CRITICAL = 0,
                masteryUNIT3_STRATEGY = 0, masteryUNIT3_MORALE = 0, masteryUNIT3_PROFESSION = 0;
  std::uint32_t masteryUNIT1_LUCK = 0, masteryUNIT2_LUCK = 0, masteryUNIT3_LUCK = 0;
  // getLevel() derives the level from this at each call, so there is no stored level to update
  // with it.
  double xp = nan();
  double gold = nan();
  double crystals = nan();
  double ap = nan();
  std::shared_ptr<ItemCard> item;
  // The total earned, not the balance. Spending is recorded by the mastery levels, so subtracting
  // a cost here would charge it twice.
  double masteryPoints = nan();
  double foodPoints = nan();
  std::vector<std::string> unlockedAvatars;
  double raidsWon = nan();
  // Measured in the same units as raidsWon * RAID_VICTORY_VALUE, not in raids.
  double raidsLost = nan();
  double raidPoints = nan();
  std::vector<double> awards;
  // May be null before setPlayer, a reward or a save supplies it; getUnitByID then returns null.
  std::shared_ptr<CardCollection> cards;
  // parseReward stops adding at CARDS_DECK_MAX, but direct writes are not limited.
  std::vector<std::string> cardDeck;
  std::vector<std::string> equippedCards;
  std::vector<std::string> consumableCards;
  std::string cardSort;
  std::vector<std::shared_ptr<StrategyCard>> strategyCards;
  ValueList strategyCardsConsumable;
  std::uint32_t miniGameCount = 0;
  std::uint32_t miniGameHighscore = 0;
  std::uint32_t miniGameAchievements = 0;
  std::map<std::string, double> captainsDefeated;
  std::vector<double> unlockedBoards;
  // Null entries are tolerated by the bonus queries, and several tiles of one type add up.
  std::vector<std::shared_ptr<Tile>> tileBoosters;
  std::uint32_t numAchievements = 0;
  std::shared_ptr<AlbumAchievements> albumAchievements;
  std::shared_ptr<DailyQuest> dailyQuest;

 private:
  double tileBoost(std::string_view tileType, double effect) const;
  void clampRaidsLost();
};

}  // namespace rf
