#pragma once
// Card views for the faces of a spinning reel: vikings drawn for the player (with or without
// their attack) and boosters drawn whole.
#include <memory>
#include <vector>

#include "model/rules/ReelRules.h"

namespace rf {

class CardGraphics;
class Player;

std::vector<std::shared_ptr<CardGraphics>> reelViews(const std::vector<ReelFace>& faces, const Player* player);

}  // namespace rf
