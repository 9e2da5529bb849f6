// The end of a battle: the survivors' XP display after the document class added the victory
// XP, the loot roll, and "VICTORY".
#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/battle/BattleEngine.h"
#include "model/battle/BattleNames.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

constexpr double XP_ENTRY_GAP = 0.25;
constexpr double END_AFTER_LEVEL = 1.5;  // a level-up before the last entry still plays
constexpr double END_AFTER_XP = 0.75;

}  // namespace

void BattleEngine::startXpDisplay() {
  stage_ = Stage::ShowingXp;
  xpEntries_.clear();
  xpLevel_.clear();
  for (int i = 0; i < COLUMNS; ++i) {
    const auto& c = activeCardsPlayer[static_cast<std::size_t>(i)];
    if (!c) continue;
    if (!c->alive) {
      c->levelUp = false;
      c->updateXP = false;
    } else if (c->levelUp || c->updateXP) {
      xpEntries_.push_back(i);
      xpLevel_.push_back(c->levelUp);
    }
  }
  // With every survivor at its XP cap nothing animates; the display still ends.
  if (xpEntries_.empty()) {
    schedule(END_AFTER_XP, BattleAction::EndReady);
    return;
  }
  for (std::size_t k = 0; k < xpEntries_.size(); ++k) {
    schedule(XP_ENTRY_GAP * static_cast<double>(k), BattleAction::XpEntry, Side::Player, xpEntries_[k],
             k + 1 == xpEntries_.size());
  }
}

void BattleEngine::xpEntry(int column, bool last) {
  redraw(Side::Player, column);
  if (!last) return;
  bool levelBefore = false;
  for (std::size_t k = 0; k + 1 < xpLevel_.size(); ++k) levelBefore = levelBefore || xpLevel_[k];
  schedule(levelBefore ? END_AFTER_LEVEL : END_AFTER_XP, BattleAction::EndReady);
}

void BattleEngine::endReady() {
  for (const auto& booster : lootedCards) {
    if (GAMERULES::perMilleDraw() < GAMERULES::BATTLE_LOOT_CHANCE) reward.CARDS.push_back(booster);
  }
  stage_ = Stage::Won;
  event(battle::VICTORY);
}

}  // namespace rf
