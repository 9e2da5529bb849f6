/*
 * Builds one row of the column: it picks the picture, the side that holds the block and the
 * mirroring, then makes a block for each side and shows the one named by CORRECT. The side is
 * drawn from the rules generator and the looks from the cosmetic one, so changes to the looks do
 * not shift the rules draws.
 */
#include "screens/MiniGame2/ItemRow.h"

#include <cmath>

#include "model/Kinds.h"
#include "model/ModelServices.h"
#include "model/Reward.h"
#include "screens/MiniGame2/MiningFrame.h"

namespace rf {
namespace {

constexpr int kPlainVariants = 2;

bool coin() { return ModelServices::rules().next() < 0.5; }

}  // namespace

std::string ItemRow::depositFrame(const Reward& r) {
  // A type other than AP or XP gets the gold picture; tier 0 gold gives "GOLD1".
  const char* kind = r.TYPE == kind::AP ? "POINTS" : r.TYPE == kind::XP ? "XP" : "GOLD";
  return kind + std::to_string(r.REWARD_TIER + 1);
}

ItemRow::ItemRow(std::shared_ptr<Reward> deposit) : reward(std::move(deposit)) {
  if (reward) {
    bitmapString = depositFrame(*reward);
  } else {
    // A draw of 0.3 gives variant 1 and 0.7 gives variant 2.
    const int variant = 1 + static_cast<int>(std::floor(ModelServices::cosmetic().next() * kPlainVariants));
    bitmapString = "DEFAULT" + std::to_string(variant);
  }
  CORRECT = coin() ? "right" : "left";
  // Experience crystals stand upright; the other blocks may face either way.
  mirrored = bitmapString.rfind("XP", 0) != 0 && ModelServices::cosmetic().next() < 0.5;
  left = std::make_shared<MiningFrame>(bitmapString, mirrored);
  right = std::make_shared<MiningFrame>(bitmapString, mirrored);
  left->setName("left");
  right->setName("right");
  left->setX(kLeftX);
  right->setX(kRightX);
  left->setY(kBlockHeight / 2);
  right->setY(kBlockHeight / 2);
  left->setVisible(CORRECT == "left");
  right->setVisible(CORRECT == "right");
  addChild(left);
  addChild(right);
}

}  // namespace rf
