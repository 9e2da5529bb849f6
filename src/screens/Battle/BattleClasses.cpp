/*
 * Ties the symbol names of the battle's clips to the classes that drive them, and gives card views
 * a function that makes their event labels. The card code thus needs no knowledge of the battle's
 * label class.
 */
#include "screens/Battle/BattleClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Battle/BattleScreen.h"
#include "screens/Battle/CardDeck.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/CardsPlaced.h"
#include "screens/Battle/EventItem.h"
#include "screens/Battle/PowerHelpPage.h"
#include "screens/Battle/PowerMeter.h"
#include "screens/Battle/UltiAnimation.h"
#include "screens/Cards/CardGraphics.h"

namespace rf {

void registerBattleClasses(ClipLibrary& l) {
  l.registerClass<BattleScreen>("BattleScreen");
  l.registerClass<CardDeck>("CardDeck");
  l.registerClass<CardListBattle>("CardListBattle");
  l.registerClass<CardsPlaced>("CardsPlaced");
  l.registerClass<EventItem>("EventItem");
  l.registerClass<PowerMeter>("PowerMeter");
  l.registerClass<UltiAnimation>("UltiAnimation");
  // The maker sits in one shared slot, so setting it replaces an earlier one. It asks for the
  // current library when a label is made, not the library registered here.
  CardGraphics::eventLabelMaker() = [](std::string_view text, std::string_view type) -> std::shared_ptr<DisplayObject> {
    auto label = ClipLibrary::current()->makeAs<EventItem>(EventItem::kSymbol);
    label->init(text, type);
    return label;
  };
  installPowerHelpPage();
}

}  // namespace rf
