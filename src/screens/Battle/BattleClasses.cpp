#include "screens/Battle/BattleClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/EventItem.h"
#include "screens/Battle/PowerMeter.h"
#include "screens/Battle/UltiAnimation.h"

namespace rf {

void registerBattleClasses(ClipLibrary& l) {
  l.registerClass<CardListBattle>("CardListBattle");
  l.registerClass<EventItem>("EventItem");
  l.registerClass<PowerMeter>("PowerMeter");
  l.registerClass<UltiAnimation>("UltiAnimation");
}

}  // namespace rf
