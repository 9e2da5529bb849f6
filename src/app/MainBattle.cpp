#include "app/MainBattle.h"

#include "app/Main.h"
#include "model/Cards/StrategyCard.h"
#include "model/Player.h"
#include "screens/Prepare/PrepareScreen.h"
#include "screens/Prepare/StrategySelection.h"

namespace rf {

void MainBattle::startBattle(Event*, bool) {
  m_.save.set(keys::AdsShown, m_.save.get(keys::AdsShown).real(0) + 1);
  if (prepareScreen) m_.player->strategyCards = prepareScreen->strategyList.selectedCards;
  if (prepareShown()) {
    battleCards = prepareScreen->selectedCards;
    m_.removeChild(prepareScreen.get());
  }
  prepareScreen.reset();
  // TODO: the battle screen is made and set up here once it exists (initBattle by mode).
}

// TODO: the battle flow fills these: posting a raid's end to the game server and switching the
// battle's auto-roll off.
void MainBattle::raidEnd() {}
void MainBattle::stopAutoRoll() {}

}  // namespace rf
