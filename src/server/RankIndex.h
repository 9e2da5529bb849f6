#pragma once
// The all-time mining ranking of the players whose results are public, kept in memory so that a
// player's rank costs the same with a thousand players as with a million. Filled from storage at
// start and told of every change after it is committed. Safe to use from several threads.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "server/Storage.h"

namespace rf::server {

class RankIndex {
 public:
  RankIndex();
  ~RankIndex();

  void load(const std::vector<RankedScore>& scores);
  void set(const RankedScore& score);  // replaces the player's entry
  void remove(PlayerId player);
  // 1 for the best; equal scores rank the earlier one first.
  std::optional<std::int64_t> rankOf(PlayerId player) const;
  // Where a score would stand: 1 + the entries strictly ahead of it.
  std::int64_t rankOfScore(double score) const;

 private:
  struct Tree;
  mutable std::mutex mutex_;
  std::unique_ptr<Tree> tree_;
  std::unordered_map<PlayerId, RankedScore> byPlayer_;
};

}  // namespace rf::server
