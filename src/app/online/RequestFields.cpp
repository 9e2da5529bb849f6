/*
 * Turns the player's state into the named variables of a request. build() finds the kind in a
 * table of group bits and runs one writer for each group it selects, all of them filling the same
 * RequestVars. The writers of tiles, cards and album counters number their rows from 0 without
 * gaps and add the row count after the last one. tileRows() makes a list in the form tileFields()
 * takes, and raidEndFields() works apart from the kind table.
 */
#include "app/online/RequestFields.h"

#include <algorithm>
#include <cstdint>

#include "model/Player.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/rules/GAMERULES.h"

namespace rf::request {

namespace {

// One bit per group, so a kind can join groups with | and build() can test each with &.
enum Group : unsigned { kUser = 1, kValues = 2, kTiles = 4, kCards = 8, kAlbum = 16, kAccount = 32 };

// `albumUnderFullBackup` makes the album counters depend on RequestSource::fullBackup as well as
// on the kind: UPDATE_EMPIRE carries them in a full backup and leaves them out otherwise.
struct KindGroups {
  std::string_view kind;
  unsigned groups;
  bool albumUnderFullBackup;
};
constexpr KindGroups kKinds[] = {
    {"UPDATE_USER", kValues | kUser, false},
    {"UPDATE_EMPIRE", kValues | kTiles | kCards | kUser, true},
    {"UPDATE_CARDS", kValues | kCards | kUser, false},
    {"PRIVACY", kUser, false},
    {"FB_STATUS", kUser | kAccount, false},
    {"FB_RESTORE", kUser | kAccount, false},
    {"STORE_RESULT", kUser, false},
    {"RAID_START", kUser, false},
};

// The values of the player, by their names on the wire.
struct ValueField {
  std::string_view name;
  // Every value is read as a double, whatever the type of the member, so a single loop can send
  // them all.
  double (*read)(const Player&);
};
// The lambda captures nothing and therefore converts to the plain function pointer in ValueField.
// `expr` must name the player `p`, the lambda's parameter.
#define RF_FIELD(wire, expr) {wire, [](const Player& p) -> double { return static_cast<double>(expr); }}
const ValueField kValueFields[] = {
    RF_FIELD("cryst", p.crystals),
    RF_FIELD("gold", p.gold),
    RF_FIELD("xp", p.xp),
    RF_FIELD("ap", p.ap),
    RF_FIELD("fp", p.foodPoints),
    RF_FIELD("mp", p.masteryPoints),
    RF_FIELD("uGOLD", p.upgradeGOLD),
    RF_FIELD("uXP", p.upgradeXP),
    RF_FIELD("uUNIT1", p.upgradeUNIT1),
    RF_FIELD("uUNIT2", p.upgradeUNIT2),
    RF_FIELD("uUNIT3", p.upgradeUNIT3),
    RF_FIELD("uRESOURCE", p.upgradeRESOURCE),
    RF_FIELD("uBOOSTER", p.upgradeBOOSTER),
    RF_FIELD("tATK", p.trainingATK),
    RF_FIELD("tHP", p.trainingHP),
    RF_FIELD("tARMORY", p.trainingARMORY),
    RF_FIELD("tFOOD", p.trainingFOOD),
    RF_FIELD("tMASTERY", p.trainingMASTERY),
    RF_FIELD("mUNIT1_CRIT", p.masteryUNIT1_CRITICAL),
    RF_FIELD("mUNIT1_STRAT", p.masteryUNIT1_STRATEGY),
    RF_FIELD("mUNIT1_MORALE", p.masteryUNIT1_MORALE),
    RF_FIELD("mUNIT1_PROFESSION", p.masteryUNIT1_PROFESSION),
    RF_FIELD("mUNIT2_CRIT", p.masteryUNIT2_CRITICAL),
    RF_FIELD("mUNIT2_STRAT", p.masteryUNIT2_STRATEGY),
    RF_FIELD("mUNIT2_MORALE", p.masteryUNIT2_MORALE),
    RF_FIELD("mUNIT2_PROFESSION", p.masteryUNIT2_PROFESSION),
    RF_FIELD("mUNIT3_CRIT", p.masteryUNIT3_CRITICAL),
    RF_FIELD("mUNIT3_STRAT", p.masteryUNIT3_STRATEGY),
    RF_FIELD("mUNIT3_MORALE", p.masteryUNIT3_MORALE),
    RF_FIELD("mUNIT3_PROFESSION", p.masteryUNIT3_PROFESSION),
    RF_FIELD("rW", p.raidsWon),
    RF_FIELD("rL", p.raidsLost),
    RF_FIELD("rP", p.raidPoints),
    RF_FIELD("mining", p.miningSkill),
    RF_FIELD("mA", p.miniGameAchievements),
    RF_FIELD("mS", p.miniGameHighscore),
    RF_FIELD("bU", p.unlockedBoards.size()),
    RF_FIELD("aU", p.unlockedAvatars.size()),
    RF_FIELD("nA", p.numAchievements),
};
#undef RF_FIELD

constexpr std::string_view kTribes[] = {"UNIT1", "UNIT2", "UNIT3"};
constexpr std::uint32_t kBoards = 3;
// Tile ids run from 0, the base, to 92.
constexpr int kTilesPerBoard = 93;
constexpr std::string_view kObjectiveNames[] = {"o1", "o2", "o3"};

// Builds the name of a row's variable: "t", 3 and "tID" give "t3tID".
std::string row(std::string_view prefix, std::size_t i, std::string_view suffix) {
  std::string name;
  // The 4 leaves room for row numbers up to 9999; a longer one still works and at worst costs
  // another allocation.
  name.reserve(prefix.size() + 4 + suffix.size());
  name.append(prefix).append(std::to_string(i)).append(suffix);
  return name;
}

}  // namespace

// Dereferences both the player and the settings, so neither may be null; build() checks this
// before it calls.
void userFields(RequestVars& v, const RequestSource& s) {
  v.set("uName", s.player->playerName);
  v.set("uAvatar", s.player->playerAvatar);
  v.boolean("pSoc", s.settings->social);
  v.boolean("pRes", s.settings->highscores);
  v.boolean("pPro", s.settings->empire);
  v.number("time", s.lastSeconds.real());
  v.number("tuts", s.tutorialCount.real());
  v.boolean("pPurch", s.purchased);
}

// Sends every entry of the value table, zeros included, but a captain count only when it is above
// zero.
void variablesFields(RequestVars& v, const Player& p) {
  for (const ValueField& f : kValueFields) v.number(f.name, f.read(p));
  for (std::uint32_t b = 1; b <= kBoards; ++b) {
    for (std::string_view tribe : kTribes) {
      std::string key = std::to_string(b);
      key.append("_").append(tribe);
      const auto it = p.captainsDefeated.find(key);
      // The key is "1_UNIT2" and substr(1) keeps "_UNIT2", so the variable becomes "cap1_UNIT2".
      // Cutting one character is right only while board numbers have a single digit.
      if (it != p.captainsDefeated.end() && it->second > 0) v.number(row("cap", b, key.substr(1)), it->second);
    }
  }
}

void tileFields(RequestVars& v, const std::vector<std::shared_ptr<Tile>>& tiles) {
  std::size_t i = 0;
  for (const auto& t : tiles) {
    // `i` counts the rows written, not the positions in the list, so a null tile leaves no gap:
    // for A, null, B the rows are t0 and t1, and numTiles is 2.
    if (!t) continue;
    v.number(row("t", i, "bID"), t->BOARD_ID);
    v.number(row("t", i, "tID"), t->ID);
    v.set(row("t", i, "tT"), t->TYPE);
    v.number(row("t", i, "t"), t->getTier());
    v.number(row("t", i, "f"), t->foodPoints);
    v.number(row("t", i, "d"), t->DIFFICULTY);
    v.flag(row("t", i, "o"), t->isOwned);
    v.flag(row("t", i, "l"), t->lost);
    v.set(row("t", i, "fID"), t->friendObject ? t->friendObject->playerGUID : "-1");
    // Objectives count from 1 and the name array from 0, hence o - 1: objective 1 travels as "o1".
    for (int o = 1; o <= 3; ++o) v.flag(row("t", i, kObjectiveNames[o - 1]), t->hasObjective(o));
    v.number(row("t", i, "s"), t->scoutingPoints);
    v.number(row("t", i, "sID"), t->unitSetup);
    ++i;
  }
  v.number("numTiles", static_cast<double>(i));
}

// Without a full backup only the unit cards in the deck and the boosters attached to a card are
// sent; with one, every card that is not null. Units and boosters have separate row counters.
void cardFields(RequestVars& v, const Player& p, bool fullBackup) {
  std::size_t u = 0;
  std::size_t b = 0;
  if (p.cards) {
    for (const auto& card : p.cards->unitCards) {
      if (!card) continue;
      const bool inDeck = p.isCardInDeck(card->GUID);
      // Skipping before anything is written keeps the row numbers dense, since `u` moves on only
      // after a complete row.
      if (!fullBackup && !inDeck) continue;
      v.set(row("u", u, "ID"), card->GUID);
      v.set(row("u", u, "n"), card->unitName);
      v.set(row("u", u, "p"), card->profession);
      v.number(row("u", u, "xp"), card->xp);
      v.number(row("u", u, "aLv"), card->armorLvl);
      v.number(row("u", u, "wLv"), card->weaponLvl);
      v.set(row("u", u, "f"), card->unitType);
      v.number(row("u", u, "g"), card->gender);
      v.set(row("u", u, "c"), card->boosterCard ? card->boosterCard->GUID : "-1");
      v.number(row("u", u, "t"), card->tier);
      v.flag(row("u", u, "e"), inDeck);
      v.flag(row("u", u, "h"), card->hidden);
      v.number(row("u", u, "d"), card->deadTime);
      v.number(row("u", u, "dC"), card->deadCount);
      ++u;
    }
    for (const auto& booster : p.cards->boosterCards) {
      if (!booster) continue;
      // A `boostedCardID` of "-1" marks a booster that sits on no card.
      if (!fullBackup && booster->boostedCardID == "-1") continue;
      v.set(row("b", b, "ID"), booster->GUID);
      v.set(row("b", b, "e"), booster->effectType);
      v.number(row("b", b, "t"), booster->tier);
      v.set(row("b", b, "c"), booster->boostedCardID);
      ++b;
    }
  }
  // These stand outside the null check, so a player without a card collection still sends both
  // counts, as 0.
  v.number("numUnits", static_cast<double>(u));
  v.number("numBoosters", static_cast<double>(b));
}

// Walks every tier, tribe and type in a fixed order and asks for each counter by its composed
// name, so the rows come out in the same order each time. Counters at zero take no row, and with
// no rows at all nAc is left out too.
void achievementFields(RequestVars& v, const Player& p) {
  if (!p.albumAchievements) return;
  std::size_t n = 0;
  for (std::uint32_t tier = 1; tier <= GAMERULES::NUM_TIERS; ++tier) {
    for (std::string_view tribe : kTribes) {
      for (const std::string& type : GAMERULES::ALBUM_TYPES) {
        const std::string key = AlbumAchievements::nameOf(tier, tribe, type);
        const std::uint32_t count = p.albumAchievements->get(key);
        if (count == 0) continue;
        // The empty suffix makes "a0" carry the counter's name, while "a0l" carries its count.
        v.set(row("a", n, ""), key);
        v.number(row("a", n, "l"), count);
        ++n;
      }
    }
  }
  if (n > 0) v.number("nAc", static_cast<double>(n));
}

// Without an id nothing is written, not even the name.
void facebookFields(RequestVars& v, const RequestSource& s) {
  if (s.facebookID.absent()) return;
  const Value& id = s.facebookID;
  // The saved id may be a text or a number. numberText() writes a number without an exponent, so a
  // long id keeps the form of plain digits.
  v.set("fbID", id.isText() ? id.text() : RequestVars::numberText(id.real()));
  const std::string& name = s.facebookName.text();
  v.set("fbName", name.empty() ? "Anonymous" : name);
}

RequestVars build(std::string_view kind, const RequestSource& s) {
  RequestVars v;
  const auto it = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindGroups& k) { return k.kind == kind; });
  // An unknown kind, or a source without player or settings, gives an empty set of variables. The
  // writers below rely on this check for their dereferences.
  if (it == std::end(kKinds) || !s.player || !s.settings) return v;
  // Variables travel in the order they were first set, so the order of these calls is also the
  // order of the groups in the request.
  if (it->groups & kValues) variablesFields(v, *s.player);
  if (it->groups & kTiles) tileFields(v, s.tiles);
  if (it->groups & kCards) cardFields(v, *s.player, s.fullBackup);
  if ((it->groups & kAlbum) || (it->albumUnderFullBackup && s.fullBackup)) achievementFields(v, *s.player);
  if (it->groups & kUser) userFields(v, s);
  if (it->groups & kAccount) facebookFields(v, s);
  return v;
}

