#pragma once
// The mining column: seven rows, the lowest first. In practice a break slides the column down one
// row; in a scored game the first break starts a fall that quickens every four rows and ends the
// game when the lowest row passes the line. The fall is paced by the clock, not by frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace rf {

class ItemRow;
class Reward;

namespace miningEvents {
inline constexpr std::string_view GameStarted = "GAME_STARTED";
inline constexpr std::string_view GameOver = "GAME_OVER";
}  // namespace miningEvents

class ItemCollection : public Sprite {
 public:
  static constexpr int kRows = 7;
  static constexpr double kPitch = 128.7;
  static constexpr double kStartX = 495;
  static constexpr double kStartY = 574.2;
  static constexpr double kLossLine = 145.2;
  static constexpr double kDefaultSpeed = 23.1;
  static constexpr double kStartIncrease = 0.87;
  static constexpr double kIncreaseStep = 0.017;
  static constexpr double kIncreaseCap = 0.96;
  static constexpr double kStepUnits = 4;
  static constexpr double kCatchUpFactor = 4;
  static constexpr double kCatchUpLine = -520;
  static constexpr int kRowsPerLevel = 4;
  static constexpr std::uint32_t kLevelsPerIncrease = 3;
  static constexpr double kSlideSeconds = 0.2;
  static constexpr double kShatterSeconds = 0.3;
  static constexpr double kShatterDepositDelay = 1;

  ItemCollection();
  ~ItemCollection() override;

  // A new game: seven fresh rows, the pace of a first row, nothing pending.
  void reset(bool practice);
  void addRow();
  // A deposit found now is placed in the next new row.
  void setDeposit(std::shared_ptr<Reward> reward) { pending_ = std::move(reward); }
  ItemRow& currentRow() { return *rows.front(); }
  // Breaks the lowest row; in a scored game the first break starts the fall.
  void removeCurrent();
  void stopFall();
  // One frame of the fall, `ms` after the last.
  void fall(double ms);

  std::vector<std::shared_ptr<ItemRow>> rows;
  int rowCount = 0;
  double speed = kDefaultSpeed;
  double speedIncrease = kStartIncrease;
  std::uint32_t level = 0;
  double extraDistance = 0;
  bool isPractice = true;
  bool falling = false;
  bool over = false;

 private:
  void speedUp();
  void slide();
  void shatter(ItemRow& row);
  void startFall();
  void onFrame();

  std::shared_ptr<Reward> pending_;
  std::shared_ptr<Sprite> shatters_;
  double lastFrame_ = 0;
  double accumulated_ = 0;
};

}  // namespace rf
