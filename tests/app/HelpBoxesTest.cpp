// The help box as the game shows it: its panel fits its text, a stack of boxes lies exactly one
// over the other, and closing one moves the guided tutorial on where a step waits for it.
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
  void closeAll() {
    while (auto* box = main().getChildByName("gameInfo")) main().removeChild(box);
  }
};

TEST_F(HelpBoxesTest, APanelWithoutAnIllustrationClosesRoundItsText) {
  startAndPlay();
  const double designed = open("SAME_TRIBE").child("panel").height();
  for (const char* type : {"MINING", "WORLD", "USER", "CRYSTAL_HELP"}) {
    closeAll();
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

// The card screen's first opening can stack an illustrated box and a text-only one: the one on
// top keeps the full frame, so no edge or ribbon of the box below shows beside it.
TEST_F(HelpBoxesTest, ABoxOpenedOverAnotherLiesExactlyOverIt) {
  startAndPlay();
  auto& below = open("CHEST");
  auto& above = open("CARDS");
  for (const char* part : {"panel", "ribbon", "title", "close", "shadow"}) {
    const Rect a = above.child(part).getBounds(&main());
    const Rect b = below.child(part).getBounds(&main());
    EXPECT_NEAR(a.y, b.y, 0.5) << part;
    EXPECT_NEAR(a.height, b.height, 0.5) << part;
  }
  const auto& panel = above.child("panel");
  const auto& text = above.infoText();
  EXPECT_NEAR(text.y() + text.height() / 2, panel.y() + GameInfo::kTextTop +
                                                (panel.height() - GameInfo::kTextTop - GameInfo::kTextBottom) / 2,
              1)
      << "the text is centred in the room it has";
}

}  // namespace
}  // namespace rf
