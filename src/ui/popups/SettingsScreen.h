#pragma once
// The settings screen: thirteen tick boxes bound to the player's Settings record. Each toggle is
// written into the record at once and reported by named events; the document class saves, tells
// the game server, switches the music or decides on the social switch.
#include <memory>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class Settings;
class CheckBox;

class SettingsScreen : public MovieClip {
 public:
  static constexpr double kWideHitArea = 337;
  static constexpr std::string_view kUpdate = "UPDATE";
  static constexpr std::string_view kUpdateSql = "UPDATE_SQL";
  static constexpr std::string_view kMusic = "MUSIC";
  static constexpr std::string_view kCheckSocial = "CHECK_SOCIAL";

  SettingsScreen();

  void init(std::shared_ptr<Settings> settings);
  void disableBox(std::string_view target);
  void enableBox(std::string_view target);
  CheckBox& box(std::string_view name);

  std::shared_ptr<Settings> settings;

 private:
  void toggled(std::string_view boxName);
};

}  // namespace rf
