#pragma once
// The sell button of the viking card box: a resource icon ("GOLD" or "IP") and the value; the
// inner `sellBtn` is the part that is pressed and sends "SOUND_TAP".
#include <cstdint>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class ButtonSell : public MovieClip {
 public:
  ButtonSell();
  void init(std::string_view resource, std::uint32_t value);
};

// The cure button of the viking card box: its children are driven by the box (watch, crystals,
// spinner); it has no behaviour of its own beyond its label taking no presses.
class ButtonCure : public MovieClip {
 public:
  ButtonCure();
};

}  // namespace rf
