// The card view: what each kind and state of a card shows, and which taps select it.
#include <cmath>

#include "CardsFixture.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/ChestGraphics.h"
#include "screens/Cards/EnragedItem.h"
#include "screens/Cards/FactionItem.h"
#include "screens/Cards/HpMeter.h"
#include "screens/Cards/UnitGraphics.h"
#include "screens/Cards/XpMeter.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

using CardGraphicsTest = CardsFixture;

// One unit per tier and tribe, each with different gear, so that a part reading the wrong field
// shows a wrong frame.
TEST_F(CardGraphicsTest, AUnitFaceShowsTierTribeGearAndWeakness) {
  struct Case {
    double tier;
    std::string type;
    std::uint32_t weapon, armor, deaths;
    int frameFrame, weakFrame;  // weakFrame 0: the marks are hidden
  };
  const Case cases[] = {
      {1, "UNIT1", 0, 0, 0, 1, 0},
      {2, "UNIT2", 3, 1, 1, 2, 1},
      {3, "UNIT3", 2, 3, 5, 3, 3},  // five deaths show the third mark
  };
  for (const auto& c : cases) {
    auto v = view();
    auto u = unit(c.tier, c.type);
    u->weaponLvl = c.weapon;
    u->armorLvl = c.armor;
    u->deadCount = c.deaths;
    v->init(u);
    EXPECT_FALSE(v->blankBg.visible());
    EXPECT_TRUE(v->unitItems.visible());
    // Frames count from 1 as tiers do, so the tier is the frame; the meter's ground follows the
    // same number.
    EXPECT_EQ(v->cardFrame.currentFrame(), c.frameFrame);
    EXPECT_EQ(v->bg.currentLabel(), c.type);
    EXPECT_EQ(v->factionSymbol.currentLabel(), c.type);
    EXPECT_EQ(v->xpMeter.bg.currentFrame(), c.frameFrame);
    // Gear levels start at 0, hence the one added: level 3 shows frame 4. The stars inside the
    // weapon are a clip of their own and must be moved along with it.
    EXPECT_EQ(v->weaponUpgrade.currentFrame(), static_cast<int>(c.weapon) + 1);
    EXPECT_EQ(v->weaponUpgrade.child<MovieClip>("stars").currentFrame(), static_cast<int>(c.weapon) + 1);
    EXPECT_EQ(v->armorUpgrade.currentFrame(), static_cast<int>(c.armor) + 1);
    EXPECT_EQ(v->weaknessItems.visible(), c.weakFrame > 0);
    // The frame is checked just when the marks show; hidden marks may stand on any frame.
    if (c.weakFrame > 0) {
      EXPECT_EQ(v->weaknessItems.currentFrame(), c.weakFrame);
    }
    EXPECT_EQ(v->nameText.text(), "Hrafn");
    // The fixture's sheet holds the first tier's swedish man only.
    EXPECT_EQ(v->viking.portrait() != nullptr, c.type == "UNIT1" && c.tier == 1);
  }
}

TEST_F(CardGraphicsTest, TheProfessionEmblemFollowsTheProfession) {
  auto v = view();
  auto& icon = v->cardFrame.child<MovieClip>("professionIcon");
  v->init(unit(2, "UNIT1", "BERSERKER"));
  EXPECT_TRUE(icon.visible());
  EXPECT_EQ(icon.currentLabel(), "BERSERKER");
  // The same view is filled again, which proves that the emblem of the previous unit is taken away
  // and not left standing.
  v->init(unit(2, "UNIT1"));
  EXPECT_FALSE(icon.visible());
}

TEST_F(CardGraphicsTest, HitPointsAreFullOutsideBattleAndWhatIsLeftInIt) {
  auto u = unit(1);
  auto outside = view();
  // Outside a battle this value must be ignored, and the card shows the maximum instead.
  u->currentHP = 1;  // left over from a lost battle
  outside->init(u);
  const int full = u->maxHP;
  // Above 2, the half used below is at least 1 and less than the whole, so both readings can be
  // told apart.
  ASSERT_GT(full, 2);
  EXPECT_EQ(outside->hpMeter.textValue.text(), std::to_string(full));
  EXPECT_NEAR(outside->hpMeter.meter.width(), HpMeter::kFullWidth, 1e-6);

  u->currentHP = full / 2;
  auto inBattle = view();
  inBattle->init(u, nullptr, true, true);
  EXPECT_EQ(inBattle->hpMeter.textValue.text(), std::to_string(full / 2));
  // The half is cut to a whole number before the division: with 15 points 7 are left, and the bar
  // is 7/15 of its width, not 1/2.
  EXPECT_NEAR(inBattle->hpMeter.meter.width(), double(full / 2) / full * HpMeter::kFullWidth, 1e-6);
  EXPECT_EQ(inBattle->hpMeter.meter.currentLabel(), "OPPONENT");
}

