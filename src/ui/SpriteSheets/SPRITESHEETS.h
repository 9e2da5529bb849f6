#pragma once
// The frame lists of the sheets that pictures are cut from (viking and captain portraits, the
// mining and album sheets), and the one grid animation (the rolling dice). The frame lists ship
// beside their sheets; start-up reads them once, before the pictures.
#include <functional>
#include <string>
#include <string_view>

namespace rf {

class AssetLoader;

struct SPRITESHEETS {
  static inline std::string vikingsSheetData;
  static inline std::string bossesSheetData;
  static inline std::string miningSheetData;
  static inline std::string albumSheetData;

  // Reads the four frame lists and calls back once, after the last; one that cannot be read is
  // logged and left empty, so its pictures are missing rather than the start held up.
  static void load(AssetLoader& loader, std::function<void()> done);
};

struct ANIMATIONS {
  // The dice roll: five frames of 187 units in a grid, played as "ROLL".
  static constexpr std::string_view diceWhiteSheetData =
      R"({"animations":{"ROLL":[0,4]},"frames":{"width":187,"height":187,"count":5,"regX":0,"regY":0},"images":["dice_white.png"]})";
  static constexpr std::string_view diceWhiteSheet = "dice/dice_white.png";
};

}  // namespace rf
