#pragma once
// The buttons that show an invasion-point cost: `ButtonAP` (invade) and `ButtonRAID` (raid). They
// stay on their first frame until enabled or disabled; a press always sends "SOUND_TAP" and the
// owner checks `isEnabled`.
#include "engine/text/TextField.h"
#include "ui/Buttons/TapButton.h"

namespace rf {

class ButtonAP : public TapButton {
 public:
  static constexpr Rgb kActiveColor = 0xF0D257;
  static constexpr Rgb kDisabledColor = 0xF0E2AB;

  ButtonAP();

  bool isEnabled = false;

  // The label is not shown; a cost of 0 shows no figure.
  void init(std::string_view label, std::uint32_t cost);
  virtual void enable();
  virtual void disable();

 protected:
  TextField& apCost;
  TextField& apCostBack;  // the shadow copy
};

// Also hides its cost while disabled; its owner drives the `glow` child.
class ButtonRAID : public ButtonAP {
 public:
  ButtonRAID();
  void enable() override;
  void disable() override;
};

}  // namespace rf
