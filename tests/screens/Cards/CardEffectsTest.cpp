// The card view's timed effects: event labels one after another, death, the spin reel, glows.
#include "CardsFixture.h"
#include "screens/Cards/CardGlow.h"
#include "ui/Animations/Animator.h"

namespace rf {
namespace {

// Replaces the label maker with one that records type, text and clock time and hands back an empty
// sprite, so a test can read when each label appeared without drawing it. An entry looks like
// "DAMAGE:5@0" for a label made at time 0.
struct CardEffectsTest : CardsFixture {
  CardEffectsTest() {
    CardGraphics::eventLabelMaker() = [this](std::string_view text, std::string_view type) {
      shown.push_back(std::string(type) + ":" + std::string(text) + "@" + std::to_string(int(clock.nowMs())));
      return std::make_shared<Sprite>();
    };
  }
  // The maker is shared beyond this fixture and its lambda holds this fixture's address, so it
  // must be cleared before the object goes.
  ~CardEffectsTest() override { CardGraphics::eventLabelMaker() = nullptr; }
  std::vector<std::string> shown;
};

TEST_F(CardEffectsTest, EventsShowOneASecond) {
  auto v = view();
  v->init(unit(1));
  const double t0 = clock.nowMs();
  v->addEvent("5", "DAMAGE");
  v->addEvent("3", "HEAL");
  v->addEvent("", "SWAP");
  const auto at = [&](int ms) { return std::to_string(int(t0) + ms); };
  // Three events were added at the same moment, yet one label exists: the first is shown at once
  // and the others wait their turn.
  EXPECT_EQ(shown, (std::vector<std::string>{"DAMAGE:5@" + at(0)}));
  EXPECT_EQ(v->animator.type, "DAMAGE");
  EXPECT_EQ(v->animator.mask(), nullptr);
  run(1000);
  EXPECT_EQ(v->animator.type, "HEAL");
  EXPECT_NE(v->animator.mask(), nullptr) << "a heal stays inside the portrait";
  run(1000);
  EXPECT_EQ(shown.back(), "SWAP:@" + at(2000));
  run(1000);
  // The last label also holds its full second, so the queue is idle at 3000 ms and not already at
  // 2000.
  EXPECT_FALSE(v->eventsBusy());
}

TEST_F(CardEffectsTest, DeathDropsQueuedLabelsAndTheNextLoneOne) {
  auto v = view();
  v->init(unit(1));
  v->addEvent("1", "DAMAGE");
  // The first label is already on show, so this one is still queued when the death clears the
  // queue.
  v->addEvent("2", "DAMAGE");
  v->animateDeath();
  EXPECT_FALSE(v->blankBg.visible());
  ASSERT_NE(v->overlay(), nullptr);
  v->addEvent("lost", "DEFAULT");  // taken by the advance still pending
  run(1000);
  // Neither the queued "2" nor "lost" was ever made into a label; the count is still that of the
  // first one.
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_FALSE(v->eventsBusy());
  // With no advance pending any more, a new event is shown at once again.
  v->addEvent("kept", "DEFAULT");
  EXPECT_EQ(shown.size(), 2u);
  run(2000);
  EXPECT_EQ(v->overlay(), nullptr) << "the death clip ends and takes its overlay";
  EXPECT_TRUE(v->blankBg.visible());
}

TEST_F(CardEffectsTest, ATapStopsTheReelAtOnceAndTheGlowStillComes) {
  // A draw of 0.95 gives 2.9 and not 2.95, so the run time is more than a plain sum of 2 and the
  // draw.
  cosmetic.set({0.95});  // run time 2.9 s
  auto v = view();
  v->init(unit(2, "UNIT1", "BERSERKER"));
  std::vector<std::shared_ptr<CardGraphics>> faces;
  for (int i = 0; i < 4; ++i) {
    auto f = std::dynamic_pointer_cast<CardGraphics>(engine.clips().make("CardGraphics"));
    f->init(unit(1));
    faces.push_back(f);
  }
  v->initSpin(faces);
  v->spinCards();
  EXPECT_TRUE(v->spinning());
  EXPECT_NEAR(v->spinRunTime(), 2.9, 1e-9);
  // With four faces in the reel, index 3 is the topmost child. The pointer is kept for comparison,
  // as a turn puts another face there.
  auto* top = v->reel()->getChildAt(3);
  run(140);
  EXPECT_NE(v->reel()->getChildAt(3), top) << "the reel turns every 0.135 s";
  run(860);
  v->stopSpinning();
  EXPECT_FALSE(v->spinning());
  EXPECT_EQ(v->reel(), nullptr);
  EXPECT_FALSE(v->spinningSymbol.visible());
  // Stopping takes the reel away at once but does not make the glow; that follows by itself within
  // the next 1.7 s.
  EXPECT_EQ(v->glow(), nullptr);
  run(1700);
  ASSERT_NE(v->glow(), nullptr);
  EXPECT_TRUE(v->glow()->visible());
  // After a spin a berserker gets the colour shared by the professions, not one of his own.
  EXPECT_EQ(v->glow()->tintColor(), CardGlow::colorOf("PROFESSION"));
}

TEST_F(CardEffectsTest, AReelLeftAloneStopsWithinItsRunTime) {
  for (double draw : {0.0, 0.5}) {
    cosmetic.set({draw});
    auto v = view();
    v->init(unit(1));
    auto f = std::dynamic_pointer_cast<CardGraphics>(engine.clips().make("CardGraphics"));
    v->initSpin({f});
    v->spinCards();
    const double runTime = v->spinRunTime();
    EXPECT_EQ(runTime, draw == 0 ? 2.0 : 2.5);
    // The two waits bracket the end: 10 ms before it the reel still turns, 10 ms after it has
    // stopped.
    run(runTime * 1000 - 10);
    EXPECT_TRUE(v->spinning());
    run(20);
    EXPECT_FALSE(v->spinning());
    v->stopSpinning();  // not spinning: nothing happens
    EXPECT_FALSE(v->spinning());
  }
}

TEST_F(CardEffectsTest, GlowKindsFollowBoosterRarityAndProfession) {
  struct Case {
    const char* what;
    std::function<void(UnitCard&)> arrange;
    Rgb color;
  };
  // Each row arranges one reason for a colour. The second has both rarity and a profession, and
  // shows that rarity wins.
  const Case cases[] = {
      {"boosted", [](UnitCard& u) { u.boosterCard = booster("ATK", 2, u.GUID); }, 0xCC3636},
      {"rare with a profession", [](UnitCard& u) { u.isRare = true, u.profession = "SHAMAN"; }, 0xCC38CA},
      {"profession", [](UnitCard& u) { u.profession = "ROGUE"; }, 0xCCBA38},
      {"plain", [](UnitCard&) {}, 0x36CC44},
  };
  for (const auto& c : cases) {
    auto u = unit(1);
    c.arrange(*u);
    auto v = view();
    v->init(u);
    v->initGlow();
    ASSERT_NE(v->glow(), nullptr);
    EXPECT_EQ(v->glow()->tintColor(), c.color) << c.what;
  }
  auto v = view();
  v->init(unit(1, "UNIT1", "SHAMAN"));
  // Unlike the glow above, this one takes the colour of the profession itself and does not stay.
  v->initProfessionGlow();
  EXPECT_EQ(v->glow()->tintColor(), CardGlow::colorOf("SHAMAN"));
  run(900);
  EXPECT_NEAR(v->glow()->alpha(), 0, 1e-9) << "a profession glow flashes and fades";
}

}  // namespace
}  // namespace rf
