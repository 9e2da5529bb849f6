#pragma once
// What each game server request carries, built from the player's state: the field groups
// (user, values, tiles, cards, album counters, social network account) and the table of which
// kind carries which groups. Pure: the caller gathers the state, nothing here reads the store.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/online/RequestVars.h"
#include "core/Value.h"

namespace rf {

class Player;
class Settings;
class Tile;

// The player's state that requests are built from.
struct RequestSource {
  const Player* player = nullptr;
  const Settings* settings = nullptr;
  Value lastSeconds;    // save-store "lastSeconds"
  Value tutorialCount;  // save-store "tutorialCount"
  bool purchased = false;  // save-store "isUnlocked" is "OK"
  Value facebookID;     // save-store "facebookID"; absent without a linked account
  Value facebookName;   // save-store "facebookName"
  // Signed in to the social network or at player level 10: every card and the album counters.
  bool fullBackup = false;
  std::vector<std::shared_ptr<Tile>> tiles;  // the rows of the tile fields, in order
};

namespace request {

void userFields(RequestVars& v, const RequestSource& s);
void variablesFields(RequestVars& v, const Player& p);
void tileFields(RequestVars& v, const std::vector<std::shared_ptr<Tile>>& tiles);
void cardFields(RequestVars& v, const Player& p, bool fullBackup);
void achievementFields(RequestVars& v, const Player& p);
void facebookFields(RequestVars& v, const RequestSource& s);

// The fields of a kind that the player's state makes: the groups of the kind table. Kinds
// whose fields come from elsewhere (a picked row, a search text, a raid's end) get only their
// groups here and add the rest themselves.
RequestVars build(std::string_view kind, const RequestSource& s);

// A board's rows of the tile fields from its saved map of "tile" + id: the base tile when the
// map holds it, then, when the map is complete, every tile 1 to 92 that is owned or scouted.
std::vector<std::shared_ptr<Tile>> tileRows(const Value& boardMap);

// The fields of a raid's end. `target` is the player raided; gold and XP are sent when known.
struct RaidEnd {
  std::string defenderID;
  std::string status;  // "VICTORY", "REVENGE" or "DEFEAT"
  bool hasLoot = false;
  double gold = 0;
  double xp = 0;
  Value raidID;  // the avenged raid's id, sent with "REVENGE" only
};
RequestVars raidEndFields(const RaidEnd& end);

}  // namespace request
}  // namespace rf