TEST_F(CardGraphicsTest, ADeadUnitInBattleShowsTheBackAndDropsItsLevelUp) {
  auto u = unit(1);
  auto v = view();
  v->init(u);
  u->alive = false;
  // Both marks are set on a dead unit to see that they part ways: the level-up is dropped for
  // good, while the stun is merely hidden and returns with the unit.
  u->levelUp = true;
  u->stunned = 2;
  v->init(u, nullptr, true);
  EXPECT_TRUE(v->blankBg.visible());
  EXPECT_FALSE(v->stunGfx.visible());
  EXPECT_FALSE(u->levelUp);
  EXPECT_EQ(v->overlay(), nullptr);
  u->alive = true;
  v->refreshCard();
  EXPECT_EQ(v->overlay(), nullptr) << "the dropped level-up is not played later";
  EXPECT_TRUE(v->stunGfx.visible());
}

TEST_F(CardGraphicsTest, TheAttackColourTellsItsState) {
  struct Case {
    double tier;
    std::string faction;
    std::uint32_t enraged;
    double chieftain;
    bool weak;
    Rgb color;
  };
  // Faction, rage and a chieftain each suffice for the bonus colour, which has a variant of its
  // own on tier 3. The last row sets all three and weakness too, and weakness wins.
  const Case cases[] = {
      {1, "default", 0, 0, false, CardGraphics::kAttackPlain},
      {1, "good", 0, 0, false, CardGraphics::kAttackBonus},
      {3, "tutorial", 0, 0, false, CardGraphics::kAttackBonusOnGold},
      {2, "neutral", 2, 0, false, CardGraphics::kAttackBonus},
      {3, "neutral", 0, 1, false, CardGraphics::kAttackBonusOnGold},
      {3, "good", 1, 1, true, CardGraphics::kAttackWeak},
  };
  for (const auto& c : cases) {
    auto u = unit(c.tier);
    u->initBattle();
    auto v = view();
    v->init(u, nullptr, true);
    // These are set after init, so the view has not drawn them yet; setFaction below must work the
    // colour out anew.
    u->enraged = c.enraged;
    u->chieftainLevel = c.chieftain;
    if (c.weak) {
      u->deadCount = GAMERULES::UNIT_DEAD_COUNT;
      u->deadTime = TimeManager::getTotalHours();
    }
    v->setFaction(c.faction);
    EXPECT_EQ(v->attackText.textColor(), c.color) << c.faction << " tier " << c.tier;
  }
}

TEST_F(CardGraphicsTest, NeutralPutsTheFlamesOutButKeepsTheRage) {
  auto u = unit(1);
  u->initBattle();
  auto v = view();
  v->init(u, nullptr, true);
  // With the second argument the fast flame burns as well, so the neutral faction has both to put
  // out.
  v->setFaction("good", true);
  EXPECT_TRUE(v->factionSymbol.active());
  EXPECT_TRUE(v->factionSymbol.flameFast.visible());
  u->enraged = 1;
  v->refreshCard();
  EXPECT_TRUE(v->enragedSymbol.isActive);
  ASSERT_NE(v->enragedSymbol.flame(), nullptr);
  v->setFaction("neutral");
  EXPECT_FALSE(v->factionSymbol.active());
  EXPECT_FALSE(v->factionSymbol.flameFast.visible());
  // The bonus colour now rests on the rage alone; once that ends as well, the plain colour
  // returns.
  EXPECT_EQ(v->attackText.textColor(), CardGraphics::kAttackBonus);
  u->enraged = 0;
  v->refreshCard();
  EXPECT_FALSE(v->enragedSymbol.isActive);
  EXPECT_EQ(v->attackText.textColor(), CardGraphics::kAttackPlain);
}

TEST_F(CardGraphicsTest, AUnitWithoutANameIsCalledError) {
  auto u = unit(1);
  u->unitName.clear();
  view()->init(u);
  // The placeholder is written into the unit itself, not just onto the card.
  EXPECT_EQ(u->unitName, "ERROR");
}

