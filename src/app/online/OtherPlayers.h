#pragma once
// Reading the replies that bring other players into the game: raid rows, ally rows, the raid
// counts of the social poll and one other player's profile and empire. Nothing in a reply is
// trusted: counts, ids, tiers and levels are bounded, numbers must be finite, tile types,
// avatars, tribes, professions and effects come from the known sets, and names are plain text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FormEncoding.h"
#include "core/Value.h"

namespace rf {

class Player;
class RaidObject;
class FriendObject;

namespace social {

inline constexpr std::uint32_t kMaxRows = 1000;
inline constexpr std::size_t kMaxNameBytes = 64;

// A name as plain text: control characters go, and it is cut to a whole character.
std::string plainName(const std::string& text);
bool isPlayerId(const std::string& text);  // 8-4-4-4-12 hexadecimal digits

// The reply's raid rows in order; a row whose raid is already kept is that kept record.
std::vector<std::shared_ptr<RaidObject>> raidRows(const FormFields& reply,
                                                  const std::vector<std::shared_ptr<RaidObject>>& kept);
// The kept raids still reported, in their order, then the new ones in reply order.
std::vector<std::shared_ptr<RaidObject>> compareRaids(const std::vector<std::shared_ptr<RaidObject>>& kept,
                                                      const std::vector<std::shared_ptr<RaidObject>>& reported);

struct AllyRows {
  std::vector<std::shared_ptr<FriendObject>> allies;
  std::vector<std::string> ids;  // "IDF"
};
AllyRows allyRows(const FormFields& reply);
// The kept allies still reported take their new names and keep their posts; new ones follow.
std::vector<std::shared_ptr<FriendObject>> compareFriends(const std::vector<std::shared_ptr<FriendObject>>& kept,
                                                          const std::vector<std::shared_ptr<FriendObject>>& reported);
std::vector<std::string> requestIds(const FormFields& reply);  // "IDR"

// Raids won and lost, lost never above won; none when either is missing or not a count.
std::optional<std::pair<double, double>> raidCounts(const FormFields& reply);

// Another player's whole profile from "GET_USER", for the row picked (its id, name, avatar).
struct OtherPlayer {
  std::shared_ptr<Player> player;
  Value tiles{ValueMap{}};  // "board1_tiles" .. "board5_tiles" of "tile" + id, and "allTiles"
  bool isFriend = false, isPublic = false, resultsPublic = false, requestSent = false, requestReceived = false;
  std::uint32_t numFriends = 0;
  std::uint32_t raidsToday = 0;
  std::uint32_t numTiles = 0;
  bool hasInvasionTile = false;
};
OtherPlayer otherPlayer(const FormFields& reply, const std::string& guid, const std::string& name,
                        const std::string& avatar);

}  // namespace social
}  // namespace rf
