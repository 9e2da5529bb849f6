/*
 * Maps a help type to the text keys of its help box and to the values of that text's placeholders.
 * The rows are built at the first lookup and kept for the whole run, with numbers taken from the
 * game rules and already formatted as strings. A lookup scans the rows in order and hands back a
 * copy, so a caller cannot change the table.
 */
#include "app/HelpTypes.h"

#include <vector>

#include "model/rules/GAMERULES.h"
#include "ui/util/NumberManager.h"

namespace rf {
namespace {

// Every placeholder goes through the same number formatting, so a row passes a plain number and
// never a ready-made string.
std::string n(double v) { return NumberManager::applyDecimals(v); }

// Bonuses are stored in the rules as multipliers and shown as percentages, hence the "(value - 1)
// * 100" in some rows: a multiplier of 1.25 would be passed on as 25. An empty x or y means the
// row supplies no value for that placeholder.
const std::vector<HelpType>& table() {
  // A function-local static is filled once, when control first reaches it, so the rule values are
  // read then and not again.
  static const std::vector<HelpType> rows = {
      {"HIGHSCORES", "#top20_header", "#top20_text", "", ""},
      {"TRAINING", "#training_header", "#training_text", "", ""},
      {"PENALTY", "#time_header", "#time_text", "", ""},
      {"INVASION_OBJECTIVES", "#objectives_header", "#objectives_text", "", ""},
      {"SETTINGS_NOTIFICATIONS", "#notifications_header", "#notifications_text", "", ""},
      {"SETTINGS_NIGHT", "#night_header", "#night_text", "", ""},
      {"SETTINGS_AUTOREFILL", "#auto_header", "#auto_text", "", ""},
      {"SETTINGS_SOCIAL", "#social", "#social_settings", "", ""},
      {"SETTINGS_EMPIRE", "#Public empire", "#Check to allow all players to view your empire", "", ""},
      {"SETTINGS_HIGHSCORES", "#top20_header", "#top20_settings", "", ""},
      {"HAZARD", "#hazard", "#hazard_text", n(GAMERULES::AP_HAZARD_COST), ""},
      {"MINING", "#mining_header", "#mining_text", "", ""},
      {"SOCIAL", "#social", "#social_text", "", ""},
      {"UPGRADES", "#upgrades_header", "#upgrades_text", "", ""},
      {"CARDS", "#cards", "#cards_text", n(GAMERULES::CARDS_DECK_MAX), ""},
      {"ALBUM", "#album", "#album_text", "", ""},
      {"MINING_PRACTICE", "#mining_challenge", "#mining_challenge_text", "", ""},
      {"EXCHANGE", "#exchange_header", "#exchange_text", n(GAMERULES::EXCHANGE_COST), ""},
      {"USER", "#allies_header", "#allies_text", n((GAMERULES::RAID_DIFFICULTY_BONUS[1] - 1) * 100),
       n((GAMERULES::RAID_DIFFICULTY_BONUS[2] - 1) * 100)},
      {"AVATARS", "#avatars", "#avatars_text", "", ""},
      {"SAME_TRIBE", "#tribes_header", "#tribes_text", n((GAMERULES::BATTLE_MORALE_EFFECT - 1) * 100), ""},
      {"RAIDS_WEEKLY", "#raids_weekly_header", "#raids_weekly_text", "", ""},
      {"TRAINING_TYPES", "#training", "#training_types_text", "", ""},
      {"WEAKNESS", "#weakness_header", "#weakness_text", n(GAMERULES::UNIT_DEAD_COST), ""},
      {"WORLD", "#world_header", "#world_text", "", ""},
      {"PREPARE", "#prepare_header2", "#prepare_text", "", ""},
      {"VIKING_CLASSES", "#viking_classes", "#viking_classes_text", "", ""},
      {"SWAP", "#swap_cards", "#swap_text", "", ""},
      {"DECK_MANY", "#exchange_header", "#exchange_hint", "", ""},
      {"BETA", "#beta_welcome", "#beta_text", "", ""},
      {"RECOMMENDED", "#recommended_header", "#recommended_text", "", ""},
      {"BOOSTER", "#booster_found", "#booster_text", "", ""},
      {"CHEST", "#chest_found", "#chest_text", "", ""},
      {"POWER", "#dice_power", "#dice_power_text", "", ""},
      {"CRYSTAL_HELP", "#crystals", "#crystals_help_text", "", ""},
      {"FOOD_HELP", "#food", "#food_help_text", "", ""},
      {"MASTERY_HELP", "#mastery_points", "#mastery_help_text", "", ""},
      {"SETTINGS_AUTOSELECT", "#select_header", "#select_text", "", ""},
  };
  return rows;
}

}  // namespace

// An unknown type is not an error here: the result has empty keys, which the caller can test for.
// In that case its type field still views the caller's characters, so they must outlive the
// result; a matched row views string literals instead.
HelpType helpTypeOf(std::string_view type) {
  for (const auto& row : table()) {
    // The match is exact and case-sensitive, and the first one wins, so a second row with the same
    // type would never be reached.
    if (row.type == type) return row;
  }
  return {type, "", "", "", ""};
}

}  // namespace rf
