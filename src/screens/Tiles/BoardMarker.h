#pragma once
// The markers a board layout lays over its tile views: a type marker names the tile's building
// (or a random draw of one), a difficulty marker its difficulty. They are never drawn; the board
// view reads them once while it makes the board's records, then drops them.
#include <string>

#include "engine/clips/MovieClip.h"

namespace rf {

class BoardMarker : public MovieClip {
 public:
  explicit BoardMarker(std::string type);
  void configure() override;

  std::string NAME;
  const std::string TYPE;
};

class TileType : public BoardMarker {
 public:
  TileType();
};

class Difficulty : public BoardMarker {
 public:
  Difficulty();
};

}  // namespace rf
