// The viking card box: its statistics, the equipment rows and their prices, renaming, and the
// cure shown only for a weak viking.
#include "CardsFixture.h"
#include "model/Cards/CardCollection.h"
#include "model/Player.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/ArmoryBox.h"
#include "screens/Cards/CardBox.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

// Puts one card box over a player with 100 gold and no crystals, and writes the name of each event
// the box or its armory rows send into one list, so the tests can check what was sent and in which
// order. The small language table is loaded before any box is filled, because the statistics tests
// compare finished sentences rather than keys.
struct CardBoxTest : CardsFixture {
  Player player;
  std::shared_ptr<CardBox> box = make<CardBox>("CardBox");
  std::vector<std::string> heard;

  CardBoxTest() {
    LangTool::load(R"(<translations>
      <expr id="#viking_rogue">On a 6, takes [X]% of the gold and dodges at [Y]%</expr>
      <expr id="#damage">damage on a 6</expr><expr id="#class">profession</expr>
      <expr id="#rogue">ROGUE</expr><expr id="#weak">weak</expr><expr id="#attack">attack</expr>
    </translations>)");
    player.cards = std::make_shared<CardCollection>();
    player.gold = 100;
    player.crystals = 0;
    for (auto name : {"EDIT_NAME", "SAVE_NAME", "INVALID_NAME", "RESET_NAME", "ARMORY", "CURE_CARD"}) {
      box->on(name, this, name, [this, name](Event&) { heard.emplace_back(name); });
    }
    for (auto name : {"WEAPON", "ARMOR"}) {
      // The rows' own events go into the same list as the box's, which lets a test see that a row
      // reports before the box does.
      box->armoryBox.on(name, this, name, [this, name](Event&) { heard.emplace_back(name); });
    }
  }
  void press(DisplayObject& o) { o.dispatch(events::MouseDown); }
};

TEST_F(CardBoxTest, StatisticsNameTheProfessionItsBonusAndAWeakAttack) {
  auto rogue = unit(2, "UNIT2", "ROGUE");
  box->init(rogue, &player);
  // The bonus sentence is filled from a template with two placeholders; for this tier 2 rogue the
  // second one becomes 25.
  const auto bonus = box->child<MovieClip>("classBonus").child<TextField>("textValue").text();
  EXPECT_NE(bonus.find("dodges at 25%"), std::string::npos) << bonus;
  // Searching backwards from position 0 can match at the very start or not at all, so this demands
  // that the profession is the first line.
  EXPECT_EQ(box->statsText.text().rfind("Profession: Rogue\n", 0), 0u) << box->statsText.text();
  EXPECT_FALSE(box->cureBtn.visible());
  EXPECT_FALSE(box->cureBtnHelp.visible());
  // Weakness needs both values: the death count at its limit and a death time recent enough, here
  // the present hour.
  rogue->deadCount = GAMERULES::UNIT_DEAD_COUNT;
  rogue->deadTime = TimeManager::getTotalHours();
  box->refresh();
  EXPECT_NE(box->statsText.text().find("(WEAK)"), std::string::npos);
  EXPECT_TRUE(box->cureBtn.visible());
  EXPECT_TRUE(box->cureBtn.child("tint").visible()) << "no crystals: dimmed";
  press(box->cureBtn.child("crystalBtn"));
  EXPECT_EQ(heard.back(), "CURE_CARD") << "dimmed, it still asks";
  EXPECT_EQ(CardBox::statsLines(*unit(), &player).find("Profession"), std::string::npos) << "no profession line";
}

