/*
 * Builds raid, ally and player objects from the form fields of server replies, and merges fresh
 * lists into those already held. For raids and allies, a row reader makes the reported list and a
 * compare function then joins it with the kept one, keeping the existing objects so that their
 * other state survives. otherPlayer instead builds a new Player with cards, boosters and tiles on
 * each call. The readers share one pattern: a bounded count drives the loop, a row without a
 * usable key is skipped, and lesser fields fall back to a default.
 */
#include "app/online/OtherPlayers.h"

// GCC 12 at -O3 warns falsely on joining a literal and a string (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <algorithm>
#include <array>
#include <cctype>

#include "app/online/ReplyFields.h"
#include "model/Player.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "model/rules/GAMERULES.h"

namespace rf::social {

namespace {

constexpr std::uint32_t kMaxLevel = 100;      // upgrades, trainings, masteries, weapon and armour
constexpr std::uint32_t kMaxAmount = 2'000'000'000;  // gold, XP and the other amounts
constexpr std::uint32_t kMaxTier = 3;
constexpr std::uint32_t kMaxBoards = 3;
constexpr std::uint32_t kMaxTileBoard = 5;
constexpr std::uint32_t kMaxTileId = 92;
constexpr std::uint32_t kMaxCalendar = 100'000;
// Longer ids are cut to this length, not refused.
constexpr std::size_t kMaxIdBytes = 64;

using reply::field;
using reply::known;
using reply::kProfessions;
using reply::kTileTypes;
using reply::kTribes;

std::string text(const FormFields& r, const std::string& name) { return reply::text(r, name).value_or(""); }
// The fallback is returned as it is, without a check against max, so callers must pass one within
// the range.
std::uint32_t whole(const FormFields& r, const std::string& name, std::uint32_t max, std::uint32_t fallback = 0) {
  return reply::whole(r, name, max).value_or(fallback);
}
// Bounds the row loops whatever number the reply claims; without a usable count there are no rows.
std::uint32_t count(const FormFields& r, const char* name) { return whole(r, name, kMaxRows); }
bool flag(const FormFields& r, const char* name) { return reply::number(r, name).value_or(0) != 0; }

std::string avatar(const std::string& key) {
  return known(GAMERULES::ICONS_AVATARS, key) ? key : GAMERULES::ICONS_AVATARS.front();
}

}  // namespace

// Goes through the input one UTF-8 character at a time and copies whole characters only, so the
// result can be shorter than the input or empty.
std::string plainName(const std::string& in) {
  std::string out;
  for (std::size_t i = 0; i < in.size();) {
    const auto c = static_cast<unsigned char>(in[i]);
    // The top bits of the first byte give the length: 0x41 gives 1, 0xC3 (0xC3 >> 5 is 6) gives 2,
    // 0xE2 gives 3 and 0xF0 gives 4. A byte that cannot start a character, such as 0x80, gives 0.
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    bool whole = len > 0 && i + len <= in.size();
    // The length must fit the input before these bytes are read; each following byte must have the
    // form 10xxxxxx, which shifted right by 6 is 2.
    for (std::size_t k = 1; whole && k < len; ++k) whole = (static_cast<unsigned char>(in[i + k]) >> 6) == 2;
    if (!whole) {
      // Only one byte is skipped, so a good character right after a broken start is kept: 0xC3
      // followed by 'A' yields "A".
      ++i;  // not UTF-8: dropped
      continue;
    }
    // Tested before appending: with 63 bytes in place a two-byte character ends the name at 63,
    // and nothing shorter after it is taken.
    if (out.size() + len > kMaxNameBytes) break;
    if (!(len == 1 && (c < 0x20 || c == 0x7f))) out.append(in, i, len);
    i += len;
  }
  return out;
}

bool isPlayerId(const std::string& t) {
  if (t.size() != 36) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // The dashes follow groups of 8, 4, 4 and 4 digits, hence 8, 8+1+4 = 13, 18 and 23; the last
    // 12 digits bring the length to 36.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The cast is needed because isxdigit is undefined for negative char values. Both letter cases
    // pass and are not unified, so ids that differ in case compare as different.
    if (dash ? t[i] != '-' : !std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
  }
  return true;
}

std::vector<std::shared_ptr<RaidObject>> raidRows(const FormFields& r,
                                                  const std::vector<std::shared_ptr<RaidObject>>& kept) {
  std::vector<std::shared_ptr<RaidObject>> out;
  const std::uint32_t n = count(r, "nRaids");
  for (std::uint32_t i = 0; i < n; ++i) {
    const auto id = reply::whole(r, field("raID", i), kMaxAmount);
    const std::string attacker = text(r, field("raA", i));
    if (!id || !isPlayerId(attacker)) continue;  // a row that names no raid or no raider
    const auto same = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k && k->raidID == *id; });
    if (same != kept.end()) {
      // The kept object itself goes into the list, and the remaining fields of this row, its
      // status included, are not read.
      out.push_back(*same);
      continue;
    }
    auto raid = std::make_shared<RaidObject>();
    raid->raidID = *id;
    raid->attacker = attacker;
    raid->attackerName = plainName(text(r, field("raAN", i)));
    raid->attackerAvatar = avatar(text(r, field("raAA", i)));
    raid->ally = text(r, field("raAl", i)).substr(0, kMaxIdBytes);
    raid->status = text(r, field("raS", i)).substr(0, kMaxIdBytes);
    raid->day = whole(r, field("raD", i), kMaxCalendar);
    raid->year = whole(r, field("raY", i), kMaxCalendar);
    raid->month = whole(r, field("raM", i), kMaxCalendar);
    raid->week = whole(r, field("raW", i), kMaxCalendar);
    out.push_back(raid);
  }
  return out;
}

