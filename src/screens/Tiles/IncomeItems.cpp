/*
 * Fills the income block from the first case that fits the tile. init hides the block, leaves it
 * hidden for a hazard or a tile not yet fully scouted, and otherwise goes to the case's frame and
 * writes its fields. The ally line is filled after the cases, whichever of them applied, and the
 * event about further cards is sent last.
 */
#include "screens/Tiles/IncomeItems.h"

#include <array>
#include <string>

#include "core/Numbers.h"
#include "engine/text/TextField.h"
#include "model/Kinds.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"
#include "model/board/BoardReach.h"
#include "screens/GameScreens/IncomeCards.h"
#include "ui/lang/LangTool.h"
#include "ui/util/NumberManager.h"

namespace rf {

namespace {

constexpr std::size_t kAllObjectives = 3;
constexpr double kPercent = 100;

// The booster kind 1 to 5 of a runestone type, or 0.
int boosterKind(const std::string& type) {
  // Seven letters and one digit: "BOOSTER3" gives 3, while "BOOSTER7" fails the range and
  // "BOOSTER12" the length, and both give 0.
  if (type.size() != 8 || type.rfind("BOOSTER", 0) != 0) return 0;
  const int kind = type[7] - '0';
  return kind >= 1 && kind <= 5 ? kind : 0;
}

// Ordered by kind, with kind 1 at index 0; the effects are fractions, turned into percent for
// display.
constexpr std::array<double, 5> kBoosterEffects = {GAMERULES::BOOSTER1_EFFECT, GAMERULES::BOOSTER2_EFFECT,
                                                   GAMERULES::BOOSTER3_EFFECT, GAMERULES::BOOSTER4_EFFECT,
                                                   GAMERULES::BOOSTER5_EFFECT};

std::string whole(double v) { return NumberManager::applyDecimals(v); }

}  // namespace

IncomeItems::IncomeItems()
    : allyText(child<TextField>("allyText")),
      boosterItems(child<MovieClip>("boosterItems")),
      cards(child<IncomeCards>("cards")),
      lang_effect(child<TextField>("lang_effect")),
      lang_income(child<TextField>("lang_income")),
      textValue1(child<TextField>("textValue1")),
      textValue2(child<TextField>("textValue2")) {
  stop();
  boosterItems.stop();
  setVisible(false);
}

void IncomeItems::init(const Tile& tile, const Player* player) {
  setVisible(false);
  if (tile.scoutingPoints < GAMERULES::SCOUTING_DURATION || BoardReach::isHazard(tile)) return;
  setVisible(true);
  bool moreIncome = false;
  // NOLINTBEGIN(bugprone-branch-clone): the first matching case wins, in the rules' order
  if (tile.TYPE == "BASE") {
    gotoAndStop("BASE");
    cards.init(tile, player);
    // Halved first and rounded after, so a board value of 25 shows as 13.
    textValue2.setText(whole(roundHalfUp(GAMERULES::getBoardResource_value(tile.getTier(), player) / 2)));
  } else if (kind::isTribe(tile.TYPE) && tile.cancelled) {
    // This case has to stand before the plain tribe case, which would match a cancelled tile too.
    gotoAndStop("RESOURCE");
    textValue1.setText(whole(GAMERULES::getTileResourceReward(tile, player)));
  } else if (kind::isTribe(tile.TYPE)) {
    gotoAndStop("UNIT");
    cards.init(tile, player);
    // numCards is read after cards.init has run for this tile; the event itself waits until the
    // block is complete.
    moreIncome = cards.numCards > 1;
  } else if (tile.TYPE == "RESOURCE") {
    gotoAndStop("RESOURCE");
    textValue1.setText(whole(GAMERULES::getTileResourceReward(tile, player)));
  } else if (const int kind = boosterKind(tile.TYPE)) {
    gotoAndStop("BOOSTER");
    textValue1.setText(whole(GAMERULES::getTileXP(tile, player)));
    boosterItems.gotoAndStop(kind);
    double effect = kBoosterEffects[static_cast<std::size_t>(kind - 1)];
    // With fewer than three objectives the effect counts half: 0.25 would become 0.125, shown as
    // "+13%" after rounding 12.5 up.
    if (tile.objectives.size() < kAllObjectives) effect /= 2;
    std::string shown = "+";
    shown += whole(roundHalfUp(effect * kPercent));
    shown += "%";
    textValue2.setText(shown);
    LangTool::translate("#rune_effect", lang_effect);
  } else {
    // Whatever fits no case above lands here, including a booster type whose kind came out as 0.
    gotoAndStop("XP");
    textValue1.setText(whole(GAMERULES::getTileXP(tile, player)));
  }
  // NOLINTEND(bugprone-branch-clone)
  allyText.setVisible(tile.friendObject != nullptr);
  if (tile.friendObject) {
    std::string shown = LangTool::translateQuick("#ally_bonus");
    shown += ": ";
    shown += whole(GAMERULES::getAllyResourceBonus(tile));
    shown += "%";
    allyText.setText(shown);
  }
  // Sent last, so that a listener finds the texts and cards already set.
  if (moreIncome) dispatch(kMoreIncome, true);
}

}  // namespace rf
