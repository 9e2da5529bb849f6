#pragma once
// Names of the events the buttons, tick boxes and backdrop send. All are plain named events:
// a hearer reads the sender's public fields.
#include <string_view>

namespace rf::buttonEvents {
inline constexpr std::string_view SoundTap = "SOUND_TAP";        // bubbles
inline constexpr std::string_view Help = "HELP";                 // does not bubble
inline constexpr std::string_view MoreGold = "MORE_GOLD";        // bubbles
inline constexpr std::string_view AutoActive = "AUTO_ACTIVE";    // does not bubble
inline constexpr std::string_view CloseWindow = "CLOSE_WINDOW";  // bubbles
inline constexpr std::string_view Checked = "CHECKED";           // bubbles
}  // namespace rf::buttonEvents