// Kept raids 1, 2, 3 and reported raids 3, 4, 2 give 2, 3, 4. Null entries in kept are dropped,
// but reported must hold none, as its entries are dereferenced unchecked.
std::vector<std::shared_ptr<RaidObject>> compareRaids(const std::vector<std::shared_ptr<RaidObject>>& kept,
                                                      const std::vector<std::shared_ptr<RaidObject>>& reported) {
  auto has = [](const auto& list, std::uint32_t id) {
    return std::any_of(list.begin(), list.end(), [&](const auto& x) { return x && x->raidID == id; });
  };
  std::vector<std::shared_ptr<RaidObject>> out;
  for (const auto& k : kept) {
    if (k && has(reported, k->raidID)) out.push_back(k);
  }
  for (const auto& r : reported) {
    // Looking in out, which grows during the loop, also drops a raid reported twice.
    if (!has(out, r->raidID)) out.push_back(r);
  }
  return out;
}

AllyRows allyRows(const FormFields& r) {
  AllyRows out;
  const std::uint32_t n = count(r, "nRF");
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::string guid = text(r, field("uIDF", i));
    if (!isPlayerId(guid)) continue;
    auto ally = std::make_shared<FriendObject>();
    ally->playerGUID = guid;
    ally->playerName = plainName(text(r, field("uNF", i)));
    ally->playerAvatar = avatar(text(r, field("aF", i)));
    // The bound of 2,000,000,000 lies below the int32 maximum of 2,147,483,647, so the cast cannot
    // overflow.
    ally->xp = static_cast<std::int32_t>(whole(r, field("xF", i), kMaxAmount));
    out.allies.push_back(ally);
    // An ally without this field is still listed, so ids can be shorter than allies and must not
    // be matched to it by position.
    if (const auto id = reply::text(r, field("IDF", i))) out.ids.push_back(id->substr(0, kMaxIdBytes));
  }
  return out;
}

// Matches allies by playerGUID. As in compareRaids, kept may hold nulls while reported may not.
std::vector<std::shared_ptr<FriendObject>> compareFriends(const std::vector<std::shared_ptr<FriendObject>>& kept,
                                                          const std::vector<std::shared_ptr<FriendObject>>& reported) {
  std::vector<std::shared_ptr<FriendObject>> out;
  for (const auto& k : kept) {
    if (!k) continue;
    const auto now = std::find_if(reported.begin(), reported.end(), [&](const auto& r) { return r->playerGUID == k->playerGUID; });
    if (now == reported.end()) continue;
    // Written into the kept object, so other holders of the same pointer see the new name too; the
    // reported avatar and XP are not copied.
    k->playerName = (*now)->playerName;
    out.push_back(k);
  }
  for (const auto& r : reported) {
    const bool kept = std::any_of(out.begin(), out.end(), [&](const auto& o) { return o->playerGUID == r->playerGUID; });
    if (!kept) out.push_back(r);
  }
  return out;
}

std::vector<std::string> requestIds(const FormFields& r) {
  std::vector<std::string> out;
  const std::uint32_t n = count(r, "nRR");
  for (std::uint32_t i = 0; i < n; ++i) {
    if (const auto id = reply::text(r, field("IDR", i))) out.push_back(id->substr(0, kMaxIdBytes));
  }
  return out;
}

