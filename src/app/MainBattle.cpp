#include "app/MainBattle.h"

namespace rf {

// TODO: the battle flow fills these: posting a raid's end to the game server, binding the day's
// quest to the menu's badge, its completion and dialog, and switching the battle's auto-roll off.
void MainBattle::raidEnd() {}
void MainBattle::checkDailyQuest() {}
void MainBattle::dailyQuestCompleted(Event&) {}
void MainBattle::showDailyQuest(Event*) {}
void MainBattle::stopAutoRoll() {}

}  // namespace rf
