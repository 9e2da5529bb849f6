#pragma once
// One row of the mining column: a block on the left or on the right, plain stone or holding a
// deposit of gold, invasion points or experience, whose picture grows with the deposit's tier.
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace rf {

class MiningFrame;
class Reward;

class ItemRow : public Sprite {
 public:
  static constexpr double kBlockHeight = 118.8;
  static constexpr double kLeftX = 72.5;
  static constexpr double kRightX = 217.5;

  explicit ItemRow(std::shared_ptr<Reward> reward = nullptr);

  // "left" or "right": the side that holds the block.
  std::string CORRECT;
  std::shared_ptr<Reward> reward;
  std::string bitmapString;
  bool mirrored = false;
  std::shared_ptr<MiningFrame> left;
  std::shared_ptr<MiningFrame> right;

  MiningFrame& block() { return CORRECT == "left" ? *left : *right; }
  // The frame name of a deposit's block: "GOLD", "POINTS" or "XP" and its tier plus one.
  static std::string depositFrame(const Reward& reward);
};

}  // namespace rf