std::optional<std::pair<double, double>> raidCounts(const FormFields& r) {
  const auto won = reply::whole(r, "rWI", kMaxAmount);
  const auto lost = reply::whole(r, "rLO", kMaxAmount);
  if (!won || !lost) return std::nullopt;
  // For example, 3 won and 5 lost are returned as 3 and 3.
  return std::pair<double, double>{*won, std::min(*lost, *won)};
}

// The guid is stored unchecked, so the caller passes one already validated, while name and avatar
// are filtered again here. Missing fields do not make the call fail: the result always holds a
// Player, if need be with few details.
OtherPlayer otherPlayer(const FormFields& r, const std::string& guid, const std::string& name,
                        const std::string& avatarKey) {
  OtherPlayer out;
  auto p = std::make_shared<Player>();
  p->setPlayer(true);
  p->playerGUID = guid;
  p->playerName = plainName(name);
  p->playerAvatar = avatar(avatarKey);
  p->gold = whole(r, "gold", kMaxAmount);
  p->xp = whole(r, "xp", kMaxAmount);
  p->miningSkill = whole(r, "mining", kMaxAmount);
  p->foodPoints = whole(r, "fp", kMaxAmount);
  p->masteryPoints = whole(r, "mp", kMaxAmount);
  // Pairs each reply field with the Player member it fills, so one loop applies the same level
  // bound to them all.
  const std::pair<const char*, std::uint32_t Player::*> upgrades[] = {
      {"uB", &Player::upgradeBOOSTER}, {"uG", &Player::upgradeGOLD},   {"uX", &Player::upgradeXP},
      {"uR", &Player::upgradeRESOURCE}, {"u1", &Player::upgradeUNIT1}, {"u2", &Player::upgradeUNIT2},
      {"u3", &Player::upgradeUNIT3}};
  for (const auto& [field, member] : upgrades) (*p).*member = whole(r, field, kMaxLevel);
  p->raidPoints = whole(r, "rP", kMaxAmount);
  p->awards = {static_cast<double>(whole(r, "awall", kMaxAmount)), static_cast<double>(whole(r, "awmonth", kMaxAmount)),
               static_cast<double>(whole(r, "awweek", kMaxAmount)), static_cast<double>(whole(r, "awday", kMaxAmount))};
  const std::uint32_t boards = whole(r, "bU", kMaxBoards, 1);
  // Board 1 is not added here: a value of 3 adds boards 2 and 3, while 1, 0 or a missing value
  // adds none.
  for (std::uint32_t b = 2; b <= boards; ++b) p->unlockedBoards.push_back(b);
  for (std::uint32_t b = 1; b <= kMaxBoards; ++b) {
    for (const char* tribe : kTribes) {
      const std::string key = field("", b, "_").append(tribe);
      // The same key serves both sides, with "cap" in front of it in the reply. An entry is made
      // only for a readable count, so a missing entry is distinct from a stored 0.
      if (const auto n = reply::whole(r, "cap" + key, kMaxRows)) p->captainsDefeated[key] = *n;
    }
  }
  for (const std::string& type : GAMERULES::TRAINING_TYPES) p->setLevel("training" + type, whole(r, "t" + type, kMaxLevel));
  const std::pair<const char*, const char*> masteries[] = {
      {"c", "_CRITICAL"}, {"m", "_MORALE"}, {"p", "_PROFESSION"}, {"s", "_STRATEGY"}};
  for (int k = 1; k <= 3; ++k) {
    for (const auto& [suffix, kind] : masteries) {
      // With k = 2 and the suffix "c", field "m2c" sets the level "masteryUNIT2_CRITICAL".
      p->setLevel("masteryUNIT" + std::to_string(k) + kind, whole(r, "m" + std::to_string(k) + suffix, kMaxLevel));
    }
  }
  // Vikings: a card of an unknown tribe or an impossible tier is left out.
  const std::uint32_t cards = count(r, "nC");
  for (std::uint32_t i = 0; i < cards; ++i) {
    const std::string c = field("c", i);
    const std::string tribe = text(r, c + "uT");
    const auto tier = reply::whole(r, c + "t", kMaxTier);
    const std::string id = text(r, c + "ID");
    // Tier must be 1 to 3. The bound covers only the upper end, so 0 needs its own test.
    if (!known(kTribes, tribe) || !tier || *tier == 0 || id.empty()) continue;
    auto unit = std::make_shared<UnitCard>();
    unit->GUID = id.substr(0, kMaxIdBytes);
    unit->unitType = tribe;
    unit->tier = *tier;
    unit->armorLvl = whole(r, c + "aL", kMaxLevel);
    unit->weaponLvl = whole(r, c + "wL", kMaxLevel);
    const std::string profession = text(r, c + "p");
    // Unlike an unknown tribe, an unknown profession does not cost the card.
    unit->profession = known(kProfessions, profession) ? profession : "Z_DEFAULT";
    unit->unitName = plainName(text(r, c + "n"));
    unit->xp = whole(r, c + "X", kMaxAmount);
    unit->gender = whole(r, c + "g", 1);
    // The deck lists ids and the card collection holds the objects, so both must get the same
    // shortened id. Boosters below go into the collection only.
    p->cardDeck.push_back(unit->GUID);
    p->cards->addCard(unit);
  }
  const std::uint32_t boosters = count(r, "nB");
  for (std::uint32_t i = 0; i < boosters; ++i) {
    const std::string b = field("b", i);
    const std::string effect = text(r, b + "eT");
    const auto tier = reply::whole(r, b + "t", kMaxTier);
    if (!known(GAMERULES::BOOSTER_TYPES, effect) || !tier || *tier == 0) continue;
    auto booster = std::make_shared<BoosterCard>();
    booster->GUID = text(r, b + "ID").substr(0, kMaxIdBytes);
    booster->tier = *tier;
    booster->effectType = effect;
    p->cards->addCard(booster);
  }
  // Tiles: the type goes into an image path, so only known types are kept.
  ValueList all;
  const std::uint32_t tiles = count(r, "nT");
  for (std::uint32_t i = 0; i < tiles; ++i) {
    const std::string t = field("t", i);
    const std::string type = text(r, t + "t");
    const auto board = reply::whole(r, t + "bI", kMaxTileBoard);
    const auto id = reply::whole(r, t + "tI", kMaxTileId);
    // Board numbers start at 1, so 0 is refused, whereas tile id 0 is accepted.
    if (!known(kTileTypes, type) || !board || *board == 0 || !id) continue;
    auto tile = std::make_shared<Tile>();
    tile->BOARD_ID = *board;
    tile->ID = *id;
    tile->TYPE = type;
    tile->isOwned = true;
    tile->lost = flag(r, (t + "l").c_str());
    tile->foodPoints = whole(r, t + "f", kMaxAmount);
    tile->DIFFICULTY = whole(r, t + "d", kMaxLevel);
    for (int o = 1; o <= 3; ++o) {
      // Only the value exactly 1 counts here, while flag takes any number other than 0. The
      // objectives end up in ascending order.
      if (reply::number(r, t + "o" + std::to_string(o)).value_or(0) == 1) tile->objectives.push_back(o);
    }
    tile->scoutingPoints = whole(r, t + "s", kMaxAmount);
    const std::string key = field("board", *board, "_tiles");
    Value map = out.tiles.get(key);
    // The first tile of a board creates its map, which is stored under the board's key below. A
    // board without tiles in the reply gets no entry.
    if (map.absent()) map = Value(ValueMap{});
    map.set(field("tile", *id), tile);
    out.tiles.set(key, map);
    all.push_back(tile);
    const bool hasThird = tile->hasObjective(3);
    // One tile is enough: not lost, not of type BASE and without objective 3.
    if (!tile->lost && type != "BASE" && !hasThird) out.hasInvasionTile = true;
    // Matches any type name that contains BOOSTER, not one exact type.
    if (!tile->lost && type.find("BOOSTER") != std::string::npos) p->tileBoosters.push_back(tile);
    ++out.numTiles;
  }
  // Stored after the loop, when the list is complete; without tiles it is an empty list, so the
  // key is present either way.
  out.tiles.set("allTiles", all);
  // Each count is applied on its own, and an unreadable one leaves the value the new Player
  // started with.
  if (const auto counts = reply::whole(r, "rWI", kMaxAmount)) p->raidsWon = *counts;
  if (const auto counts = reply::whole(r, "rLO", kMaxAmount)) p->raidsLost = *counts;
  // A missing flag reads as false, so a reply without these fields shows a player who is neither a
  // friend nor public.
  out.isFriend = flag(r, "isF");
  out.isPublic = flag(r, "isP");
  out.resultsPublic = flag(r, "isH");
  out.requestSent = flag(r, "rS");
  out.requestReceived = flag(r, "rI");
  out.numFriends = count(r, "nF");
  out.raidsToday = count(r, "nRa");
  out.player = p;
  return out;
}

}  // namespace rf::social
