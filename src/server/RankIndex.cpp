/*
 * Keeps the ranking in an order-statistics tree beside a map by player, both guarded by one mutex
 * and changed together. The map supplies the exact key under which a player stands in the tree,
 * which replacing, removing and ranking need; the tree then counts the keys ahead in logarithmic
 * time.
 */
#include "server/RankIndex.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <limits>
#include <tuple>

namespace rf::server {

namespace {
// Ordered best first: higher score, then earlier time, then player for a total order.
using Key = std::tuple<double, std::int64_t, PlayerId>;
// The negated score puts the best first in ascending order: 90 becomes -90 and sorts before -70.
Key keyOf(const RankedScore& s) { return {-s.score, s.at, s.player}; }
}  // namespace

struct RankIndex::Tree {
  __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                   __gnu_pbds::tree_order_statistics_node_update>
      set;
};

RankIndex::RankIndex() : tree_(std::make_unique<Tree>()) {}
RankIndex::~RankIndex() = default;

void RankIndex::load(const std::vector<RankedScore>& scores) {
  std::lock_guard lock(mutex_);
  tree_->set.clear();
  byPlayer_.clear();
  for (const auto& s : scores) {
    tree_->set.insert(keyOf(s));
    byPlayer_[s.player] = s;
  }
}

void RankIndex::set(const RankedScore& score) {
  std::lock_guard lock(mutex_);
  // The old key must go before the map forgets it, or the player would stand in the tree twice.
  if (auto it = byPlayer_.find(score.player); it != byPlayer_.end()) tree_->set.erase(keyOf(it->second));
  tree_->set.insert(keyOf(score));
  byPlayer_[score.player] = score;
}

void RankIndex::remove(PlayerId player) {
  std::lock_guard lock(mutex_);
  auto it = byPlayer_.find(player);
  if (it == byPlayer_.end()) return;
  tree_->set.erase(keyOf(it->second));
  byPlayer_.erase(it);
}

std::optional<std::int64_t> RankIndex::rankOf(PlayerId player) const {
  std::lock_guard lock(mutex_);
  auto it = byPlayer_.find(player);
  if (it == byPlayer_.end()) return std::nullopt;
  return static_cast<std::int64_t>(tree_->set.order_of_key(keyOf(it->second))) + 1;
}

std::int64_t RankIndex::rankOfScore(double score) const {
  std::lock_guard lock(mutex_);
  // The smallest time and player sort before every real entry of equal score, so ties are not
  // counted. With 90, 70 and 70 stored, a score of 70 has one key ahead and gets rank 2.
  const Key ahead{-score, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<PlayerId>::min()};
  return static_cast<std::int64_t>(tree_->set.order_of_key(ahead)) + 1;
}

}  // namespace rf::server
