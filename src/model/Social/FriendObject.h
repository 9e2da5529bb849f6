#pragma once
// An ally as the game server reports it, with the tile it is stationed on (-1 when none).
#include <string>

#include "core/Record.h"

namespace rf {

class FriendObject : public Record {
 public:
  FriendObject();
  std::string_view alias() const override { return "FriendObject"; }
  void describe(Fields& f) override;

  std::string playerGUID;
  std::string playerName;
  std::string playerAvatar;
  std::int32_t tileID = -1;
  std::int32_t boardID = -1;
  std::int32_t xp = 0;
  bool remove = false;
  bool isNew = false;
};

}  // namespace rf