std::vector<std::shared_ptr<Tile>> tileRows(const Value& boardMap) {
  std::vector<std::shared_ptr<Tile>> rows;
  if (auto base = boardMap.get("tile0").as<Tile>()) rows.push_back(base);
  // Held apart until every id has been seen: if tile 50 is missing, the return in the loop drops
  // what was gathered from tiles 1 to 49.
  std::vector<std::shared_ptr<Tile>> rest;
  for (int id = 1; id < kTilesPerBoard; ++id) {
    auto tile = boardMap.get("tile" + std::to_string(id)).as<Tile>();
    if (!tile) return rows;  // an incomplete board sends its base only
    // A tile that is not owned counts as scouted once its points reach the full scouting duration;
    // partly scouted tiles are left out.
    if (tile->isOwned || tile->scoutingPoints >= GAMERULES::SCOUTING_DURATION) rest.push_back(tile);
  }
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

RequestVars raidEndFields(const RaidEnd& end) {
  RequestVars v;
  v.set("defenderID", end.defenderID);
  v.set("r_status", end.status);
  if (end.hasLoot) {
    v.number("r_gold", end.gold);
    v.number("r_xp", end.xp);
  }
  // These four are the same for every raid, whatever `end` holds.
  v.number("r_tileID", 0);
  v.number("r_boardID", 1);
  v.number("r_difficulty", 1);
  v.number("r_tier", 1);
  // The id needs both the "REVENGE" status and a value that is present; a revenge without one is
  // sent with no r_ID.
  if (end.status == "REVENGE" && !end.raidID.absent()) {
    v.set("r_ID", end.raidID.isText() ? end.raidID.text() : RequestVars::numberText(end.raidID.real()));
  }
  return v;
}

}  // namespace rf::request
