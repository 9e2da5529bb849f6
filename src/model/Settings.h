/*
 * Holds independent switches that are all false on construction. That is not the default state:
 * setDefault has to be called to turn on sound, notifications and the others that start enabled,
 * or a read has to supply them.
 */
#pragma once
// The player's switches, saved whole: online services, notifications, sound and the rest.
#include "core/Record.h"

namespace rf {

class Settings : public Record {
 public:
  std::string_view alias() const override { return "Settings"; }
  void describe(Fields& f) override;
  void setDefault();

  bool autoRefill = false;
  bool notifications = false;
  bool social = false;
  bool highscores = false;
  bool empire = false;
  bool notifyRefill = false;
  bool notifyTraining = false;
  bool notifyEvent = false;
  bool notifyNight = false;
  bool notifyScouting = false;
  bool autoCombat = false;
  bool accelerometer = false;
  bool vibrate = false;
  bool music = false;
  bool sound = false;
  bool notifySound = false;
  bool autoSelect = false;
  bool tempVar1 = false;
  bool tempVar2 = false;
};

}  // namespace rf
