#pragma once
// Raids on the document class: the raid button's refusals, the paid start of a raid and what
// the game server's acceptance begins, the raids other players made on the player (each may
// take one tile, at most four a reply) and the rewards the server grants with its poll.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/FormEncoding.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class RaidObject;
class DisplayObject;
class Tile;

class MainRaid : public Lifetime {
 public:
  static constexpr std::uint32_t kMaxTilesAReply = 4;
  static constexpr double kWallsHold = 666;  // in 1000

  explicit MainRaid(Main& main) : m_(main) {}

  // Hears the raid events of the user screen.
  void listenTo(DisplayObject& userScreen);

  void raidMessage_levelMin(Event* event = nullptr);
  void raidMessage_level(Event* event = nullptr);
  void raidMessage_friend(Event* event = nullptr);
  void raidMessage_max(Event* event = nullptr);
  void raidMessage_tiles(Event* = nullptr) {}
  void raid_prepare(Event* event = nullptr);
  void raid_start();
  void parseRaids(const std::vector<std::shared_ptr<RaidObject>>& raids);
  void checkRewards(const FormFields& reply);
  // The raided player's name, first letter upper case and the rest lower case.
  std::string raidTargetName() const;

 private:
  std::shared_ptr<Tile> takeTile();

  Main& m_;
};

}  // namespace rf
