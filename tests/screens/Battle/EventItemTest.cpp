// The floating label over a card: what each kind shows and in which field, and how long each
// stays before "NULLIFY".
#include <gtest/gtest.h>

#include "engine/text/TextField.h"
#include "screens/Battle/BattleClasses.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Battle/EventItem.h"
#include "ui/KitFixture.h"
#include "ui/MenuItems/SkillMeter.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

// Plays battle labels from init to their "NULLIFY" event on the fixture's clock and checks text,
// timing and looks. The constructor loads a two-word translation table, since some kinds take
// their words from LangTool and not from the caller. live() does the playing and returns a Life,
// which the table test compares row by row. Translations and the label maker are global state, so
// the destructor resets both.
struct EventItemTest : KitFixture {
  EventItemTest() {
    registerBattleClasses(engine.clips());
    LangTool::load(R"(<translations><expr id="#miss">miss</expr><expr id="#morale">morale</expr></translations>)");
  }
  ~EventItemTest() override {
    LangTool::reset();
    CardGraphics::eventLabelMaker() = nullptr;
  }
  // The label's life in ms until "NULLIFY", and whether it was ever seen.
  struct Life {
    double ms = -1;
    bool seen = false;
  };
  // Listening starts before init, so no early end is missed. Visibility is sampled ahead of each
  // frame, and 300 frames bound the wait for a label that never ends. The time stays -1 unless
  // exactly one "NULLIFY" came, which then fails the comparison of durations.
  Life live(EventItem& item, std::string_view text, std::string_view kind) {
    auto ends = count(item, {meterEvents::Nullify});
    const double start = clock.nowMs();
    Life life;
    item.init(text, kind);
    for (int i = 0; i < 300 && ends->count == 0; ++i) {
      life.seen = life.seen || (item.visible() && item.alpha() > 0);
      frames(1);
    }
    if (ends->count == 1) life.ms = clock.nowMs() - start;
    return life;
  }
};

// The first row spells out the stages that add up to 1.85 s; the 1.35 s kinds are half a second
// shorter. A HEAL of "0" still gets its text and its full time but is never seen, while an empty
// HEAL is. DODGE and MORALE turn the loaded "miss" and "morale" into "Miss!" and "Morale!", and
// CHIEFTAIN puts its "5" in none of the fields.
TEST_F(EventItemTest, EachKindShowsInItsFieldAndLastsItsTime) {
  const struct {
    const char* kind;
    const char* text;
    const char* main;
    const char* right;
    const char* small;
    double seconds;  // until "NULLIFY"
    bool seen;
  } rows[] = {
      {"DAMAGE", "-12", "-12", "", "", 0.5 + 0.2 + 0.1 + 0.7 + 0.35, true},
      {"DAMAGE_BERSERKER", "-30", "-30", "", "", 1.85, true},
      {"HEAL", "+8", "+8", "", "", 1.85, true},
      {"HEAL", "0", "0", "", "", 1.85, false},
      {"HEAL", "", "", "", "", 1.85, true},
      {"DODGE", "", "", "", "Miss!", 1.35, true},
      {"MORALE", "", "", "", "Morale!", 1.85, true},
      {"ROGUE", "+40", "", "+40", "", 1.35, true},
      {"SWAP", "x", "x", "", "", 1.35, true},
      {"CHIEFTAIN", "5", "", "", "", 1.35, true},
  };
  for (const auto& r : rows) {
    auto item = make<EventItem>("battle_event_item");
    const Life life = live(*item, r.text, r.kind);
    EXPECT_EQ(item->valueText.text(), r.main) << r.kind;
    EXPECT_EQ(item->valueTextShadow.text(), r.main) << r.kind;
    EXPECT_EQ(item->valueTextRight.text(), r.right) << r.kind;
    EXPECT_EQ(item->valueTextSmall.text(), r.small) << r.kind;
    EXPECT_EQ(item->valueTextSmallShadow.text(), r.small) << r.kind;
    // Time moves in whole frames, so the end may fall a little off the exact sum; two frames are
    // allowed.
    EXPECT_NEAR(life.ms, r.seconds * 1000, 2 * kFrameMs) << r.kind << " '" << r.text << "'";
    EXPECT_EQ(life.seen, r.seen) << r.kind << " '" << r.text << "'";
    EXPECT_DOUBLE_EQ(item->y(), EventItem::kFadeY) << r.kind;
  }
}

TEST_F(EventItemTest, ColoursPopsAndTheRoguesBackdrop) {
  auto heal = make<EventItem>("battle_event_item");
  heal->init("+5", "HEAL");
  EXPECT_EQ(heal->valueText.textColor(), EventItem::kHealColor);
  auto berserk = make<EventItem>("battle_event_item");
  berserk->init("-9", "DAMAGE_BERSERKER");
  EXPECT_EQ(berserk->valueText.textColor(), EventItem::kBerserkerColor);
  EXPECT_FALSE(berserk->visible()) << "hidden for half a second";
  // Both labels run side by side for 60 frames and the largest scale of each is kept. Sampling
  // once a frame can miss the exact top, hence the 0.07 tolerance, and the separate 0.03 gap
  // proves that the berserker's pop is the larger one.
  double berserkPeak = 0, healPeak = 0;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    berserkPeak = std::max(berserkPeak, berserk->scaleX());
    healPeak = std::max(healPeak, heal->scaleX());
  }
  EXPECT_NEAR(berserkPeak, EventItem::kBerserkerPopScale, 0.07);
  EXPECT_NEAR(healPeak, EventItem::kPopScale, 0.07);
  EXPECT_GT(berserkPeak, healPeak + 0.03);
  // After one second the first 0.5 + 0.2 + 0.1 s are over and the fade has not begun, so the scale
  // must be exactly 1.
  EXPECT_DOUBLE_EQ(heal->scaleX(), 1) << "back to size before the fade";
  auto rogue = make<EventItem>("battle_event_item");
  // The clip brings children of its own, so the backdrop is recognised as one more than before,
  // placed at index 0 where it is drawn first.
  const int before = rogue->numChildren();
  rogue->init("+40", "ROGUE");
  ASSERT_EQ(rogue->numChildren(), before + 1);
  EXPECT_DOUBLE_EQ(rogue->getChildAt(0)->x(), EventItem::kRogueBgX) << "behind everything";
  EXPECT_FALSE(rogue->mouseEnabled());
}

}  // namespace
}  // namespace rf