TEST_F(CardGraphicsTest, ADelayedRedrawWaitsOnlyForUnits) {
  auto u = unit(1);
  auto v = view();
  v->init(u);
  u->unitName = "Sigrid";
  v->refreshCard("NONE", 0.5);
  // Stops 10 ms short of the delay; the next wait passes it by 10 ms.
  run(490);
  EXPECT_EQ(v->nameText.text(), "Hrafn");
  run(20);
  EXPECT_EQ(v->nameText.text(), "Sigrid");

  auto s = std::make_shared<StrategyCard>();
  s->init("HEAL");
  auto sv = view();
  // Card and type are set by hand instead of through init, so nothing is drawn beforehand and the
  // icon can come from the refresh alone.
  sv->card = s;
  sv->TYPE = s->TYPE;
  sv->refreshCard("NONE", 0.5);
  // No time has passed since the call: for a strategy card the delay of 0.5 s is not kept.
  EXPECT_TRUE(sv->strategyIcon.visible());
  EXPECT_EQ(sv->strategyIcon.currentLabel(), "HEAL");
}

TEST_F(CardGraphicsTest, PendingExperienceIsShownOnceOnTheNextDrawing) {
  auto u = unit(1);
  auto v = view();
  v->init(u);
  u->updateXP = true;
  v->refreshUnitXP(true);
  // The drawing clears the flag, so a later refresh does not play the same gain again.
  EXPECT_FALSE(u->updateXP);
  EXPECT_NE(v->xpMeter.pulse(), nullptr);
  run(1100);
  EXPECT_EQ(v->xpMeter.pulse(), nullptr) << "the pulse fades and goes";
  u->levelUp = true;
  v->refreshCard();
  EXPECT_FALSE(u->levelUp);
  EXPECT_NE(v->overlay(), nullptr);
}

TEST_F(CardGraphicsTest, TheGaugeRunsFromEmptyToFull) {
  struct Case {
    double gain, target;
    int frame;
  };
  // The gauge has 19 frames, and the share of the target is rounded over 18 steps from frame 1. Of
  // 100, 2.7 is 0.486 of a step and stays on frame 1, while 2.8 is 0.504 and moves to frame 2. A
  // gain beyond the target stays on the last frame.
  const Case cases[] = {{0, 100, 1}, {100, 100, 19}, {50, 100, 10}, {250, 100, 19}, {2.7, 100, 1}, {2.8, 100, 2}};
  for (const auto& c : cases) EXPECT_EQ(XpMeter::gaugeFrame(c.gain, c.target), c.frame) << c.gain;
}

TEST_F(CardGraphicsTest, ABoosterCardShowsTheBackUntilDrawnWhole) {
  auto b = booster("HP", 2);
  auto v = view();
  v->init(b);
  EXPECT_TRUE(v->blankBg.visible());
  EXPECT_FALSE(v->boostedCard.visible());
  v->setBoosted(true, b, true);
  EXPECT_FALSE(v->blankBg.visible());
  EXPECT_TRUE(v->boostedCard.visible());
  EXPECT_TRUE(v->boostedCard.blankBg.visible());
  EXPECT_FALSE(v->boostedCard.typeItem.visible());
  // Booster tiers count from 0 but the labels from 1, so tier 2 is named 3; the two clips also
  // spell their labels differently.
  EXPECT_EQ(v->boostedCard.itemType.currentLabel(), "HP3");
  EXPECT_EQ(v->boostedCard.typeItem.currentLabel(), "HP_3");
}

TEST_F(CardGraphicsTest, SelectionWithoutShowMarksOnlyTheFlags) {
  auto u = unit(1);
  auto v = view();
  v->init(u);
  // The second argument keeps the frame hidden, yet both the view and its unit are marked.
  v->setSelected(true, false);
  EXPECT_TRUE(v->isSelected);
  EXPECT_TRUE(u->isSelected);
  EXPECT_FALSE(v->selectedBox.visible());
  v->setSelected(true);
  EXPECT_TRUE(v->selectedBox.visible());
  run(500);
  // The frame pulses: down to half after 500 ms and back to full after 1000.
  EXPECT_NEAR(v->selectedBox.alpha(), 0.5, 1e-9);
  run(500);
  EXPECT_NEAR(v->selectedBox.alpha(), 1, 1e-9);
}

