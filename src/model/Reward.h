#pragma once
// A bundle of gains (gold, XP, crystals, invasion points, food and mastery points, cards,
// consumables, an avatar unlock and a tile booster), applied by the player's parseReward.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Record.h"

namespace rf {

class Card;

class Reward : public Record {
 public:
  // Invasion points come before crystals here, unlike the fields.
  explicit Reward(double gold = 0, double xp = 0, double ap = 0, double crystals = 0, double foodPoints = 0,
                  double masteryPoints = 0, std::optional<std::vector<std::shared_ptr<Card>>> cards = {},
                  std::string type = "DEFAULT");
  std::string_view alias() const override { return "Reward"; }
  void describe(Fields& f) override;

  void toString() const;
  void mergeReward(const Reward& other);

  double GOLD = 0;
  double XP = 0;
  bool UNLOCKABLE = false;
  std::uint32_t CRYSTALS = 0;
  std::uint32_t AP = 0;
  std::vector<std::shared_ptr<Card>> CARDS;
  std::string TYPE = "DEFAULT";
  std::uint32_t FOOD_POINTS = 0;
  std::uint32_t MASTERY_POINTS = 0;
  std::vector<std::string> CONSUMABLES;
  std::uint32_t REWARD_TIER = 0;
  std::string TILE_BOOSTER;
};

}  // namespace rf
