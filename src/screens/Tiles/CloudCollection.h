#pragma once
// The clouds drifting over the world board: made once for the run and carried by whichever board
// view is shown, above its tiles. Four clouds lie anywhere over the board from the start; new
// ones come in from the right every one to ten seconds and leave on the left. While the app is
// in the background the layer pauses and hides. It takes no input.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class Cloud;
class RandomSource;

class CloudCollection : public MovieClip {
 public:
  // Clouds start within the board's width and height, measured from its top left tile.
  static constexpr int kAreaWidth = 3761;
  static constexpr int kAreaHeight = 3116;
  static constexpr double kSpawnX = 3762;
  static constexpr int kStartClouds = 4;
  static constexpr double kPauseDelaySeconds = 0.5;
  static constexpr double kScaleBase = 0.7;
  static constexpr int kScaleSteps = 5;
  static constexpr double kScaleStep = 0.1;
  static constexpr double kScaleFactor = 1.4;

  CloudCollection();

  // A new cloud: at a random place over the board with an index, else at the right edge.
  void spawnCloud(int index = -1);
  void beginSpawn();
  void pauseMove();
  void resumeMove();

  bool isSpawning = false;
  std::uint32_t spawnRate = 10;
  std::vector<std::shared_ptr<Cloud>> clouds;

 private:
  void scheduleSpawn();
  void removeCloud(Cloud* cloud);
  static int wholeUpTo(int last);

  std::shared_ptr<Cloud> leaving_;
};

}  // namespace rf
