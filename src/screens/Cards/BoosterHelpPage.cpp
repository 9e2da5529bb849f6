/*
 * A page filler is registered with GameInfo under "BOOSTER"; it builds two throwaway cards and
 * draws them in the page's existing views, with no player behind them.
 */
#include "screens/Cards/BoosterHelpPage.h"

#include <cmath>
#include <memory>

#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/ModelServices.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardGraphics.h"
#include "ui/popups/GameInfo.h"

namespace rf {
namespace {

constexpr double kSampleEffectTier = 1;

void fillBoosterPage(MovieClip& items) {
  auto booster = std::make_shared<BoosterCard>();
  booster->TYPE = "BOOSTER";
  booster->effectTier = kSampleEffectTier;
  booster->effectType = "ATK";
  auto& boosterView = items.child<BoosterGraphics>("cardBooster");
  boosterView.init(booster, nullptr);
  // BoosterGraphics starts with its whole-card look hidden and its marker shown, so both are
  // switched here.
  boosterView.blankBg.setVisible(true);
  boosterView.typeItem.setVisible(false);
  // Only a picture: its tribe is a cosmetic draw.
  const auto& tribes = GAMERULES::MOB_TYPES;
  // With four tribes a draw of 0.6 gives 2.4 and so index 2. The min below keeps a draw of 1
  // inside the list, which must not be empty.
  const auto pick = static_cast<std::size_t>(std::floor(ModelServices::cosmetic().next() * double(tribes.size())));
  auto unit = GAMERULES::getUnit(tribes[std::min(pick, tribes.size() - 1)], 1);
  unit->profession = "Z_DEFAULT";
  unit->originalTribe = "ALL";
  GAMERULES::initGender(*unit);
  items.child<CardGraphics>("cardGraphics").init(unit);
}

}  // namespace

void installBoosterHelpPage() { GameInfo::setPageFiller("BOOSTER", &fillBoosterPage); }

}  // namespace rf
