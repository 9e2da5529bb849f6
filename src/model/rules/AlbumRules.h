#pragma once
// The card album: how many cards of each kind reach which album level and what a level pays.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

struct AlbumStatus {
  std::uint32_t numCollected = 0;
  std::uint32_t target = 0;
  std::uint32_t rewardLevel = 0;
  std::uint32_t numAchievements = 0;
  std::uint32_t total = 0;
  std::uint32_t reward = 0;
};

struct AlbumRules {
  static inline const std::vector<std::string> ALBUM_TYPES = {"Z_DEFAULT", "BERSERKER", "CHIEFTAIN",
                                                              "SHAMAN",    "ROGUE",     "ALL"};
  static inline const std::vector<double> ALBUM_TARGETS = {10, 2, 2, 2, 2, 1};
  static inline const std::vector<double> ALBUM_REWARDS = {2, 2, 2, 2, 2, 4};
  static constexpr double ALBUM_TARGET_INCREASE = 1.5;

  // A kind outside the album's kinds has no levels: every field 0.
  static AlbumStatus getAlbumStatus(std::string_view type, std::uint32_t count, std::uint32_t oldCount);
  static std::string getVikingCountry(std::string_view type, bool caps = false);
};

}  // namespace rf
