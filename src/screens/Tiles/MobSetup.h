#pragma once
// The badge of a tile's guarding factions: the three tribes of its defenders' line-up, in text
// order, and the colour of its difficulty. The battle preparation's enemy preview shows it too.
#include <array>
#include <string>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class MobSetup : public MovieClip {
 public:
  MobSetup();
  // difficulty 1 "easy", 2 "medium", 3 "hard", anything else "expert".
  void init(std::vector<std::string> tribes, double difficulty);

  MovieClip& factionDifficulty;
  std::array<MovieClip*, 3> items;
};

}  // namespace rf
