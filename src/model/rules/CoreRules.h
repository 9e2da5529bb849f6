#pragma once
// The rule book's shared constants (version and clock, stage, world and card counts, invasion
// points, tribes and professions, one-off rewards, level-curve parameters, weakness and tile
// boosters) and its kinds of random draw.
#include <cstdint>
#include <string>
#include <vector>

namespace rf {

struct CoreRules {
  static constexpr double VERSION = 1;
  static constexpr double OLDEST_TIME = 16334279;
  static constexpr double STAGE_WIDTH = 1280;
  static constexpr double STAGE_HEIGHT = 720;
  static constexpr std::uint32_t NUM_TILES = 93;
  static constexpr std::uint32_t NUM_BOARDS = 3;
  static constexpr std::uint32_t NUM_TIERS = 3;
  static constexpr std::uint32_t NUM_CAPTAINS = 5;
  static constexpr double SCOUTING_DURATION = 12;
  static constexpr std::uint32_t TILE_FOOD_MAX = 3;
  static inline const std::vector<double> BOARD_UNLOCK_TARGETS = {40, 100};
  static constexpr double AP_MAX = 100;
  static constexpr double AP_MINUTES = 8;
  static constexpr double AP_GAIN = 10;
  static constexpr double AP_INVADE_COST = 25;
  static constexpr double AP_HAZARD_COST = 15;
  static constexpr double AP_REFILL_COST = 8;
  static constexpr double CARDS_DECK_MAX = 30;
  static constexpr double CARDS_BATTLE_MAX = 10;
  static constexpr std::uint32_t EXCHANGE_COST = 4;
  static inline const std::vector<std::string> MOB_TYPES = {"UNIT1", "UNIT2", "UNIT3"};
  static inline const std::vector<std::string> MOB_TYPES_NAMES = {"swedish", "danish", "icelandic"};
  static inline const std::vector<std::string> MOB_PROFESSION_TYPES = {"BERSERKER", "CHIEFTAIN", "SHAMAN",
                                                                       "ROGUE"};
  static inline const std::string MOB_PROFESSION_DEFAULT = "Z_DEFAULT";
  static constexpr std::uint32_t TUTORIALS_REWARD = 6;
  static constexpr std::uint32_t FACEBOOK_REWARD = 6;

  static constexpr double LEVEL_PLAYER_BASE = 100;
  static constexpr double LEVEL_PLAYER_MAX = 50;
  static constexpr double LEVEL_MINING_BASE = 30000;
  static constexpr double LEVEL_MINING_INCREASE = 1.355;
  static constexpr double LEVEL_MINING_MAX = 20;
  static inline const std::vector<double> UNIT_LEVEL_BASE = {275, 330, 385};
  static constexpr double UNIT_LEVEL_MAX = 10;
  static constexpr double UNIT_LEVEL_INCREASE = 1.6;
  static constexpr double UNIT_LEVEL_DECREASE = 0.985;

  static constexpr double UNIT_DEAD_EFFECT = 0.7;
  static constexpr std::uint32_t UNIT_DEAD_HOURS = 24;
  static constexpr std::uint32_t UNIT_DEAD_COUNT = 3;

  static constexpr double BOOSTER1_EFFECT = 0.04;
  static constexpr double BOOSTER2_EFFECT = 0.04;
  static constexpr double BOOSTER3_EFFECT = 0.06;
  static constexpr double BOOSTER4_EFFECT = 0.04;
  static constexpr double BOOSTER5_EFFECT = 0.04;

  // The weighted draw over weights per 10000; falls through to 0 with "TIER ERROR".
  static double getTier(const std::vector<double>& weights);

  // One uniform real 0 <= r < 1 from the rules' source.
  static double random();
  // floor(r x n); 0 for an empty range.
  static int pick(int n);
  // floor(r x 1000), for per-mille rolls made against a chance.
  static double perMilleDraw();
  // "UNIT" + (floor(r x 3) + 1).
  static std::string getRandomMob();
};

}  // namespace rf
