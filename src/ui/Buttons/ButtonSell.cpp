/*
 * Prepares the sell and cure buttons, whose labels let presses through; init() then fills in the
 * sell button.
 */
#include "ui/Buttons/ButtonSell.h"

#include <string>

namespace rf {

namespace {
constexpr const char* kResources[] = {"GOLD", "IP"};
}

ButtonSell::ButtonSell() {
  stop();
  // Both icons start hidden, so init() only shows the one named by `resource`.
  for (const char* r : kResources) child(r).setVisible(false);
  child<TextField>("textValue").setMouseEnabled(false);
}

void ButtonSell::init(std::string_view resource, std::uint32_t value) {
  child(resource).setVisible(true);
  child<TextField>("textValue").setText(std::to_string(value));
}

ButtonCure::ButtonCure() {
  stop();
  child<TextField>("textValue").setMouseEnabled(false);
}

}  // namespace rf
