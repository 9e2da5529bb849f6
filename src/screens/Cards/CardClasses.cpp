/*
 * Binds class names, as plain strings, to the C++ types behind them in one pass over the library
 * it is given, and sets up the booster help page on the way.
 */
#include "screens/Cards/CardClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Cards/AlbumScreen.h"
#include "screens/Cards/ArmoryBox.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/BoosterHelpPage.h"
#include "screens/Cards/CardBox.h"
#include "screens/Cards/CardGlow.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardListExchange.h"
#include "screens/Cards/CardListPopup.h"
#include "screens/Cards/CardScreen.h"
#include "screens/Cards/CardSorting.h"
#include "screens/Cards/ChestBox.h"
#include "screens/Cards/ChestGraphics.h"
#include "screens/Cards/EnragedItem.h"
#include "screens/Cards/FactionItem.h"
#include "screens/Cards/HpMeter.h"
#include "screens/Cards/UnitGraphics.h"
#include "screens/Cards/XpMeter.h"
#include "screens/GameScreens/EventReward.h"
#include "screens/Particles/Particles.h"
#include "screens/GameScreens/IncomeCards.h"
#include "screens/GameScreens/IncomeGlow.h"
#include "screens/GameScreens/RewardBox.h"

namespace rf {

// Run this before the first card clip is built. CardGraphics, for instance, takes its hpMeter
// child as an HpMeter and its viking child as a UnitGraphics, and both types are bound here. Each
// string repeats the name of its C++ type; the compiler does not check the text, so a rename has
// to be made in both places.
void registerCardClasses(ClipLibrary& l) {
  // This call takes no library, so it binds nothing in l; it runs again each time
  // registerCardClasses is called, whichever library is passed.
  installBoosterHelpPage();
  l.registerClass<CardGraphics>("CardGraphics");
  l.registerClass<BoosterGraphics>("BoosterGraphics");
  l.registerClass<ChestGraphics>("ChestGraphics");
  l.registerClass<ChestBox>("ChestBox");
  l.registerClass<CardBox>("CardBox");
  l.registerClass<AlbumScreen>("AlbumScreen");
  // AlbumItems and AlbumItem have no include under their own names; their definitions come in
  // through the headers listed above, as do those of ArmoryItem and ExchangeRow.
  l.registerClass<AlbumItems>("AlbumItems");
  l.registerClass<AlbumItem>("AlbumItem");
  l.registerClass<ArmoryBox>("ArmoryBox");
  l.registerClass<ArmoryItem>("ArmoryItem");
  l.registerClass<CardSorting>("CardSorting");
  l.registerClass<CardScreen>("CardScreen");
  l.registerClass<UnitGraphics>("UnitGraphics");
  l.registerClass<XpMeter>("XpMeter");
  l.registerClass<HpMeter>("HpMeter");
  l.registerClass<EnragedItem>("EnragedItem");
  l.registerClass<FactionItem>("FactionItem");
  l.registerClass<CardGlow>("CardGlow");
  l.registerClass<CardListCollection>("CardListCollection");
  l.registerClass<CardList>("CardList");
  l.registerClass<CardListMedium>("CardListMedium");
  l.registerClass<CardListEvent>("CardListEvent");
  l.registerClass<CardListLong>("CardListLong");
  l.registerClass<CardListPopup>("CardListPopup");
  l.registerClass<CardListExchange>("CardListExchange");
  l.registerClass<ExchangeRow>("ExchangeRow");
  l.registerClass<RewardBox>("RewardBox");
  l.registerClass<EventReward>("EventReward");
  l.registerClass<Particles>("Particles");
  l.registerClass<Particle>("Particle");
  l.registerClass<IncomeGlow>("IncomeGlow");
  l.registerClass<IncomeCard>("IncomeCard");
  l.registerClass<IncomeCards>("IncomeCards");
  l.registerClass<IncomeGold>("IncomeGold");
}

}  // namespace rf
