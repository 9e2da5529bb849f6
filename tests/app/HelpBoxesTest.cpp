// The help box as the game shows it: its panel fits its text, and closing one moves the guided
// tutorial on where a step waits for it.
#include "GameFixture.h"

#include "engine/text/TextField.h"
#include "ui/popups/GameInfo.h"

namespace rf {
namespace {

struct HelpBoxesTest : GameFixture {
  GameInfo& open(std::string_view type) {
    main().popups.showGameInfo(type);
    return dynamic_cast<GameInfo&>(*main().children().back());
  }
};

TEST_F(HelpBoxesTest, APanelWithoutAnIllustrationClosesRoundItsText) {
  startAndPlay();
  const double designed = open("SAME_TRIBE").child("panel").height();
  for (const char* type : {"MINING", "WORLD", "USER", "CRYSTAL_HELP"}) {
    auto& box = open(type);
    const auto& panel = box.child("panel");
    const auto& text = box.infoText();
    EXPECT_LT(panel.height(), designed) << type;
    EXPECT_GE(text.y(), panel.y()) << type;
    EXPECT_LE(text.y() + text.textHeight(), panel.y() + panel.height()) << type;
    EXPECT_LT(box.child("title").y(), panel.y()) << type << ": the title stays on the panel's top edge";
    EXPECT_NEAR(panel.y() + panel.height() / 2, 180 + designed / 2, 1) << type << ": centred where it was";
  }
}

}  // namespace
}  // namespace rf
