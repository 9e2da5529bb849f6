#pragma once
// The buy button of the upgrade rows: a price, a grey tint while disabled, and the bubbling
// "MORE_GOLD" when pressed while disabled for want of gold.
#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"

namespace rf {

class ButtonPurchase : public MovieClip {
 public:
  static constexpr const char* kMaxed = "MAXED";

  ButtonPurchase();

  bool isEnabled = false;

  void init(double price);
  void enable();
  void disable(bool moreGold = true);
  // The top level: "MAXED", disabled without the more-gold prompt.
  void setMax();

 private:
  void onPress(MouseEvent&);

  TextField& priceText_;
  DisplayObject& tint_;
  bool decided_ = false;  // enabled or disabled at least once
  bool moreGold_ = false;
};

}  // namespace rf
