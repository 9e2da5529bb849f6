#pragma once
// A late game for the measurements: a save folder such as a player far on leaves behind. It is
// made by playing the real game headless and arranging its state the way play would: a high
// level, upgrades and trainings, several hundred cards and a full deck, every tile of the first
// board owned and built up, boards 2 and 3 opened and mostly taken.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/drive/Driver.h"

namespace rf::bench {

struct LateGame {
  int cards = 0;
  int boards = 0;
  int tilesOwned = 0;  // on all three boards
  double level = 0;
  std::uintmax_t saveBytes = 0;
};

// The present (UTC) less `secondsAgo`, as the driver's clock takes it: the late game is played
// an hour before the present, so that the cases' launches are a return after an hour away.
std::string presentClock(int secondsAgo = 0);
inline constexpr int kLastPlayedSecondsAgo = 3600;

// How long before the present the late game is played: an hour, or less when an income event
// came due within the hour (at 04:00, 12:00 and 20:00), so that no launch opens on the income
// window instead of the board and every case measures the same screens at any time of day.
int lastPlayedSecondsAgo();

// The driver's options for a case played on the game in `dataFolder`, `secondsAgo` before the present.
Driver::Options driverOptions(const std::filesystem::path& dataFolder, int secondsAgo = 0);

// Writes the late game into `dataFolder` (made afresh). False with the reason when it cannot.
bool makeLateGame(const std::filesystem::path& dataFolder, LateGame& made, std::string& error);

void describe(const LateGame& game);

// A folder of its own for one case's files, under the system's temporary folder.
std::filesystem::path scratchFolder(const std::string& what);

}  // namespace rf::bench
