/*
 * Sets the starting switches and maps them to their saved keys. A key absent from a save leaves
 * its switch as it was, so calling setDefault before a read lets the defaults stand in for absent
 * keys.
 */
#include "model/Settings.h"

#include "model/RecordFields.h"

namespace rf {

// autoCombat, accelerometer, tempVar1 and tempVar2 are not assigned here: they are false on a new
// object, but keep their values when this is called on one already in use.
void Settings::setDefault() {
  notifications = true;
  notifyRefill = true;
  notifyTraining = true;
  notifyEvent = true;
  notifyScouting = true;
  notifyNight = false;
  notifySound = true;
  autoRefill = false;
  highscores = true;
  social = true;
  empire = false;
  vibrate = true;
  sound = true;
  music = true;
  autoSelect = false;
}

void Settings::describe(Fields& f) {
  fields::flag(f, "autoRefill", autoRefill);
  fields::flag(f, "notifications", notifications);
  fields::flag(f, "social", social);
  fields::flag(f, "highscores", highscores);
  fields::flag(f, "empire", empire);
  fields::flag(f, "notifyRefill", notifyRefill);
  fields::flag(f, "notifyTraining", notifyTraining);
  fields::flag(f, "notifyEvent", notifyEvent);
  fields::flag(f, "notifyNight", notifyNight);
  fields::flag(f, "notifyScouting", notifyScouting);
  fields::flag(f, "autoCombat", autoCombat);
  fields::flag(f, "accelerometer", accelerometer);
  fields::flag(f, "vibrate", vibrate);
  fields::flag(f, "music", music);
  fields::flag(f, "sound", sound);
  fields::flag(f, "notifySound", notifySound);
  fields::flag(f, "autoSelect", autoSelect);
  fields::flag(f, "tempVar1", tempVar1);
  fields::flag(f, "tempVar2", tempVar2);
}

}  // namespace rf
