#pragma once
// The texts the battle sends and keys on: named events for the document class, sound events,
// floating label kinds and the strategy kinds. Their sent forms never change.
#include <string_view>

namespace rf::battle {

// Named events to the document class.
inline constexpr std::string_view BATTLE_READY = "BATTLE_READY";
inline constexpr std::string_view POWER_READY = "POWER_READY";
inline constexpr std::string_view POWER_DISABLED = "POWER_DISABLED";
inline constexpr std::string_view CHIEFTAIN_SWAP = "CHIEFTAIN_SWAP";
inline constexpr std::string_view SAVE_GAME = "SAVE_GAME";
inline constexpr std::string_view VICTORY_XP = "VICTORY_XP";
inline constexpr std::string_view VICTORY = "VICTORY";
inline constexpr std::string_view DEFEAT = "DEFEAT";
inline constexpr std::string_view END_READY = "END_READY";

// Sound events.
inline constexpr std::string_view SOUND_UNIT1 = "SOUND_UNIT1";
inline constexpr std::string_view SOUND_UNIT2 = "SOUND_UNIT2";
inline constexpr std::string_view SOUND_UNIT3 = "SOUND_UNIT3";
inline constexpr std::string_view SOUND_BERSERKER = "SOUND_BERSERKER";
inline constexpr std::string_view SOUND_BERSERKER_FEMALE = "SOUND_BERSERKER_FEMALE";
inline constexpr std::string_view SOUND_HEAL = "SOUND_HEAL";
inline constexpr std::string_view SOUND_HEAL_ALL = "SOUND_HEAL_ALL";
inline constexpr std::string_view SOUND_ENRAGE = "SOUND_ENRAGE";
inline constexpr std::string_view SOUND_ENRAGE_ALL = "SOUND_ENRAGE_ALL";
inline constexpr std::string_view SOUND_STUN = "SOUND_STUN";
inline constexpr std::string_view SOUND_STUN_ALL = "SOUND_STUN_ALL";
inline constexpr std::string_view SOUND_CARD = "SOUND_CARD";
inline constexpr std::string_view SOUND_THUNDER = "SOUND_THUNDER";

// Floating label kinds.
inline constexpr std::string_view LABEL_MORALE = "MORALE";
inline constexpr std::string_view LABEL_DODGE = "DODGE";
inline constexpr std::string_view LABEL_DAMAGE = "DAMAGE";
inline constexpr std::string_view LABEL_DAMAGE_BERSERKER = "DAMAGE_BERSERKER";
inline constexpr std::string_view LABEL_HEAL = "HEAL";
inline constexpr std::string_view LABEL_ROGUE = "ROGUE";
inline constexpr std::string_view LABEL_CHIEFTAIN = "CHIEFTAIN";
inline constexpr std::string_view LABEL_SWAP = "SWAP";

// Pending animations a redraw plays.
inline constexpr std::string_view SHOW_LEVEL = "LEVEL";
inline constexpr std::string_view SHOW_XP = "XP";

// Drawer moves and the "no tribe" mark.
inline constexpr std::string_view DRAWER_OPEN = "OPEN";
inline constexpr std::string_view DRAWER_CLOSE = "CLOSE";
inline constexpr std::string_view NO_TRIBE = "-1";

// Strategy kinds.
inline constexpr std::string_view NONE = "NONE";
inline constexpr std::string_view SWAP = "SWAP";
inline constexpr std::string_view HEAL = "HEAL";
inline constexpr std::string_view ENRAGE3 = "ENRAGE3";
inline constexpr std::string_view STUN2 = "STUN2";
inline constexpr std::string_view HEAL_ALL = "HEAL_ALL";
inline constexpr std::string_view STUN_ALL = "STUN_ALL";
inline constexpr std::string_view ENRAGE_ALL = "ENRAGE_ALL";

}  // namespace rf::battle
