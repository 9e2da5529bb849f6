/*
 * Drives the tick boxes from one table of rows, which ties a box to a record field, a label and
 * the events of a change. The constructor wires labels and listeners, and init then copies the
 * record into the boxes. After that a "CHECKED" from a box goes to toggled, which writes the field
 * and sends the row's events. The record is shared with the caller, who sees a toggle at once.
 */
#include "ui/popups/SettingsScreen.h"

#include <vector>

#include "model/Settings.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// One row a tick box: the record's field it writes (none for the social switch, which the
// document class decides on), its label and key, what it sends after a change and whether a tap
// on the label toggles it too.
struct Row {
  std::string_view box;
  // A pointer to member, so the same line of code can read or write whichever flag the row names.
  bool Settings::*field;
  std::string_view label;
  std::string_view key;
  std::vector<std::string_view> events;
  bool wide;
};

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {"refillBox", &Settings::autoRefill, "auto_text", "#settings_auto", {"UPDATE"}, true},
      {"socialBox", nullptr, "social_text", "#social", {"CHECK_SOCIAL"}, true},
      {"highscoresBox", &Settings::highscores, "top20_text", "#settings_top20", {"UPDATE", "UPDATE_SQL"}, true},
      {"empireBox", &Settings::empire, "", "", {"UPDATE", "UPDATE_SQL"}, true},
      {"notifyDiceBox", &Settings::notifyRefill, "refilled_text", "#settings_refilled", {"UPDATE"}, true},
      {"notifyTrainingBox", &Settings::notifyTraining, "training_text", "#training", {"UPDATE"}, false},
      {"notifyShippingBox", &Settings::notifyEvent, "event_text", "#settings_event", {"UPDATE"}, true},
      {"notifyScoutingBox", &Settings::notifyScouting, "scouted_text", "#settings_scouted", {"UPDATE"}, true},
      {"notifyNightBox", &Settings::notifyNight, "night_text", "#settings_night", {"UPDATE"}, true},
      {"notifySoundBox", &Settings::notifySound, "notifySound_text", "#settings_sound", {"UPDATE"}, false},
      {"vibrateBox", &Settings::vibrate, "vibrate_text", "#vibrate", {"UPDATE"}, false},
      {"musicBox", &Settings::music, "music_text", "#music", {"MUSIC", "UPDATE"}, false},
      {"soundBox", &Settings::sound, "sound_text", "#sound", {"UPDATE"}, false},
  };
  return table;
}

constexpr std::pair<std::string_view, std::string_view> kHeadings[] = {
    {"settings_header", "#settings"}, {"gameplay_text", "#gameplay"}, {"online_text", "#online"},
    {"notifications_text", "#notifications"}, {"audio_text", "#audio"}};

// The social switch's event stays on the screen itself; listeners further up do not hear it
// bubble.
constexpr bool kBubbles(std::string_view type) { return type != "CHECK_SOCIAL"; }

}  // namespace

SettingsScreen::SettingsScreen() {
  for (const auto& row : rows()) {
    auto& b = box(row.box);
    if (row.wide) b.child("hitBox").setWidth(kWideHitArea);
    if (!row.label.empty()) popup::label(*this, row.label, row.key);
    // The name is captured as a view, which holds because the table is static and its names are
    // literals.
    b.on("CHECKED", this, row.box, [this, name = row.box](Event&) { toggled(name); });
  }
  for (const auto& [field, key] : kHeadings) popup::label(*this, field, key);
}

CheckBox& SettingsScreen::box(std::string_view name) { return child<CheckBox>(name); }

void SettingsScreen::init(std::shared_ptr<Settings> bound) {
  settings = std::move(bound);
  for (const auto& row : rows()) {
    // The row without a field shows the record's social flag instead. The record is read for each
    // row, so init must not be given null.
    box(row.box).setChecked(row.field ? (*settings).*row.field : settings->social);
  }
}

void SettingsScreen::toggled(std::string_view boxName) {
  for (const auto& row : rows()) {
    if (row.box != boxName) continue;
    // Written before the events go out, so a listener that saves reads the new value. A toggle of
    // highscoresBox sets highscores, then sends "UPDATE" and "UPDATE_SQL"; one of socialBox writes
    // nothing and sends "CHECK_SOCIAL".
    if (row.field && settings) (*settings).*row.field = box(row.box).isChecked;
    for (auto type : row.events) dispatch(type, kBubbles(type));
    return;
  }
}

void SettingsScreen::disableBox(std::string_view target) {
  // The target is the box's name without its ending: "music" reaches musicBox.
  auto& b = box(std::string(target) + "Box");
  b.child("cross").setAlpha(0);
  b.setAlpha(0.4);
  b.isDisabled = true;
}

void SettingsScreen::enableBox(std::string_view target) {
  auto& b = box(std::string(target) + "Box");
  b.child("cross").setAlpha(1);
  b.setAlpha(1);
  b.isDisabled = false;
}

}  // namespace rf
