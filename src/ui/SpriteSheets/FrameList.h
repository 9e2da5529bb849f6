#pragma once
// The two kinds of sprite-sheet description. A frame list names each picture of a sheet and its
// rectangle; a grid description cuts a sheet into equal frames and names ranges of them.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/display/Geometry.h"

namespace rf {

// Finds a picture by key in a frame list: the frame whose file name, without its first ".png"
// and then its first ".jpg", equals the key regardless of case. None for an unknown key or a
// description that is not a frame list.
std::optional<Rect> findFrame(std::string_view description, std::string_view key);

struct GridDescription {
  int frameWidth = 0;
  int frameHeight = 0;
  std::map<std::string, std::pair<int, int>, std::less<>> labels;  // first and last frame, from 0
};

// A grid description, or none when it cannot be read.
std::optional<GridDescription> parseGrid(std::string_view description);

}  // namespace rf
