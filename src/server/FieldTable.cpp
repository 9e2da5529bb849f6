/*
 * Holds the constant tables that tie each stored column to its protocol names and bounds. Single
 * player values sit in one flat list, while tiles, units, boosters and albums are row tables that
 * join a field list with prefixes, count names and a row limit. Choice fields point at the word
 * lists, so those are defined first. The accessors at the end hand out views of this static data,
 * which does not change at run time.
 */
#include "server/FieldTable.h"

#include <array>

#include "server/Limits.h"

namespace rf::server {

namespace {
// Every max in kValues is one of these two. Entries are matched to members by position, and the
// column and the three protocol names are all string views, so two swapped names would still
// compile. An empty name means not sent: "ap" is uploaded but goes out in neither a profile nor a
// restore, while "crystals" returns only as "vC".
constexpr double kAmount = kMaxAmount;
constexpr double kLevel = kMaxLevel;

// clang-format off
constexpr ValueField kValues[] = {
    // column              upload               profile     restore  max      raid   >0
    {"crystals",           "cryst",             "",         "vC",    kAmount, false, false},
    {"gold",               "gold",              "gold",     "vG",    kAmount, false, false},
    {"xp",                 "xp",                "xp",       "vXP",   kAmount, true,  false},
    {"ap",                 "ap",                "",         "",      kAmount, false, false},
    {"food",               "fp",                "fp",       "vF",    kAmount, false, false},
    {"mastery_points",     "mp",                "mp",       "vM",    kAmount, false, false},
    {"up_gold",            "uGOLD",             "uG",       "vuG",   kLevel,  false, false},
    {"up_xp",              "uXP",               "uX",       "vuX",   kLevel,  false, false},
    {"up_unit1",           "uUNIT1",            "u1",       "u1",    kLevel,  true,  false},
    {"up_unit2",           "uUNIT2",            "u2",       "u2",    kLevel,  true,  false},
    {"up_unit3",           "uUNIT3",            "u3",       "u3",    kLevel,  true,  false},
    {"up_resource",        "uRESOURCE",         "uR",       "vuR",   kLevel,  false, false},
    {"up_booster",         "uBOOSTER",          "uB",       "vuB",   kLevel,  true,  false},
    {"train_atk",          "tATK",              "tATK",     "vtA",   kLevel,  true,  false},
    {"train_hp",           "tHP",               "tHP",      "vtH",   kLevel,  true,  false},
    {"train_armory",       "tARMORY",           "tARMORY",  "vtAR",  kLevel,  true,  false},
    {"train_food",         "tFOOD",             "tFOOD",    "vtF",   kLevel,  false, false},
    {"train_mastery",      "tMASTERY",          "tMASTERY", "vtM",   kLevel,  false, false},
    {"m1_critical",        "mUNIT1_CRIT",       "m1c",      "m1C",   kLevel,  true,  false},
    {"m1_strategy",        "mUNIT1_STRAT",      "m1s",      "m1S",   kLevel,  true,  false},
    {"m1_morale",          "mUNIT1_MORALE",     "m1m",      "m1M",   kLevel,  true,  false},
    {"m1_profession",      "mUNIT1_PROFESSION", "m1p",      "m1P",   kLevel,  true,  false},
    {"m2_critical",        "mUNIT2_CRIT",       "m2c",      "m2C",   kLevel,  true,  false},
    {"m2_strategy",        "mUNIT2_STRAT",      "m2s",      "m2S",   kLevel,  true,  false},
    {"m2_morale",          "mUNIT2_MORALE",     "m2m",      "m2M",   kLevel,  true,  false},
    {"m2_profession",      "mUNIT2_PROFESSION", "m2p",      "m2P",   kLevel,  true,  false},
    {"m3_critical",        "mUNIT3_CRIT",       "m3c",      "m3C",   kLevel,  true,  false},
    {"m3_strategy",        "mUNIT3_STRAT",      "m3s",      "m3S",   kLevel,  true,  false},
    {"m3_morale",          "mUNIT3_MORALE",     "m3m",      "m3M",   kLevel,  true,  false},
    {"m3_profession",      "mUNIT3_PROFESSION", "m3p",      "m3P",   kLevel,  true,  false},
    {"raid_points",        "rP",                "rP",       "vRp",   kAmount, true,  false},
    {"mining",             "mining",            "mining",   "mM",    kAmount, false, false},
    {"mining_targets",     "mA",                "",         "mA",    kLevel,  false, false},
    {"mining_best",        "mS",                "",         "mS",    kAmount, false, false},
    {"boards",             "bU",                "bU",       "vBo",   kLevel,  false, false},
    {"avatars",            "aU",                "",         "vAv",   kLevel,  false, false},
    {"achievements",       "nA",                "",         "vNA",   kAmount, false, false},
    {"cap1_unit1",         "cap1_UNIT1",        "cap1_UNIT1", "cap1_UNIT1", kLevel, false, true},
    {"cap1_unit2",         "cap1_UNIT2",        "cap1_UNIT2", "cap1_UNIT2", kLevel, false, true},
    {"cap1_unit3",         "cap1_UNIT3",        "cap1_UNIT3", "cap1_UNIT3", kLevel, false, true},
    {"cap2_unit1",         "cap2_UNIT1",        "cap2_UNIT1", "cap2_UNIT1", kLevel, false, true},
    {"cap2_unit2",         "cap2_UNIT2",        "cap2_UNIT2", "cap2_UNIT2", kLevel, false, true},
    {"cap2_unit3",         "cap2_UNIT3",        "cap2_UNIT3", "cap2_UNIT3", kLevel, false, true},
    {"cap3_unit1",         "cap3_UNIT1",        "cap3_UNIT1", "cap3_UNIT1", kLevel, false, true},
    {"cap3_unit2",         "cap3_UNIT2",        "cap3_UNIT2", "cap3_UNIT2", kLevel, false, true},
    {"cap3_unit3",         "cap3_UNIT3",        "cap3_UNIT3", "cap3_UNIT3", kLevel, false, true},
};

// kUnitFields keeps a span over this array, not a copy, so it has to stay in static storage. The
// same five words end the album keys below, which add "ALL".
constexpr std::string_view kProfessions[] = {"BERSERKER", "CHIEFTAIN", "SHAMAN", "ROGUE", "Z_DEFAULT"};
// These words are spelled out again in RF_ALBUM_TIER, so a tribe added here gets no album keys
// until the macro lists it too.
constexpr std::string_view kTribes[] = {"UNIT1", "UNIT2", "UNIT3"};
constexpr std::string_view kEffects[] = {"ATK", "HP", "ARMORY"};

// "TIER" + tier + "_" + tribe + "_" + album type, for tiers 1 to 3.
constexpr std::string_view kAlbum[] = {
#define RF_ALBUM_TRIBE(t, u) "TIER" #t "_" #u "_Z_DEFAULT", "TIER" #t "_" #u "_BERSERKER", \
    "TIER" #t "_" #u "_CHIEFTAIN", "TIER" #t "_" #u "_SHAMAN", "TIER" #t "_" #u "_ROGUE", "TIER" #t "_" #u "_ALL"
#define RF_ALBUM_TIER(t) RF_ALBUM_TRIBE(t, UNIT1), RF_ALBUM_TRIBE(t, UNIT2), RF_ALBUM_TRIBE(t, UNIT3)
    RF_ALBUM_TIER(1), RF_ALBUM_TIER(2), RF_ALBUM_TIER(3)
#undef RF_ALBUM_TIER
#undef RF_ALBUM_TRIBE
};
// Three tiers, three tribes and six types make 54 keys, from "TIER1_UNIT1_Z_DEFAULT" to
// "TIER3_UNIT3_ALL". The size is also the row limit of kAlbums, so a slip in the macros would
// otherwise shift that limit unnoticed.
static_assert(std::size(kAlbum) == std::size_t{3} * 3 * 6);

using K = CellKind;
// A suffix has a meaning only together with its direction: the type of tile 5 is uploaded as
// "t5tT" and sent back as "t5t", while an uploaded "t5t" is the tier. For a Token the max is a
// length in bytes, not a value.
constexpr RowField kTileFields[] = {
    // column       upload  profile  restore kind       min   max
    {"board",       "bID",  "bI",    "bI",   K::Whole,  1,    3},
    {"tile",        "tID",  "tI",    "tI",   K::Whole,  0,    92},
    {"type",        "tT",   "t",     "t",    K::Token,  0,    24},
    {"tier",        "t",    "-",      "-",     K::Whole,  0,    kLevel},
    {"food",        "f",    "f",     "f",    K::Number, 0,    kAmount},
    {"difficulty",  "d",    "d",     "d",    K::Whole,  0,    kLevel},
    {"owned",       "o",    "-",      "o",    K::Flag,   0,    1},
    {"lost",        "l",    "l",     "l",    K::Flag,   0,    1},
    {"ally",        "fID",  "-",      "-",     K::Token,  0,    kMaxTokenBytes},
    {"o1",          "o1",   "o1",    "o1",   K::Flag,   0,    1},
    {"o2",          "o2",   "o2",    "o2",   K::Flag,   0,    1},
    {"o3",          "o3",   "o3",    "o3",   K::Flag,   0,    1},
    {"scouting",    "s",    "s",     "s",    K::Number, 0,    kAmount},
    {"setup",       "sID",  "-",      "sI",   K::Whole,  0,    kLevel},
};
// Choice fields leave min and max at 0, since the word list is what limits them. A guid needs at
// least one byte, whereas a name may be empty. Only dead_time and dead_count accept values below
// 0, down to -1, and neither is sent back.
constexpr RowField kUnitFields[] = {
    {"guid",        "ID",   "ID",    "ID",   K::Token,  1,    kMaxTokenBytes},
    {"name",        "n",    "n",     "n",    K::Text,   0,    kMaxNameBytes},
    {"profession",  "p",    "p",     "p",    K::Choice, 0,    0, kProfessions},
    {"xp",          "xp",   "X",     "X",    K::Number, 0,    kAmount},
    {"armor",       "aLv",  "aL",    "aL",   K::Whole,  0,    kLevel},
    {"weapon",      "wLv",  "wL",    "wL",   K::Whole,  0,    kLevel},
    {"tribe",       "f",    "uT",    "uT",   K::Choice, 0,    0, kTribes},
    {"gender",      "g",    "g",     "g",    K::Whole,  0,    kLevel},
    {"booster",     "c",    "-",      "-",     K::Token,  0,    kMaxTokenBytes},
    {"tier",        "t",    "t",     "t",    K::Whole,  0,    kLevel},
    {"in_deck",     "e",    "-",      "e",    K::Flag,   0,    1},
    {"hidden",      "h",    "-",      "-",     K::Flag,   0,    1},
    {"dead_time",   "d",    "-",      "-",     K::Number, -1,   kAmount},
    {"dead_count",  "dC",   "-",      "-",     K::Number, -1,   kAmount},
};
// The card goes one way: it is uploaded but, unlike the other three fields, is never sent back.
constexpr RowField kBoosterFields[] = {
    {"guid",        "ID",   "ID",    "ID",   K::Token,  1,    kMaxTokenBytes},
    {"effect",      "e",    "eT",    "eT",   K::Choice, 0,    0, kEffects},
    {"tier",        "t",    "t",     "t",    K::Whole,  0,    kLevel},
    {"card",        "c",    "-",      "-",     K::Token,  0,    kMaxTokenBytes},
};
// The empty suffix makes the key's name just prefix and index: album 3 uploads its key as "a3" and
// its value as "a3l". A "-" there would mean the key is not sent at all.
constexpr RowField kAlbumFields[] = {
    {"key",         "",     "-",     "",     K::Choice, 0,    0, kAlbum},
    {"value",       "l",    "-",      "l",    K::Number, 0,    kAmount},
};
// clang-format on

const RowTable kTiles{"tiles", "t", "t", "t", "numTiles", "nT", "nT", kMaxTiles, kTileFields};
// Units go up under "u" but come back under "c", and their count changes from "numUnits" to "nC":
// the xp of unit 5 is uploaded as "u5xp" and returned as "c5X".
const RowTable kUnits{"units", "u", "c", "c", "numUnits", "nC", "nC", kMaxUnits, kUnitFields};
const RowTable kBoosters{"boosters", "b", "b", "b", "numBoosters", "nB", "nB", kMaxBoosters, kBoosterFields};
// Profiles carry no albums, as the "-" for the count and for both fields says. The row limit
// equals the number of possible keys, enough for one row per key.
const RowTable kAlbums{"albums", "a", "a", "a", "nAc", "-", "nA", std::size(kAlbum), kAlbumFields};
}  // namespace

// The span covers a constant array that lives as long as the program, so callers may keep it.
std::span<const ValueField> playerValues() { return kValues; }
const RowTable& tileRows() { return kTiles; }
const RowTable& unitRows() { return kUnits; }
const RowTable& boosterRows() { return kBoosters; }
const RowTable& albumRows() { return kAlbums; }

}  // namespace rf::server
