/*
 * Builds movie clips from JSON symbols and checks their children, frames, labels, events, masks
 * and scripts. The fixture registers the images, symbols and view class first, since a clip looks
 * up its symbol when it is constructed. Tests then move the timeline, either directly with
 * gotoAndStop() or through the simulated clock with run(), and look at which children are listed
 * and whether they are still the same objects.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/clips/MovieClip.h"
#include "engine/display/Bitmap.h"
#include "engine/text/TextField.h"

namespace rf {
namespace {

// No frameCount is given; the expected total of 5 agrees with the "dead" label, the highest frame
// named here. The flash is limited to frames 3 and 4, while the other children have no range and
// stay throughout.
constexpr const char* kCard = R"({
  "fps": 20,
  "labels": {"idle": 1, "hit": 3, "dead": 5},
  "events": {"4": {"type": "HALFWAY", "bubbles": true}},
  "children": [
    {"name": "bg", "kind": "bitmap", "image": "card/bg.png", "x": 2, "y": 3},
    {"name": "title", "kind": "text", "text": "Ragnar", "size": 20, "color": "#ffffff", "width": 80, "height": 24},
    {"name": "flash", "kind": "shape", "rect": [0, 0, 10, 10], "fill": "#ff0000", "frames": [3, 4],
     "keys": [{"frame": 3, "alpha": 1, "tween": true}, {"frame": 4, "alpha": 0.5}]},
    {"name": "badge", "kind": "clip", "symbol": "Badge", "x": 40}
  ]
})";

constexpr const char* kBadge = R"({"class": "BadgeView", "frameCount": 2,
  "children": [{"name": "dot", "kind": "shape", "circle": [0, 0, 4], "fill": "#00ff00"}]})";

class BadgeView : public MovieClip {
 public:
  int built = 1;
};

// The Badge symbol names its class before that class is registered, so the name can be resolved
// only later, when a clip is built.
struct Clips : EngineFixture {
  Clips() {
    images.add("card/bg.png", Image::create(100, 140));
    engine.clips().addSymbol("Card", kCard);
    engine.clips().addSymbol("Badge", kBadge);
    engine.clips().registerClass<BadgeView>("BadgeView");
  }
};

TEST_F(Clips, BuildsNamedChildrenAndNestedClassesFromData) {
  MovieClip card("Card");
  EXPECT_EQ(card.totalFrames(), 5);
  EXPECT_DOUBLE_EQ(card.child<Bitmap>("bg").x(), 2);
  EXPECT_EQ(card.child<TextField>("title").text(), "Ragnar");
  auto& badge = card.child<BadgeView>("badge");  // made as its registered class
  EXPECT_EQ(badge.built, 1);
  EXPECT_EQ(badge.totalFrames(), 2);
  EXPECT_NO_THROW(badge.child("dot"));
  // getChildByName() answers null for a child that is not listed, whereas child() below throws, so
  // a misspelt name fails at the place it is used.
  EXPECT_EQ(card.getChildByName("flash"), nullptr);  // not on frame 1
  EXPECT_THROW(card.child("titel"), MissingChild);
}

TEST_F(Clips, FramesByLabelAndNumberClampAndChildrenPersist) {
  MovieClip card("Card");
  auto& title = card.child<TextField>("title");
  // Changed here and read again after all the frame moves below: a child that stays on the
  // timeline must not be rebuilt or reset to its designed text.
  title.setText("changed by code");
  struct Case {
    int go, shown;
    const char* label;
  } cases[] = {{0, 1, "idle"}, {-3, 1, "idle"}, {3, 3, "hit"}, {4, 4, "hit"}, {99, 5, "dead"}};
  // Frames count from 1, so 0 and -3 clamp to 1, and 99 clamps to 5. Frame 4 has no label of its
  // own and reports "hit", the last one at or before it.
  for (const Case& c : cases) {
    card.gotoAndStop(c.go);
    EXPECT_EQ(card.currentFrame(), c.shown) << c.go;
    EXPECT_EQ(card.currentLabel(), c.label) << c.go;
  }
  card.gotoAndStop("hit");
  auto* flash = card.getChildByName("flash");
  ASSERT_NE(flash, nullptr);
  EXPECT_DOUBLE_EQ(flash->alpha(), 1);
  // The flash joins the list only at frame 3, yet it is designed before the badge, so it has to be
  // inserted beneath it and not appended on top.
  EXPECT_LT(card.getChildIndex(flash), card.getChildIndex(card.getChildByName("badge")));  // designed order
  card.gotoAndStop(4);
  EXPECT_DOUBLE_EQ(flash->alpha(), 0.5);
  card.gotoAndStop(5);
  EXPECT_EQ(card.getChildByName("flash"), nullptr);
  card.gotoAndStop(3);
  // Leaving its frames takes the flash off the list without destroying it, so pointers to it and
  // changes made by code outlast the gap.
  EXPECT_EQ(card.getChildByName("flash"), flash);  // the same object again
  EXPECT_EQ(&card.child<TextField>("title"), &title);
  EXPECT_EQ(title.text(), "changed by code");
  EXPECT_THROW(card.gotoAndStop("missing"), ClipError);
}

TEST_F(Clips, ChildrenOfAFrameAreMadeWhenItIsFirstShownAndMasksPairAcrossFrames) {
  // Static because a member of a local class cannot use the automatic variables of the function
  // around it.
  static int made = 0;
  struct Counted : MovieClip {
    Counted() { ++made; }
  };
  engine.clips().registerClass<Counted>("Counted");
  engine.clips().addSymbol("Counted", R"({"children": []})");
  // The ranges make masks cross frames: "level" is there from frame 1 but its mask "window" is
  // listed only on frame 3, and "ring" on frame 2 is masked by "level", which was made earlier.
  engine.clips().addSymbol("Gauge", R"({"frameCount": 3, "children": [
    {"name": "window", "kind": "shape", "rect": [0, 0, 5, 5], "fill": "#ffffff", "frames": [3, 3]},
    {"name": "level", "kind": "shape", "rect": [0, 0, 50, 50], "fill": "#ff0000", "mask": "window"},
    {"name": "later", "symbol": "Counted", "frames": [2, 3]},
    {"name": "ring", "kind": "shape", "rect": [0, 0, 9, 9], "fill": "#00ff00", "frames": [2, 2], "mask": "level"}]})");
  // Cleared just before the gauge is built, so that only constructions caused by showing its
  // frames are counted.
  made = 0;
  MovieClip gauge("Gauge");
  EXPECT_EQ(made, 0) << "the second frame has not been shown";
  auto* level = gauge.getChildByName("level");
  ASSERT_NE(level->mask(), nullptr) << "its mask is made though its frame is not shown";
  EXPECT_EQ(level->mask()->name(), "window");
  gauge.gotoAndStop(2);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(gauge.getChildByName("ring")->mask().get(), level);
  gauge.gotoAndStop(3);
  EXPECT_EQ(gauge.getChildByName("window"), level->mask().get()) << "the same mask joins the list";
  gauge.gotoAndStop(1);
  gauge.gotoAndStop(2);
  // Going back to frame 1 took "later" off the list; returning to frame 2 must bring back the
  // first object and not construct another.
  EXPECT_EQ(made, 1) << "made once";
}

TEST_F(Clips, PlaysAtItsOwnRateAndSendsFrameEvents) {
  auto card = std::make_shared<MovieClip>("Card");
  std::vector<int> halfway;
  // The handler captures the shared pointer by reference; a copy stored in the clip's own listener
  // would keep the clip alive through itself.
  card->on("HALFWAY", card.get(), "t", [&](Event&) { halfway.push_back(card->currentFrame()); });
  card->play();
  // A frame lasts 50 ms at 20 fps, so 105 ms makes two steps, from 1 to 3, with 5 ms over. The
  // next 200 ms makes four: 4, 5, 1, 2. Frame 4 is entered once in all, hence the single HALFWAY.
  run(105);  // 20 fps: two frames
  EXPECT_EQ(card->currentFrame(), 3);
  run(200);  // four more, wrapping round after frame 5
  EXPECT_EQ(card->currentFrame(), 2);
  EXPECT_EQ(halfway, (std::vector<int>{4}));
  card->stop();
  run(200);
  EXPECT_EQ(card->currentFrame(), 2);
}

class Counter : public MovieClip {
 public:
  // param() yields text, so the JSON number 5 has to arrive as "5"; without the parameter the step
  // would be 1. This must run after construction is complete: a virtual call from the base
  // constructor would not reach this override, and the initialiser of step would overwrite the
  // result.
  void configure() override { step = std::stoi(param("step", "1")); }
  int step = 0;
};

TEST_F(Clips, InlineClassesParamsScriptsAndCodeRemovalsHold) {
  engine.clips().registerClass<Counter>("Counter");
  engine.clips().addSymbol("Panel", R"({"frameCount": 3, "children": [
      {"name": "count", "class": "Counter", "params": {"step": 5}, "children": [
        {"name": "digit", "kind": "text", "text": "0"}]},
      {"name": "deco", "kind": "shape", "circle": [0, 0, 3], "fill": "#ffffff"}]})");
  MovieClip panel("Panel");
  auto& counter = panel.child<Counter>("count");
  EXPECT_EQ(counter.step, 5);
  EXPECT_EQ(counter.child<TextField>("digit").text(), "0");
  std::vector<int> entered;
  panel.addFrameScript(2, [&] { entered.push_back(panel.currentFrame()); });
  // Removal by code outranks the timeline: later frame changes must not put the child back,
  // although its data gives it no frame range.
  panel.removeChild(panel.getChildByName("deco"));  // code's choice: the timeline leaves it out
  panel.gotoAndStop(2);
  panel.gotoAndStop(2);  // staying on a frame does not enter it again
  panel.gotoAndStop(3);
  EXPECT_EQ(entered, (std::vector<int>{2}));
  EXPECT_EQ(panel.getChildByName("deco"), nullptr);
}

TEST_F(Clips, ListsTheImagesToLoadAheadAndMakesByClass) {
  engine.clips().addSymbol("Deck", R"({"children": [
      {"name": "a", "symbol": "Card"}, {"name": "b", "symbol": "Card"},
      {"name": "c", "children": [{"name": "back", "kind": "bitmap", "image": "card/back.png"}]}]})");
  // Card is used twice but its image is listed once, and images in inline children count too. The
  // expected order is alphabetical, not that of the children: "c" comes last, yet its image comes
  // first.
  EXPECT_EQ(engine.clips().imagePaths("Deck"), (std::vector<std::string>{"card/back.png", "card/bg.png"}));
  EXPECT_NO_THROW(engine.clips().makeAs<BadgeView>("Badge"));
  // Card names no class, so what is made is not a BadgeView, and the mismatch throws instead of
  // returning null.
  EXPECT_THROW(engine.clips().makeAs<BadgeView>("Card"), ClipError);
}

TEST_F(Clips, BadDataFailsLoudly) {
  EXPECT_THROW(engine.clips().addSymbol("Broken", "{ nope"), ClipError);
  EXPECT_THROW(engine.clips().addSymbol("Kind", R"({"children": [{"name": "a", "kind": "video"}]})"),
               ClipError);
  EXPECT_THROW(MovieClip("NoSuchClip"), ClipError);
  // Malformed JSON and unknown kinds are refused by addSymbol(), but a symbol that contains itself
  // is accepted and fails only when a clip is built from it.
  engine.clips().addSymbol("Loop", R"({"children": [{"name": "me", "symbol": "Loop"}]})");
  EXPECT_THROW(MovieClip("Loop"), ClipError);
}

}  // namespace
}  // namespace rf
