/*
 * Shows how far a ladder has been climbed and turns a press into an event for the owner. update()
 * copies the ladder state and sets each portrait's look from it; challenge() later judges a press
 * against that same copy, so update() has to run again whenever the count changes.
 */
#include "screens/Empire/CaptainScreen.h"

#include "engine/display/DisplayEvents.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Empire/CaptainPortrait.h"
#include "ui/Buttons/CostButton.h"
#include "ui/Buttons/Toggles.h"
#include "ui/popups/PopupKit.h"

namespace rf {

CaptainScreen::CaptainScreen() : recommendedBox(child<MovieClip>("recommendedBox")) {
  popup::label(*this, "titleText", "#chieftains");
  popup::label(recommendedBox, "textValue", "#recommended_header");
  for (std::uint32_t i = 0; i < kSteps; ++i) {
    auto& portrait = captain(i);
    portrait.ID = i;
    portrait.on(events::MouseDown, this, "challenge", [this, &portrait](Event&) { challenge(portrait); });
  }
}

CaptainPortrait& CaptainScreen::captain(std::uint32_t step) {
  return child<CaptainPortrait>("captain" + std::to_string(step));
}

bool CaptainScreen::recommended() const {
  const auto* tick = dynamic_cast<const ButtonRecommended*>(recommendedBox.getChildByName("button"));
  // A tick that is missing or of another class counts as not set.
  return tick && tick->isSelected;
}

void CaptainScreen::update(const Ladder& ladder, std::shared_ptr<Player> owner) {
  unitType = ladder.unitType;
  boardID = ladder.boardID;
  numDefeated = ladder.numDefeated;
  player = std::move(owner);
  const bool canPay = player && player->ap >= GAMERULES::AP_INVADE_COST;
  for (std::uint32_t i = 0; i < kSteps; ++i) {
    auto& portrait = captain(i);
    portrait.invadeBtn.setVisible(false);
    portrait.checkmark.setVisible(false);
    portrait.selectedBox.setVisible(false);
    portrait.init(unitType, i + 1, boardID);
    // With 2 beaten, portraits 0 and 1 get the checkmark, 2 the invade button, and 3 and 4 the
    // blank look and the lock. With 5 beaten all have the checkmark, and without a count all are
    // locked.
    portrait.blankBg.setVisible(!numDefeated || i > *numDefeated);
    portrait.lockPlate.setVisible(!numDefeated || i > *numDefeated);
    portrait.invadeBtn.setVisible(numDefeated && i == *numDefeated);
    portrait.checkmark.setVisible(numDefeated && i < *numDefeated);
    if (canPay) {
      portrait.invadeBtn.enable();
    } else {
      portrait.invadeBtn.disable();
    }
  }
}

void CaptainScreen::challenge(CaptainPortrait& portrait) {
  if (!numDefeated || portrait.ID != *numDefeated || !player) return;
  // The points are read again at the press, since the shared player may have gained or spent some
  // after update() set the buttons.
  if (player->ap < GAMERULES::AP_INVADE_COST) {
    dispatch(kMoreAp);
    return;
  }
  selectedCaptain = portrait.ID;
  dispatch(kFightCaptain);
}

}  // namespace rf
