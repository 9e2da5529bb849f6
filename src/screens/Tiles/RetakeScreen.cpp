/*
 * Prices the return of a lost tile from its tier and offers gold or battle. `init` stores the
 * records, sets `cost` and locks the gold button when the player cannot pay; presses only dispatch
 * events, and no gold is taken here.
 */
#include "screens/Tiles/RetakeScreen.h"

#include <string>

#include "core/Numbers.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "model/Player.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {

namespace {

constexpr double kThousand = 1000;
// Prices up to and including this one are written in full.
constexpr double kShortFrom = 9999;

}  // namespace

RetakeScreen::RetakeScreen()
    : headerText(child<TextField>("headerText")),
      retakeText(child<TextField>("retakeText")),
      goldBtn(child<MovieClip>("goldBtn")),
      invadeBtn(child<MovieClip>("invadeBtn")),
      closeBtn(child("closeBtn")),
      spinBtn(child<MovieClip>("spinBtn")),
      spinReel(child("spinReel")) {
  stop();
  spinBtn.setVisible(false);
  spinReel.setVisible(false);
  LangTool::translate("#retake_tile", headerText);
  LangTool::translate("#retake_text", retakeText);
  goldBtn.on(events::MouseDown, this, "gold", [this](Event&) { dispatch(kPayGold); });
  invadeBtn.on(events::MouseDown, this, "invade", [this](Event&) { doInvade(); });
}

// Tier 1 pays the base price; each tier above it multiplies once more by the increase, so tier 3
// does so twice. The resource value is rounded before the multiplying and the price once at the
// end.
double RetakeScreen::priceOf(double tier) {
  double price = roundHalfUp(GAMERULES::getBoardResource_value(tier)) * GAMERULES::RETAKE_COST;
  for (double t = 1; t < tier; ++t) price *= GAMERULES::RETAKE_COST_TIER_INCREASE;
  return roundHalfUp(price);
}

// 9999 gives "9999g", while 12345 is rounded to thousands and gives "12k g".
std::string RetakeScreen::priceText(double price) {
  if (price > kShortFrom) return std::to_string(toU32(roundHalfUp(price / kThousand))) + "k g";
  return std::to_string(toU32(price)) + "g";
}

void RetakeScreen::init(std::shared_ptr<Tile> record, std::shared_ptr<Player> owner) {
  tile = std::move(record);
  player_ = std::move(owner);
  cost = priceOf(tile->getTier());
  goldBtn.child<TextField>("textValue").setText(priceText(cost));
  // Gold equal to the cost is enough.
  const bool affordable = player_->gold >= cost;
  goldBtn.setMouseEnabled(affordable);
  goldBtn.child("tint").setVisible(!affordable);
  popup::label(invadeBtn, "textValue", "#invade");
  popup::fadeIn(*this, kFadeSeconds);
}

void RetakeScreen::doInvade() {
  dispatch(player_ && player_->ap >= GAMERULES::AP_INVADE_COST ? kInvade : kMoreAp);
}

}  // namespace rf
