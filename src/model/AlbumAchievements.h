#pragma once
// The album counters: for each tier, tribe and album kind the vikings received ("ALL": the
// complete sets), reached by their composed names "TIER" + tier + "_" + tribe + "_" + kind.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Record.h"

namespace rf {

class AlbumAchievements : public Record {
 public:
  static constexpr std::size_t COUNTERS = 58;

  std::string_view alias() const override { return "AlbumAchievements"; }
  void describe(Fields& f) override;
  void setDefault();

  // The counter of a composed name; unknown names read 0 and are not written.
  std::uint32_t get(std::string_view name) const;
  bool set(std::string_view name, std::uint32_t value);
  static std::string nameOf(double tier, std::string_view tribe, std::string_view albumKind);
  // Every counter name in declaration order.
  static const std::vector<std::string>& names();

  std::array<std::uint32_t, COUNTERS> counters{};

 private:
  static int indexOf(std::string_view name);
};

}  // namespace rf
