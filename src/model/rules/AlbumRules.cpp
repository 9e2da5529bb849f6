/*
 * Turns card counts into album levels by paying off growing targets from the count. The status
 * compares the walks for the old and new counts, so a reward covers just the levels gained between
 * the two.
 */
#include "model/rules/AlbumRules.h"

#include "core/Numbers.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

struct Walk {
  std::uint32_t level = 0;
  std::uint32_t rest = 0;
  std::uint32_t counted = 0;
  std::uint32_t target = 0;
};

// Levels passed by a count; each next target is the last times 1.5 with the fraction dropped.
Walk walk(std::uint32_t first, std::uint32_t count) {
  Walk w;
  w.target = first;
  w.rest = count;
  // With a first target of 10, a count of 30 passes 10 and 15, leaving rest 5, level 2 and target
  // 22. A first target of 1 stays 1, since 1.5 loses its fraction, so there each card is a level.
  // The first target must not be 0, or the loop would not end.
  while (w.rest >= w.target) {
    w.rest -= w.target;
    w.counted += w.target;
    w.target = toU32(w.target * AlbumRules::ALBUM_TARGET_INCREASE);
    w.level += 1;
  }
  return w;
}

}  // namespace

AlbumStatus AlbumRules::getAlbumStatus(std::string_view type, std::uint32_t count, std::uint32_t oldCount) {
  std::size_t at = ALBUM_TYPES.size();
  for (std::size_t i = 0; i < ALBUM_TYPES.size(); ++i) {
    if (ALBUM_TYPES[i] == type) at = i;
  }
  AlbumStatus status;
  if (at == ALBUM_TYPES.size()) return status;
  const std::uint32_t first = toU32(ALBUM_TARGETS[at]);
  const std::uint32_t pay = toU32(ALBUM_REWARDS[at]);
  const Walk old = walk(first, oldCount);
  const Walk now = walk(first, count);
  status.numCollected = now.rest;
  status.target = now.target;
  status.rewardLevel = now.level;
  status.total = now.counted + now.rest;
  // A count that fell or stayed on its level leaves both fields 0.
  if (now.level > old.level) {
    status.numAchievements = now.level - old.level;
    status.reward = status.numAchievements * pay;
  }
  return status;
}

std::string AlbumRules::getVikingCountry(std::string_view type, bool) {
  for (std::size_t i = 0; i < GAMERULES::MOB_TYPES.size(); ++i) {
    if (GAMERULES::MOB_TYPES[i] == type) return GAMERULES::MOB_TYPES_NAMES[i];
  }
  return GAMERULES::MOB_TYPES_NAMES.front();
}

}  // namespace rf
