/*
 * Builds a RestorePayload from the fields of a reply, or returns none. A missing or unknown
 * identity ends the reading at once, while a bad number only clears the flag in Reader, which is
 * tested once at the end. Units, boosters, album counters and tiles follow one pattern: read a row
 * count, then the fields of each row by composed names such as "c0ID". Two things are forgiven: an
 * unknown profession becomes a default, and an unknown album counter is skipped.
 */
#include "app/online/RestorePayload.h"

// GCC 12 at -O3 warns falsely on joining a literal and a string (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <algorithm>
#include <array>

#include "app/online/ListRows.h"
#include "app/online/OtherPlayers.h"
#include "app/online/ReplyFields.h"
#include "model/AlbumAchievements.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

// Below 2^31, so an accepted amount also fits a signed 32-bit integer.
constexpr std::uint32_t kMaxAmount = 2'000'000'000;
constexpr std::uint32_t kMaxLevel = 100;
constexpr std::uint32_t kMaxTier = 3;
constexpr std::uint32_t kMaxBoards = 3;
constexpr std::uint32_t kMaxTileId = 92;
constexpr std::uint32_t kMaxSetup = 1000;
// Counted in bytes, not in characters.
constexpr std::size_t kMaxIdBytes = 64;
constexpr std::uint32_t kMaxRestores = 1'000'000;

// The values of the player by their restore fields, with their bounds.
struct ValueField {
  const char* field;
  std::uint32_t max;
  // Asks only for presence; the bound applies to optional fields as well once they are sent.
  bool required;
};
constexpr ValueField kValues[] = {
    {"vXP", kMaxAmount, true}, {"vC", kMaxAmount, true},  {"vG", kMaxAmount, true},  {"vF", kMaxAmount, false},
    {"vM", kMaxAmount, false}, {"vuG", kMaxLevel, false}, {"vuR", kMaxLevel, false}, {"vuX", kMaxLevel, false},
    {"vuB", kMaxLevel, false}, {"u1", kMaxLevel, false},  {"u2", kMaxLevel, false},  {"u3", kMaxLevel, false},
    {"vRw", kMaxAmount, false}, {"vRl", kMaxAmount, false}, {"vRp", kMaxAmount, false}, {"mM", kMaxAmount, false},
    {"mA", kMaxLevel, false},  {"mS", kMaxAmount, false}, {"vtA", kMaxLevel, false}, {"vtH", kMaxLevel, false},
    {"vtAR", kMaxLevel, false}, {"vtM", kMaxLevel, false}, {"vtF", kMaxLevel, false}, {"vNA", kMaxAmount, false},
    {"m1C", kMaxLevel, false}, {"m1S", kMaxLevel, false}, {"m1M", kMaxLevel, false}, {"m1P", kMaxLevel, false},
    {"m2C", kMaxLevel, false}, {"m2S", kMaxLevel, false}, {"m2M", kMaxLevel, false}, {"m2P", kMaxLevel, false},
    {"m3C", kMaxLevel, false}, {"m3S", kMaxLevel, false}, {"m3M", kMaxLevel, false}, {"m3P", kMaxLevel, false}};

using reply::field;
using reply::known;
using reply::kProfessions;
using reply::kTileTypes;
using reply::kTribes;

// Makes absent and empty look alike. Where the difference matters, the code asks reply::text
// directly.
std::string text(const FormFields& r, const std::string& name) { return reply::text(r, name).value_or(""); }

// A row field that must be a number when present; a text that is not one fails the payload.
struct Reader {
  // A reference, so the reply must outlive the reader.
  const FormFields& r;
  // Only ever goes from true to false, so one bad field anywhere is remembered.
  bool ok = true;
  // An absent field gives the fallback and is no error. A field that is present but empty,
  // malformed or above `max` also gives the fallback, but clears `ok`: a tier of "4" against a
  // maximum of 3 reads as 0 and fails the payload.
  std::uint32_t whole(const std::string& name, std::uint32_t max, std::uint32_t fallback = 0) {
    if (!reply::text(r, name)) return fallback;
    const auto n = reply::whole(r, name, max);
    if (!n) ok = false;
    return n.value_or(fallback);
  }
  // A count above the row limit reads as 0, so an oversized number never drives a loop, and the
  // payload then fails at the end.
  std::uint32_t count(const char* name) { return whole(name, social::kMaxRows); }
  // Three outcomes: none when absent, otherwise true for 1 and false for 0. Other texts, "true"
  // among them, clear `ok`.
  std::optional<bool> flag(const char* name) {
    if (!reply::text(r, name)) return std::nullopt;
    return whole(name, 1) == 1;
  }
};

}  // namespace

