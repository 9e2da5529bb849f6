#pragma once
// Invasion points as the document class keeps them: 10 regained every 480 s up to 100, counted
// by a one-second timer whose seconds show on the menu bar's ring, and caught up for the time
// spent away at each activation.
#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;

class MainInvasionPoints : public Lifetime {
 public:
  explicit MainInvasionPoints(Main& main) : m_(main) {}

  // Adds 10 points for each whole 480 s while they stay below 100 (100 when a gain reaches it);
  // gives back the seconds left over, or 0 when 100 was reached.
  double updateAp(double seconds);
  // Hands the present AP timer's ticks and end to this share and starts it.
  void wireApTimer();
  void incrementApTimer(Event* event = nullptr);
  void apTimerComplete(Event* event = nullptr);
  void incrementAp(Event* event = nullptr);
  void updateApTimer();
  void resetApTimer();
  void decreaseAp(double points);
  // A reward held points: at 100 or more the cycle rests.
  void checkAp(Event* event = nullptr);

 private:
  void newTimer(int ticks);
  Main& m_;
};

}  // namespace rf
