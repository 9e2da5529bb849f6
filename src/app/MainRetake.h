#pragma once
// Retaking a lost tile: the retake panel over the tile the board zoomed onto, the purchase of
// the retake for gold, and giving the tile back after that purchase or a won retake battle.
#include <memory>

#include "core/Lifetime.h"

namespace rf {

class Main;
class Tile;
struct Event;

class MainRetake : public Lifetime {
 public:
  static constexpr const char* kItem = "RETAKE_TILE";

  explicit MainRetake(Main& main) : m_(main) {}

  void showRetakeScreen(const std::shared_ptr<Tile>& tile);
  void hideRetakeScreen(Event* event = nullptr);
  void showRetakeConfirm(Event* event = nullptr);
  // The purchase confirmation closed without buying: the panel shows again.
  void showRetakeAgain();
  void retakeTile();
  bool retakeSpinning() const;

 private:
  Main& m_;
};

}  // namespace rf