std::optional<RestorePayload> readRestore(const FormFields& r) {
  RestorePayload p;
  Reader in{r};
  p.guid = text(r, "uID");
  if (!social::isPlayerId(p.guid)) return std::nullopt;
  p.name = social::plainName(text(r, "uN"));
  p.avatar = social::knownAvatar(text(r, "uA"));
  for (const auto& v : kValues) {
    if (v.required && !reply::text(r, v.field)) return std::nullopt;
    // An optional field that is absent is stored as 0, so `values` ends up with an entry for every
    // field of the table.
    p.values[v.field] = in.whole(v.field, v.max);
  }
  for (std::uint32_t b = 1; b <= kMaxBoards; ++b) {
    for (const char* tribe : kTribes) {
      const std::string key = field("", b, "_").append(tribe);
      // Asking first keeps an absent captain out of the map instead of entering it as 0. For board
      // 1 and UNIT2 the key is "1_UNIT2" and the field "cap1_UNIT2".
      if (reply::text(r, "cap" + key)) p.captains[key] = in.whole("cap" + key, kMaxLevel);
    }
  }
  // Both an absent count and a sent 0 become 1, so there is at least one board.
  p.boards = std::max<std::uint32_t>(1, in.whole("vBo", kMaxBoards, 1));
  p.avatars = in.whole("vAv", static_cast<std::uint32_t>(GAMERULES::ICONS_AVATARS.size()));
  p.restores = in.whole("nRest", kMaxRestores);
  if (const auto t = reply::number(r, "uT")) {
    p.gameTime = *t;
    // number() gives none for an absent field and for a malformed one alike; the second lookup
    // tells them apart, and only the malformed one refuses the payload.
    p.hasGameTime = true;
  } else if (reply::text(r, "uT")) {
    return std::nullopt;
  }

  const std::uint32_t units = in.count("nC");
  for (std::uint32_t i = 0; i < units; ++i) {
    const std::string c = field("c", i);
    const std::string id = text(r, c + "ID");
    const std::string tribe = text(r, c + "uT");
    const std::string profession = text(r, c + "p");
    const std::uint32_t tier = in.whole(c + "t", kMaxTier);
    // Tier 0 is what the reader returns for an absent or invalid tier, so one comparison covers
    // those and a sent 0.
    if (id.empty() || id.size() > kMaxIdBytes || !known(kTribes, tribe) || tier == 0) return std::nullopt;
    auto card = std::make_shared<UnitCard>();
    card->GUID = id;
    card->unitType = tribe;
    card->tier = tier;
    card->armorLvl = in.whole(c + "aL", kMaxLevel);
    card->weaponLvl = in.whole(c + "wL", kMaxLevel);
    card->profession = known(kProfessions, profession) ? profession : "Z_DEFAULT";
    card->unitName = social::plainName(text(r, c + "n"));
    card->xp = in.whole(c + "X", kMaxAmount);
    card->gender = in.whole(c + "g", 1);
    card->isRestored = true;
    // A unit whose "e" field is absent counts as outside the deck.
    p.units.push_back({card, in.whole(c + "e", 1) == 1});
  }
  const std::uint32_t boosters = in.count("nB");
  for (std::uint32_t i = 0; i < boosters; ++i) {
    const std::string b = field("b", i);
    const std::string effect = text(r, b + "eT");
    const std::uint32_t tier = in.whole(b + "t", kMaxTier);
    const std::string id = text(r, b + "ID");
    // The same test as for units, with a known effect in place of a known tribe.
    if (id.empty() || id.size() > kMaxIdBytes || !known(GAMERULES::BOOSTER_TYPES, effect) || tier == 0) {
      return std::nullopt;
    }
    auto booster = std::make_shared<BoosterCard>();
    booster->GUID = id;
    booster->tier = tier;
    booster->effectType = effect;
    p.boosters.push_back(booster);
  }
  const auto& albumNames = AlbumAchievements::names();
  const std::uint32_t album = in.count("nA");
  for (std::uint32_t i = 0; i < album; ++i) {
    const std::string key = text(r, field("a", i));
    // Skipped before its amount is read, so a bad amount on an unknown counter does not fail the
    // payload.
    if (!known(albumNames, key)) continue;  // a counter this game does not keep
    p.album[key] = in.whole(field("a", i, "l"), kMaxAmount);
  }
  // Allies and raids: the same rows as the social replies, under the restore's ally count.
  FormFields allies = r;
  // The reply is const, so the count is added under its other name to a copy.
  allies.push_back({"nRF", text(r, "nF")});
  p.allies = social::allyRows(allies).allies;
  // XP below zero is raised to 0 instead of refusing the payload.
  for (auto& a : p.allies) a->xp = std::max(a->xp, 0);
  p.raids = social::raidRows(r, {});
  const std::uint32_t tiles = in.count("nT");
  for (std::uint32_t i = 0; i < tiles; ++i) {
    const std::string t = field("t", i);
    const std::string type = text(r, t + "t");
    const std::uint32_t board = in.whole(t + "bI", kMaxBoards);
    // Boards count from 1, so 0 can stand for an absent or bad board. Tile id 0 is valid, so the
    // reader's fallback could not reveal a missing id and its presence is tested separately.
    if (!reply::text(r, t + "tI") || !known(kTileTypes, type) || board == 0) return std::nullopt;
    auto tile = std::make_shared<Tile>();
    tile->BOARD_ID = board;
    tile->ID = in.whole(t + "tI", kMaxTileId);
    tile->TYPE = type;
    tile->lost = in.whole(t + "l", 1) == 1;
    tile->isOwned = in.whole(t + "o", 1) == 1;
    tile->foodPoints = in.whole(t + "f", kMaxAmount);
    tile->DIFFICULTY = in.whole(t + "d", kMaxLevel);
    for (std::uint32_t o = 1; o <= 3; ++o) {
      // Stores the numbers of the objectives that are set: "o1" and "o3" at 1 give the list 1, 3.
      if (in.whole(t + "o" + std::to_string(o), 1) == 1) tile->objectives.push_back(o);
    }
    tile->scoutingPoints = in.whole(t + "s", kMaxAmount);
    tile->unitSetup = in.whole(t + "sI", kMaxSetup);
    p.tiles.push_back(tile);
  }
  p.resultsPublic = in.flag("uPr");
  p.empirePublic = in.flag("uPe");
  p.social = in.flag("uPs");
  p.purchased = in.flag("uPu");
  // Must stay after the last read through `in`; a bad number read below this point would go
  // unnoticed.
  if (!in.ok) return std::nullopt;
  return p;
}

}  // namespace rf
