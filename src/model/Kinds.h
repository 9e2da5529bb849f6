#pragma once
// The kind texts the model keys on. Their saved and sent forms never change.
#include <string_view>

namespace rf::kind {

// Card kinds (the TYPE of a card).
inline constexpr std::string_view UNIT = "UNIT";
inline constexpr std::string_view BOOSTER = "BOOSTER";
inline constexpr std::string_view CHEST = "CHEST";
inline constexpr std::string_view STRATEGY = "STRATEGY";
inline constexpr std::string_view ITEM = "ITEM";

// Tribes.
inline constexpr std::string_view UNIT1 = "UNIT1";
inline constexpr std::string_view UNIT2 = "UNIT2";
inline constexpr std::string_view UNIT3 = "UNIT3";
inline constexpr std::string_view ALL = "ALL";
inline bool isTribe(std::string_view type) { return type == UNIT1 || type == UNIT2 || type == UNIT3; }

// Professions; the default sorts after the four in text order.
inline constexpr std::string_view BERSERKER = "BERSERKER";
inline constexpr std::string_view CHIEFTAIN = "CHIEFTAIN";
inline constexpr std::string_view SHAMAN = "SHAMAN";
inline constexpr std::string_view ROGUE = "ROGUE";
inline constexpr std::string_view NO_PROFESSION = "Z_DEFAULT";

// Booster effect kinds.
inline constexpr std::string_view ATK = "ATK";
inline constexpr std::string_view HP = "HP";
inline constexpr std::string_view ARMORY = "ARMORY";

// Tile kinds the model reads.
inline constexpr std::string_view BASE = "BASE";
inline constexpr std::string_view RESOURCE = "RESOURCE";
inline constexpr std::string_view FARM = "FARM";
inline constexpr std::string_view MASTERY = "MASTERY";
inline constexpr std::string_view BLANK = "BLANK";
inline constexpr std::string_view HAZARD = "HAZARD";
inline constexpr std::string_view BOOSTER1 = "BOOSTER1";
inline constexpr std::string_view BOOSTER2 = "BOOSTER2";
inline constexpr std::string_view BOOSTER3 = "BOOSTER3";
inline constexpr std::string_view BOOSTER4 = "BOOSTER4";
inline constexpr std::string_view BOOSTER5 = "BOOSTER5";

// Reward, training and upgrade kinds.
inline constexpr std::string_view DEFAULT = "DEFAULT";
inline constexpr std::string_view GOLD = "GOLD";
inline constexpr std::string_view XP = "XP";
inline constexpr std::string_view AP = "AP";
inline constexpr std::string_view FOOD = "FOOD";
inline constexpr std::string_view CONSUMABLE = "CONSUMABLE";
inline constexpr std::string_view AVATAR = "AVATAR";
inline constexpr std::string_view UPGRADE_GOLD = "UPGRADE_GOLD";

// Strategy kinds the records test against.
inline constexpr std::string_view SWAP = "SWAP";
inline constexpr std::string_view HEAL = "HEAL";
inline constexpr std::string_view STUN = "STUN";
inline constexpr std::string_view ENRAGE = "ENRAGE";

// Answers of the tribe check.
inline constexpr std::string_view GOOD = "good";
inline constexpr std::string_view NEUTRAL = "neutral";

// Level curves.
inline constexpr std::string_view CURVE_PLAYER = "player";
inline constexpr std::string_view CURVE_MINING = "mining";
inline constexpr std::string_view CURVE_UNIT = "unit";

// Equipment of a viking.
inline constexpr std::string_view WEAPON = "weapon";
inline constexpr std::string_view ARMOR = "armor";

// Mastery kinds of a tribe.
inline constexpr std::string_view MASTERY_CRITICAL = "CRITICAL";
inline constexpr std::string_view MASTERY_STRATEGY = "STRATEGY";
inline constexpr std::string_view MASTERY_MORALE = "MORALE";
inline constexpr std::string_view MASTERY_PROFESSION = "PROFESSION";

// Prefixes of the player's composed level names.
inline constexpr std::string_view UPGRADE_PREFIX = "upgrade";
inline constexpr std::string_view TRAINING_PREFIX = "training";
inline constexpr std::string_view MASTERY_PREFIX = "mastery";

// Resources reported to analytics.
inline constexpr std::string_view RESOURCE_GOLD = "gold";
inline constexpr std::string_view RESOURCE_CRYSTALS = "crystals";

// The "none" card reference.
inline constexpr std::string_view NO_CARD = "-1";

}  // namespace rf::kind

namespace rf::event {

inline constexpr std::string_view NEW_CHEST = "NEW_CHEST";
inline constexpr std::string_view NEW_BOOSTER = "NEW_BOOSTER";
inline constexpr std::string_view NEW_CONSUMABLE = "NEW_CONSUMABLE";
inline constexpr std::string_view AP_UPDATED = "AP_UPDATED";
inline constexpr std::string_view PROFILE_UPDATED = "PROFILE_UPDATED";
inline constexpr std::string_view QUEST_COMPLETE = "QUEST_COMPLETE";
inline constexpr std::string_view TIMER = "timer";
inline constexpr std::string_view TIMER_COMPLETE = "timerComplete";

}  // namespace rf::event
