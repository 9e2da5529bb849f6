#pragma once
// The named events of the dice trays; all of them bubble.
#include <string_view>

namespace rf::diceEvents {
inline constexpr std::string_view Rolled = "ROLLED";         // the tray: a throw is over
inline constexpr std::string_view SoundDice = "SOUND_DICE";  // a dice sound is due
inline constexpr std::string_view Bounce = "BOUNCE";         // the ball struck a wall
inline constexpr std::string_view Complete = "COMPLETE";     // the ball came to rest
}  // namespace rf::diceEvents
