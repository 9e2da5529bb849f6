#pragma once
// Names of the events the preparation screen and its two choosers send.
#include <string_view>

namespace rf::prepareEvents {
inline constexpr std::string_view StartBattle = "START_BATTLE";            // the battle starts
inline constexpr std::string_view SelectStrategy = "SELECT_STRATEGY";      // a strategy slot was tapped
inline constexpr std::string_view SoundCard = "SOUND_CARD";                // bubbles: a viking was chosen
inline constexpr std::string_view CardSet = "CARD_SET";                    // an offered viking was tapped
inline constexpr std::string_view StrategySelected = "STRATEGY_SELECTED";  // a slot was tapped
}  // namespace rf::prepareEvents