TEST_F(CardBoxTest, AHealthyVikingsBoxIsShorterByTheCureRow) {
  auto viking = unit(1, "UNIT1", "BERSERKER");
  // Bounds are taken in the box's own coordinates, so children at different depths can be
  // compared.
  auto bottom = [&](std::string_view name) { return box->child(name).getBounds(box.get()).bottom(); };
  box->init(viking, &player);
  const double panel = bottom("panel");
  for (auto name : {"nameBtn", "nameBtnText", "currencyItem", "cardGfx", "armoryBox", "statsTextExtra"}) {
    EXPECT_LT(bottom(name), panel) << name << " lies on the panel";
  }
  EXPECT_LT(bottom("shadow"), panel + 20) << "the shadow follows the panel";

  viking->deadCount = GAMERULES::UNIT_DEAD_COUNT;
  viking->deadTime = TimeManager::getTotalHours();
  box->refresh();
  EXPECT_GT(bottom("panel"), box->cureBtn.getBounds(box.get()).bottom()) << "weak: the cure row is on the panel";
  EXPECT_GT(bottom("panel") - panel, 100) << "healthy, the box is shorter by the cure row";
  EXPECT_LT(bottom("currencyItem"), bottom("panel"));
  // A death time of -1 ends the weakness although the death count stays at its limit.
  viking->deadTime = -1;
  box->refresh();
  EXPECT_DOUBLE_EQ(bottom("panel"), panel) << "the same healthy box again";
}

TEST_F(CardBoxTest, EquipmentRowsShowTheirPriceAndBuyOnlyWhatTheGoldPays) {
  // The two prices lie on either side of the shortening: 12000 is written in thousands, 9999 still
  // in full.
  EXPECT_EQ(ArmoryBox::priceText(12000), "12k");
  EXPECT_EQ(ArmoryBox::priceText(9999), "9999");
  auto viking = unit(1);
  viking->weaponLvl = 3;
  box->init(viking, &player);
  auto& armory = box->armoryBox;
  EXPECT_FALSE(armory.atkItem.btn.visible()) << "the weapon is at its best";
  EXPECT_FALSE(armory.atkItem.isEnabled);
  const std::uint32_t price = GAMERULES::getUnitArmoryCost(*viking, "armor");
  // One coin short is the nearest failing case; the same press with exactly the price must then
  // buy and leave 0 gold.
  player.gold = price - 1;
  box->refresh();
  press(armory.armorItem.btn);
  EXPECT_EQ(viking->armorLvl, 0u) << "a dimmed row does nothing";
  EXPECT_TRUE(heard.empty());
  player.gold = price;
  box->refresh();
  press(armory.armorItem.btn);
  EXPECT_EQ(viking->armorLvl, 1u);
  EXPECT_EQ(player.gold, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"ARMOR", "ARMORY"}));
  // Frame 1 stands for level 0, so the first upgrade shows frame 2.
  EXPECT_EQ(armory.armorItem.armorItem.currentFrame(), 2);
}

TEST_F(CardBoxTest, RenamingKeepsTheOldNameUnlessANewOneIsAccepted) {
  auto viking = unit(1);
  viking->unitName = "Hrafn";
  box->init(viking, &player);
  struct Case {
    std::string typed, name, event;
  };
  // The cases share one viking and run in order: the two refused names must leave "Hrafn" in place
  // before the third replaces it.
  for (const auto& c : {Case{"", "Hrafn", "RESET_NAME"}, Case{"xxbitchxx", "Hrafn", "INVALID_NAME"},
                        Case{"Sigrún", "Sigrún", "SAVE_NAME"}}) {
    // The same button opens the editing and, pressed again after the typing, closes it and decides
    // about the name.
    press(box->nameBtn);
    EXPECT_EQ(box->editMode, "EDIT");
    box->nameField().setText(c.typed);
    press(box->nameBtn);
    EXPECT_EQ(box->editMode, "DEFAULT");
    EXPECT_EQ(viking->unitName, c.name);
    EXPECT_EQ(box->nameField().text(), c.name);
    EXPECT_EQ(heard.back(), c.event);
  }
  // Typed without the rename button, a name is never stored; a long one is cut by characters.
  box->nameField().setText("Þórgunnaþórr");
  box->nameField().dispatch(events::FocusOut);
  // Nine characters remain of twelve. They take 12 bytes in UTF-8, since three of them need two
  // bytes each; a cut at nine bytes would have ended at "Þórgunn".
  EXPECT_EQ(box->nameField().text(), "Þórgunnaþ");
  EXPECT_EQ(viking->unitName, "Sigrún");
}

}  // namespace
}  // namespace rf
