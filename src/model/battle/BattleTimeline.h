#pragma once
// The battle's delayed calls on its own clock: each entry is due at a time and runs in the order
// it was scheduled among entries due at the same time. The engine pops one entry a step, so a
// caller may run the battle as fast as it likes or frame by frame.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace rf {

class UnitCard;

enum class BattleAction {
  HandOver,        // the turn passes to the other side
  OpenPlayerTurn,  // the player's turn unlocks and auto-roll acts (after "POWER_READY" was heard)
  NextAttack,      // the next move of the running turn, or the end of the side's attacks
  EnemyTurnAgain,  // the opponent's turn resumes after its heal pause
  MoveInShow,      // a replacement leaves the stack and starts its slide
  MoveInEnd,       // a replacement is home
  PairSlideEnd,    // a pairing slide is home; both rows redraw
  SwapSlideEnd,    // a swap's last slide is home; the swap ends
  Announce,        // "VICTORY_XP" or "DEFEAT"
  XpEntry,         // one survivor's XP display starts
  EndReady,        // the XP display is over: loot roll and "VICTORY"
};

struct BattleTimer {
  double at = 0;
  std::uint64_t order = 0;
  BattleAction action = BattleAction::HandOver;
  int side = 0;
  int column = -1;
  bool flag = false;
  std::shared_ptr<UnitCard> card;
};

class BattleTimeline {
 public:
  static constexpr double NEVER = std::numeric_limits<double>::infinity();

  double now() const { return now_; }
  bool empty() const { return timers_.empty(); }
  std::size_t size() const { return timers_.size(); }
  const std::vector<BattleTimer>& timers() const { return timers_; }

  void after(double delay, BattleTimer t) {
    t.at = now_ + delay;
    t.order = next_++;
    timers_.push_back(std::move(t));
  }

  double nextDue() const {
    const BattleTimer* t = earliest();
    return t ? t->at : NEVER;
  }

  // Takes the earliest entry out and moves the clock to its time.
  BattleTimer pop() {
    auto it = timers_.begin() + (earliest() - timers_.data());
    BattleTimer t = std::move(*it);
    timers_.erase(it);
    if (t.at > now_) now_ = t.at;
    return t;
  }

  // Moves the clock forward without passing a due entry.
  void advanceTo(double t) {
    const double due = nextDue();
    now_ = t < due ? t : due;
  }

  bool any(BattleAction a) const {
    for (const auto& t : timers_) {
      if (t.action == a) return true;
    }
    return false;
  }

 private:
  const BattleTimer* earliest() const {
    const BattleTimer* best = nullptr;
    for (const auto& t : timers_) {
      if (!best || t.at < best->at || (t.at == best->at && t.order < best->order)) best = &t;
    }
    return best;
  }

  std::vector<BattleTimer> timers_;
  double now_ = 0;
  std::uint64_t next_ = 0;
};

}  // namespace rf
