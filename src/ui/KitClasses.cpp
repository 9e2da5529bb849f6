/*
 * Ties symbol names of the design to C++ widget classes in one function, which needs the full
 * definition of each class and so includes all their headers. A widget added to the kit needs its
 * include and its line here.
 */
#include "ui/KitClasses.h"

#include "engine/clips/ClipLibrary.h"
#include "ui/Animations/Animator.h"
#include "ui/Buttons/ButtonClose.h"
#include "ui/Buttons/ButtonPurchase.h"
#include "ui/Buttons/ButtonSell.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/Buttons/CostButton.h"
#include "ui/Buttons/TapButton.h"
#include "ui/Buttons/Toggles.h"
#include "ui/MenuItems/AvatarIcon.h"
#include "ui/MenuItems/Hints.h"
#include "ui/MenuItems/ProgressMasking.h"
#include "ui/MenuItems/SkillMeter.h"
#include "ui/MenuItems/Toast.h"
#include "ui/Slots/ReelChallenge.h"
#include "ui/Slots/SlotsSingle.h"
#include "ui/Tabs/TabItem.h"
#include "ui/Tabs/Tabs.h"
#include "ui/Tabs/TabsStore.h"
#include "ui/Tabs/TabsTiers.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {

// The quoted name is matched as text, so it has to follow the designed symbol; renaming a class
// alone must not change it.
void registerKitClasses(ClipLibrary& l) {
  l.registerClass<ButtonLarge>("ButtonLarge");
  l.registerClass<ButtonMenu>("ButtonMenu");
  l.registerClass<ButtonObjective>("ButtonObjective");
  l.registerClass<ButtonMastery>("ButtonMastery");
  l.registerClass<ButtonPanel>("ButtonPanel");
  l.registerClass<ButtonHelp>("ButtonHelp");
  // A subclass has its own entry beside its base: `ButtonRAID` derives from `ButtonAP`, yet each
  // symbol names the exact class to make.
  l.registerClass<ButtonAP>("ButtonAP");
  l.registerClass<ButtonRAID>("ButtonRAID");
  l.registerClass<ButtonPurchase>("ButtonPurchase");
  l.registerClass<ButtonSell>("ButtonSell");
  l.registerClass<ButtonCure>("ButtonCure");
  l.registerClass<ButtonRecommended>("ButtonRecommended");
  l.registerClass<AutoRoll>("AutoRoll");
  l.registerClass<ButtonClose>("ButtonClose");
  l.registerClass<BackScreen>("BackScreen");
  l.registerClass<CheckBox>("CheckBox");
  l.registerClass<CheckBox2>("CheckBox2");

  l.registerClass<TabItem>("TabItem");
  l.registerClass<Tabs>("Tabs");
  l.registerClass<TabsStore>("TabsStore");
  l.registerClass<TabsTiers>("TabsTiers");
  l.registerClass<TabsVikings>("TabsVikings");

  // The menu bar's items fetch some children by these types: the invasion-point counter takes its
  // "masking" child as a `ProgressMasking`, and the player's avatar takes its "avatar" child as an
  // `AvatarIcon`.
  l.registerClass<ProgressMasking>("ProgressMasking");
  l.registerClass<SkillMeter>("SkillMeter");
  l.registerClass<Toast>("Toast");
  l.registerClass<HelpSwiper>("HelpSwiper");
  l.registerClass<ArrowPulsating>("ArrowPulsating");
  l.registerClass<AvatarIcon>("AvatarIcon");

  l.registerClass<Animator>("Animator");
  l.registerClass<Spark>("Spark");

  l.registerClass<SlotsSingle>("SlotsSingle");
  l.registerClass<ReelChallenge>("ReelChallenge");

  l.registerClass<IOSScrollArea>("IOSScrollArea");
  l.registerClass<IOSScrollArea2>("IOSScrollArea2");
  l.registerClass<IOSScrollArea3>("IOSScrollArea3");
  l.registerClass<IOSScrollArea4>("IOSScrollArea4");
}

}  // namespace rf
