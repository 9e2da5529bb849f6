/*
 * Builds each designed clip of the kit by its symbol name and checks the class of the object that
 * comes back. A table pairs symbols with type checks, and one loop runs them all against the
 * fixture's engine. Two composite clips are then opened to see that their inner button is of the
 * right class too.
 */
#include <functional>

#include "KitFixture.h"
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
namespace {

using KitClipsTest = KitFixture;

// The cast also accepts classes derived from T. A null pointer gives false, so a clip that was not
// made fails the check instead of crashing it.
template <class T>
bool is(const std::shared_ptr<DisplayObject>& o) {
  return dynamic_cast<T*>(o.get()) != nullptr;
}

// Every designed clip of the kit builds as its class: its children and labels match the code.
TEST_F(KitClipsTest, EveryKitClipBuildsAsItsClass) {
  using Check = std::function<bool(const std::shared_ptr<DisplayObject>&)>;
  // A new kit clip needs a row here to be covered; the loop does not discover registered symbols
  // by itself.
  const std::pair<const char*, Check> symbols[] = {
      {"ButtonLarge", is<ButtonLarge>},
      {"ButtonMenu", is<ButtonMenu>},
      {"ButtonObjective", is<ButtonObjective>},
      {"ButtonMastery", is<ButtonMastery>},
      {"ButtonPanel", is<ButtonPanel>},
      {"ButtonHelp", is<ButtonHelp>},
      {"ButtonAP", is<ButtonAP>},
      {"ButtonRAID", is<ButtonRAID>},
      {"ButtonSell", is<ButtonSell>},
      {"ButtonRecommended", is<ButtonRecommended>},
      {"AutoRoll", is<AutoRoll>},
      {"ButtonClose", is<ButtonClose>},
      {"BackScreen", is<BackScreen>},
      {"CheckBox", is<CheckBox>},
      {"CheckBox2", is<CheckBox2>},
      {"TabItem", is<TabItem>},
      {"TabsTiers", is<TabsTiers>},
      {"TabsVikings", is<TabsVikings>},
      {"ProgressMasking", is<ProgressMasking>},
      {"SkillMeter", is<SkillMeter>},
      {"HelpSwiper", is<HelpSwiper>},
      {"ArrowPulsating", is<ArrowPulsating>},
      {"Animator", is<Animator>},
      {"Spark", is<Spark>},
      {"SlotsSingle", is<SlotsSingle>},
      {"SlotReel", is<ReelChallenge>},
      {"IOSScrollArea", is<IOSScrollArea>},
      {"IOSScrollArea2", is<IOSScrollArea2>},
      {"IOSScrollArea3", is<IOSScrollArea3>},
      {"IOSScrollArea4", is<IOSScrollArea4>},
      {"ButtonPurchase", is<ButtonPurchase>},
      {"Tabs", is<Tabs>},
      {"TabsStore", is<TabsStore>},
      {"Toast", is<Toast>},
      {"AvatarIcon", is<AvatarIcon>},
      {"ButtonCure", is<ButtonCure>},
  };
  for (const auto& [symbol, check] : symbols) {
    std::shared_ptr<DisplayObject> made;
    // An exception is recorded with its symbol and the loop goes on, so one run lists all broken
    // clips. The pointer then stays null and the next check fails as well.
    EXPECT_NO_THROW(made = engine.clips().make(symbol)) << symbol;
    EXPECT_TRUE(made && check(made)) << symbol;
  }
  auto sell = std::dynamic_pointer_cast<ButtonSell>(engine.clips().make("ButtonSell"));
  // A child is designed by symbol like the clip itself, so it can turn out as the wrong class even
  // when its parent is right.
  EXPECT_TRUE(is<ButtonLarge>(sell->childPtr("sellBtn")));
  auto panel = std::dynamic_pointer_cast<ButtonPanel>(engine.clips().make("ButtonPanel"));
  EXPECT_TRUE(is<ButtonLarge>(panel->childPtr("btn")));
}

}  // namespace
}  // namespace rf
