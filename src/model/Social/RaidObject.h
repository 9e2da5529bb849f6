#pragma once
// A raid another player made on this one, as the game server reports it, with the tile it took.
#include <memory>
#include <string>

#include "core/Record.h"

namespace rf {

class Tile;

class RaidObject : public Record {
 public:
  std::string_view alias() const override { return "RaidObject"; }
  void describe(Fields& f) override;
  void toString() const {}

  std::uint32_t raidID = 0;
  std::string attacker;
  std::string attackerName;
  std::string attackerAvatar;
  bool parsed = false;
  std::string status;
  std::string ally;
  std::uint32_t day = 0;
  std::uint32_t year = 0;
  std::uint32_t month = 0;
  std::uint32_t week = 0;
  std::shared_ptr<Tile> tile;
};

}  // namespace rf
