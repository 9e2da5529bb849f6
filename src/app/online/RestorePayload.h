#pragma once
// The empire an account restore brings, read and checked whole before anything of the game
// changes: an identity that is a player id, finite values in their bounds, rows with their
// identities, known tribes, tiers, professions, effects, tile types and album counters. A
// payload that fails the check is refused as a whole.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FormEncoding.h"

namespace rf {

class UnitCard;
class BoosterCard;
class FriendObject;
class RaidObject;
class Tile;

struct RestorePayload {
  std::string guid, name, avatar;
  std::map<std::string, double> values;          // by restore field ("vXP", "vC", ...)
  std::map<std::string, double> captains;        // "1_UNIT2" -> beaten
  std::uint32_t boards = 1, avatars = 0, restores = 0;
  double gameTime = 0;
  bool hasGameTime = false;
  struct Unit {
    std::shared_ptr<UnitCard> card;
    bool inDeck = false;
  };
  std::vector<Unit> units;
  std::vector<std::shared_ptr<BoosterCard>> boosters;
  std::map<std::string, std::uint32_t> album;
  std::vector<std::shared_ptr<FriendObject>> allies;
  std::vector<std::shared_ptr<RaidObject>> raids;
  std::vector<std::shared_ptr<Tile>> tiles;  // with BOARD_ID, ID, unitSetup and DIFFICULTY
  std::optional<bool> resultsPublic, empirePublic, social, purchased;
};

// The payload, or none when it fails the check.
std::optional<RestorePayload> readRestore(const FormFields& reply);

}  // namespace rf
