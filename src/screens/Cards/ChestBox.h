#pragma once
// The box that shows one chest from the card screen and offers to open it or sell it. Opening
// plays a glow for 1.5 s, in which the box takes no taps, and then sends "OPEN"; the document
// class applies the reward stored in the chest. Selling sends "SELL" at once. A box that is
// closed during the opening (by the back key) sends nothing: its chest stays unopened, so it is
// never opened twice nor lost.
#include <memory>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class ChestCard;
class ChestGraphics;

namespace chestEvents {
inline constexpr std::string_view Open = "OPEN";
inline constexpr std::string_view Sell = "SELL";
inline constexpr std::string_view SoundChest = "SOUND_CHEST";  // bubbles
}  // namespace chestEvents

class ChestBox : public MovieClip {
 public:
  static constexpr double kGlowSeconds = 1;
  static constexpr double kOpenAfterSeconds = 0.5;

  ChestBox();

  std::shared_ptr<ChestCard> chest;

  ChestGraphics& chestGfx;
  DisplayObject& openBtn;
  DisplayObject& sellBtn;
  DisplayObject& glow;

  void init(std::shared_ptr<ChestCard> chestCard);

  bool opening() const { return opening_; }

 private:
  void onOpenPress(Event& e);
  void onSellPress(Event& e);
  void opened();
  void onRemoved(Event& e);

  bool opening_ = false;
};

}  // namespace rf