TEST_F(CardGraphicsTest, StrategyTitlesJoinTheirWords) {
  struct Case {
    std::string type, title;
  };
  // Without a language file the keys stand for their texts.
  const Case cases[] = {{"STUN2", "#stun x2"}, {"ENRAGE_ALL", "#enrage #all x3"}, {"SWAP", "#swap"}};
  for (const auto& c : cases) {
    auto s = std::make_shared<StrategyCard>();
    s->init(c.type);
    auto v = view();
    v->card = s;
    // The symbol is set up first and the title after it, with the card put in by hand as init is
    // not called here.
    v->initStrategy();
    v->initStrategyTitle();
    EXPECT_EQ(v->strategyTitle.text(), c.title);
    EXPECT_EQ(v->strategyIcon.currentLabel(), c.type);
  }
}

// ---- Taps.

struct Strip {
  std::shared_ptr<Sprite> content;
  std::shared_ptr<IOSScrollArea> area;
};

TEST_F(CardGraphicsTest, AStripItemTellsATapFromAScroll) {
  struct Step {
    double ms;
    double contentX;  // where the strip's content is moved before the wait
  };
  struct Case {
    const char* what;
    double startX;
    std::vector<Step> held;
    bool selects;
  };
  // What counts is how far the strip has moved since the press, not where it stands, so the strip
  // starting at -500 still selects. The position is looked at on a tick and at the release: 30
  // away for 300 ms is noticed even after coming back, 30 away for the first 100 ms is not.
  // Holding long does not cancel a tap.
  const Case cases[] = {
      {"held still on a strip scrolled 500 left", -500, {{1000, -500}}, true},
      {"dragged 30 and back across a tick", 0, {{200, -30}, {100, -30}, {100, 0}}, false},
      {"dragged 30 and back between ticks", 0, {{100, -30}, {100, 0}, {20, 0}}, true},
      {"left 20 away at the release", 0, {{100, -20}}, false},
      {"held still for 6 s", 0, {{6000, 0}}, true},
  };
  for (const auto& c : cases) {
    auto content = std::make_shared<Sprite>();
    auto area = std::make_shared<IOSScrollArea>();
    engine.stage().addChild(content);
    engine.stage().addChild(area);
    area->setItem(content);
    content->setX(c.startX);
    auto v = std::dynamic_pointer_cast<CardGraphics>(engine.clips().make("CardGraphics"));
    content->addChild(v);
    v->initListItem(area.get());
    auto hits = count(*v, {cardEvents::CardSelected});
    // Press and release carry the same point in each case, so the movement of the content is all
    // that can tell a scroll from a tap.
    v->dispatch(*std::make_unique<MouseEvent>(events::MouseDown, Point{}));
    for (const auto& s : c.held) {
      // The move comes before the wait, so a tick during the wait sees the new position.
      content->setX(s.contentX);
      run(s.ms);
    }
    MouseEvent up{events::MouseUp, Point{}};
    v->dispatch(up);
    EXPECT_EQ(hits->count, c.selects ? 1 : 0) << c.what;
    // Both are taken off the stage again, so the next case starts without them.
    engine.stage().removeChild(content.get());
    engine.stage().removeChild(area.get());
  }
}

TEST_F(CardGraphicsTest, AReleaseCountsOnlyAfterItsOwnPress) {
  auto a = view();
  auto b = view();
  // Set apart, so that x 50 lies on the first view and x 450 on the second.
  b->setX(400);
  a->initMouse();
  b->initMouse();
  auto hitsA = count(*a, {cardEvents::CardSelected});
  auto hitsB = count(*b, {cardEvents::CardSelected});
  tap(50, 50);
  EXPECT_EQ(hitsA->count, 1);
  // Pressed on a, lifted off it; later a press elsewhere lifts over a.
  engine.input().press(50, 50);
  // Lifting outside must also end the first view's press; otherwise the release over it two lines
  // on would complete a tap.
  engine.input().release(700, 50);
  engine.input().press(450, 50);
  engine.input().release(50, 50);
  EXPECT_EQ(hitsA->count, 1) << "a stray release selects nothing";
  EXPECT_EQ(hitsB->count, 0);
  tap(450, 50);
  EXPECT_EQ(hitsB->count, 1);
}

TEST_F(CardGraphicsTest, InstantModeSelectsOnPressAndDisabledViewsIgnoreTaps) {
  auto v = view();
  v->initSelectable();
  auto hits = count(*v, {cardEvents::CardSelected});
  engine.input().press(50, 50);
  // Counted before the release, which must then add nothing: the figure is still 1 at the end.
  EXPECT_EQ(hits->count, 1);
  engine.input().release(50, 50);
  v->disableInteraction();
  tap(50, 50);
  EXPECT_EQ(hits->count, 1);
}

}  // namespace
}  // namespace rf
