// The settings screen as the game hosts it: a refused change of the social switch.
#include "GameFixture.h"

#include "model/Settings.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/popups/SettingsScreen.h"

namespace rf {
namespace {

using SettingsHostTest = GameFixture;

TEST_F(SettingsHostTest, ARefusedSocialChangeShowsTheStoredSwitchAndKeepsIt) {
  startAndPlay();
  for (const bool stored : {true, false}) {
    main().settings->social = stored;
    main().popups.showSettings();
    ASSERT_TRUE(main().settingsScreen);
    auto& box = main().settingsScreen->box("socialBox");
    store().set("friendObjects", ValueList{Value(1)});  // an ally: the switch must stay
    box.updateChecked();
    EXPECT_EQ(box.isChecked, stored);
    EXPECT_EQ(main().settings->social, stored);
    EXPECT_TRUE(shown("dialog"));
    main().popups.hideSettings();
  }
}

}  // namespace
}  // namespace rf
