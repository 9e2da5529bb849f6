#pragma once
// The income event: the day is cut into three windows starting at 04:00, 12:00 and 20:00 local
// time, and the first check that finds a window unpaid runs the event as soon as the board is
// free. The event pays every owned tile holding its first objective, may mark unwalled border
// tiles lost, adds a special card to a new player's first two events, applies the reward and
// shows it in the income window. The menu bar counts down to the next window.
#include <memory>
#include <vector>

#include "core/Lifetime.h"

namespace rf {

class Main;
struct Event;
class Reward;
class Tile;
class EventReward;

class MainIncome : public Lifetime {
 public:
  static constexpr const char* kWindow = "eventReward";

  struct Next {
    double hours = 0;
    double minutes = 0;
    bool newEvent = false;
  };

  explicit MainIncome(Main& main) : m_(main) {}

  Next checkGlobalEvent(bool freeEvent = false);
  void updateGlobalTimer(Event* tick = nullptr);
  void free_event(Event* event = nullptr);
  void resetEvent();
  void processTiles();
  void unitsDraggedEvent(Event* event = nullptr);
  void removeEventReward(Event* event = nullptr);

  std::shared_ptr<Reward> empireReward;
  std::shared_ptr<EventReward> eventReward;

 private:
  // Whether nothing stands in the way of an event now.
  bool canRunNow() const;
  void collect(Tile& tile, Reward& reward, std::vector<std::shared_ptr<Tile>>& lost, const std::shared_ptr<Tile>& own);
  void addNewPlayerCards(Reward& reward) const;
  void showWindow(const std::shared_ptr<Reward>& reward, const std::vector<std::shared_ptr<Tile>>& lost);

  Main& m_;
};

}  // namespace rf
