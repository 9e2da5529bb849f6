#pragma once
// Names of the events the card views send.
#include <string_view>

namespace rf::cardEvents {
inline constexpr std::string_view CardSelected = "CARD_SELECTED";  // bubbles, target the view
}  // namespace rf::cardEvents
