#pragma once
// A side's dice tray in battle: it throws its die to the face the battle decided, tumbling it
// across the box, and announces "ROLLED" 0.3 s after the die comes to rest. A throw shuts off
// the tray's taps until it is enabled again; brightness follows whose turn it is.
#include "engine/clips/MovieClip.h"

namespace rf {

class DiceBattle;
class DicePhysics;

class DiceArea : public MovieClip {
 public:
  static constexpr double kDieScale = 0.75;
  static constexpr double kRolledDelay = 0.3;
  static constexpr int kRandomFace = -1;

  DiceArea();

  int diceResult = 0;

  DicePhysics& physics() const;
  DiceBattle& die() const;

  // Throws the die; a face outside 1 to 6 (-1 by default) is drawn at random.
  void roll(int face = kRandomFace);
  void enable();
  void disable();
  void setDefaultPosition();
  void setInverted() {}  // the opponent's tray is the same box
  void init() { enable(); }

 private:
  void onComplete(Event& e);
  void onBounce(Event& e);
  void sendRolled();
};

}  // namespace rf
