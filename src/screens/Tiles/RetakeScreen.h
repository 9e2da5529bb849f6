#pragma once
// The retake panel of a lost tile: the player wins it back by paying its gold price or by a
// battle against its defenders. It sends "PAY_GOLD", "INVADE" (or "MORE_AP" without enough
// invasion points) and "CLOSE_WINDOW"; its owner acts. The chance reel and its button stay
// hidden: nothing starts them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/clips/MovieClip.h"

namespace rf {

class Tile;
class Player;
class TextField;

class RetakeScreen : public MovieClip {
 public:
  static constexpr const char* kPayGold = "PAY_GOLD";
  static constexpr const char* kInvade = "INVADE";
  static constexpr const char* kMoreAp = "MORE_AP";
  static constexpr double kFadeSeconds = 0.25;
  static constexpr double kTintStrength = 0.5;

  RetakeScreen();

  TextField& headerText;
  TextField& retakeText;
  MovieClip& goldBtn;
  MovieClip& invadeBtn;
  DisplayObject& closeBtn;
  MovieClip& spinBtn;
  DisplayObject& spinReel;

  std::shared_ptr<Tile> tile;
  double cost = 0;
  bool spinning = false;

  void init(std::shared_ptr<Tile> record, std::shared_ptr<Player> owner);
  // The gold price of retaking a tile of this tier, and as the gold button shows it.
  static double priceOf(double tier);
  static std::string priceText(double price);

 private:
  void doInvade();

  std::shared_ptr<Player> player_;
};

}  // namespace rf
