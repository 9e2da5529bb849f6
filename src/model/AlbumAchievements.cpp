/*
 * Keeps a fixed array of counters addressed by composed names. names() builds the name list once,
 * and a name's position there is its slot in `counters`, so get(), set() and describe() all depend
 * on that order. The list holds 6 kinds * 3 tiers * 3 tribes + 3 tier totals + 1 = 58 names, which
 * must equal COUNTERS because describe() indexes the array by it.
 */
#include "model/AlbumAchievements.h"

#include "model/RecordFields.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {
// Declared one block of nine a kind, in this order (not the album's own order).
const char* const DECLARED_KINDS[] = {"Z_DEFAULT", "BERSERKER", "ROGUE", "SHAMAN", "CHIEFTAIN", "ALL"};
const char* const TRIBES[] = {"UNIT1", "UNIT2", "UNIT3"};
}  // namespace

std::string AlbumAchievements::nameOf(double tier, std::string_view tribe, std::string_view albumKind) {
  // The cast drops the fraction, as to_string on a double would write "1.000000".
  return "TIER" + std::to_string(static_cast<long long>(tier)) + "_" + std::string(tribe) + "_" +
         std::string(albumKind);
}

const std::vector<std::string>& AlbumAchievements::names() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> n;
    // The kind varies slowest and the tribe fastest: TIER2_UNIT3_ROGUE sits at 2 * 9 + 1 * 3 + 2 =
    // 23.
    for (const char* k : DECLARED_KINDS) {
      for (int tier = 1; tier <= 3; ++tier) {
        for (const char* tribe : TRIBES) n.push_back(nameOf(tier, tribe, k));
      }
    }
    for (int tier = 1; tier <= 3; ++tier) n.push_back("TIER" + std::to_string(tier) + "_ALL");
    n.push_back("ALL_CARDS");
    return n;
  }();
  return all;
}

int AlbumAchievements::indexOf(std::string_view name) {
  const auto& n = names();
  for (std::size_t i = 0; i < n.size(); ++i) {
    if (n[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::uint32_t AlbumAchievements::get(std::string_view name) const {
  const int i = indexOf(name);
  return i < 0 ? 0 : counters[static_cast<std::size_t>(i)];
}

bool AlbumAchievements::set(std::string_view name, std::uint32_t value) {
  const int i = indexOf(name);
  if (i < 0) return false;
  counters[static_cast<std::size_t>(i)] = value;
  return true;
}

// Resets by name through set(), which ignores a composed name that names() lacks.
void AlbumAchievements::setDefault() {
  for (std::uint32_t tier = 1; tier <= GAMERULES::NUM_TIERS; ++tier) {
    for (const auto& tribe : GAMERULES::MOB_TYPES) {
      for (const auto& k : GAMERULES::ALBUM_TYPES) set(nameOf(tier, tribe, k), 0);
    }
  }
  for (std::uint32_t tier = 1; tier <= GAMERULES::NUM_TIERS; ++tier)
    set("TIER" + std::to_string(tier) + "_ALL", 0);
  set("ALL_CARDS", 0);
}

void AlbumAchievements::describe(Fields& f) {
  const auto& n = names();
  for (std::size_t i = 0; i < n.size(); ++i) fields::u32(f, n[i], counters[i]);
}

}  // namespace rf
