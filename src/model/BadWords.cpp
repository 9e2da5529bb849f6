/*
 * Decides whether a text contains a listed word. isValid() lowers the text and then each entry
 * through lowerCase(), which decodes UTF-8, maps every code point with lowerOf() and encodes the
 * result again. The search is a plain substring search over the whole list and stops at the first
 * hit.
 */
#include "model/BadWords.h"

#include "core/Utf8.h"

namespace rf {

namespace {

// Maps one code point to one code point by block, and returns those outside the handled ranges
// unchanged.
char32_t lowerOf(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c < 0x80) return c;
  // Capitals here sit 0x20 below their small letters, so 0xC4 becomes 0xE4. 0xD7 is the
  // multiplication sign and has no case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // The small form of this letter lies back in the Latin-1 block, so no offset rule covers it.
  if (c == 0x178) return 0xFF;
  // Capital and small letters alternate here with capitals on even codes: 0x100 becomes 0x101, and
  // 0x101 stays.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
  // In these two stretches the capitals are on odd codes instead, so 0x139 becomes 0x13A.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  // These Cyrillic capitals lie 0x50 below their small forms, so 0x400 becomes 0x450, while the
  // main alphabet above uses 0x20.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

}  // namespace

std::string BadWords::lowerCase(std::string_view text) {
  auto t = utf8Decode(text);
  for (auto& c : t) c = lowerOf(c);
  return utf8Encode(t);
}

// Disguised spellings match only as written here, since no digits or spaces are normalised.
// Entries may use either case because isValid() lowers them too. None may be empty: an empty
// string is found in every text, so all names would be refused.
const std::vector<std::string>& BadWords::badwords() {
  // English words and slurs with their common disguises, then Swedish ones.
  static const std::vector<std::string> list = {
      "asshole",    "assh0le",    "a55hole",    "azzhole",     "arsehole", "arsewipe",   "assclown",
      "asswipe",    "bastard",    "b4stard",    "bastrd",      "basterd",  "bitch",      "b1tch",
      "biatch",     "bitches",    "bitchy",     "btch",        "bollocks", "bo11ocks",   "bollox",
      "boner",      "bullshit",   "bu11shit",   "bullsh1t",    "butthole", "buttplug",   "buttfuck",
      "cocksucker", "c0cksucker", "cocksuck",   "cockface",    "cunt",     "cunts",      "kunt",
      "cuntface",   "dickhead",   "d1ckhead",   "dickface",    "dickwad",  "dildo",      "d1ldo",
      "douchebag",  "douche",     "dyke",       "faggot",      "fagg0t",   "fagot",      "faggit",
      "f4ggot",     "fuck",       "fuk",        "fuq",         "phuck",    "fucker",     "fuckers",
      "fucking",    "fuckin",     "fcuk",       "fukker",      "fuckface", "fuckwit",    "fuckhead",
      "motherfuck", "mofo",       "muthafucka", "jackass",     "jerkoff",  "jizz",       "j1zz",
      "knobhead",   "knobend",    "masturbat",  "nazi",        "n4zi",     "nigger",     "n1gger",
      "nigga",      "n1gga",      "niggah",     "nigg3r",      "negro",    "chink",      "gook",
      "spick",      "kike",       "k1ke",       "wetback",     "retard",   "r3tard",     "tranny",
      "paki",       "pussy",      "puss1",      "pussies",     "prick",    "pr1ck",      "queer",
      "qu33r",      "rapist",     "rape",       "r4pe",        "shit",     "sh1t",       "shite",
      "shithead",   "shitface",   "shitty",     "bullcrap",    "crap",     "slut",       "s1ut",
      "sluts",      "slutty",     "skank",      "whore",       "wh0re",    "whores",     "hoe",
      "twat",       "tw4t",       "twats",      "wank",        "wanker",   "w4nker",     "wankstain",
      "tosser",     "t0sser",     "tits",       "t1ts",        "titties",  "boobs",      "b00bs",
      "penis",      "pen1s",      "vagina",     "vag1na",      "an4l",     "porn",       "p0rn",
      "pedo",       "paedo",      "pedophile",  "hitler",      "h1tler",   "cumshot",    "cumslut",
      "cumdump",    "gangbang",   "handjob",    "blowjob",     "bl0wjob",  "rimjob",     "fellatio",
      "beaner",     "coon",       "darkie",     "shitbag",     "shitcunt", "dumbass",    "dipshit",
      "fatass",     "fuuck",      "fuckk",      "shiit",       "biitch",   "cuunt",      "diick",
      "ffaggot",    "whoore",     "FUCK",       "Fuck",        "FuCk",     "SHIT",       "Shit",
      "ShIt",       "CUNT",       "Cunt",       "BITCH",       "Bitch",    "DICKHEAD",   "Dickhead",
      "WHORE",      "Whore",      "SLUT",       "Slut",        "NIGGER",   "Nigger",     "NIGGA",
      "FAGGOT",     "Faggot",     "PUSSY",      "Pussy",       "TWAT",     "Twat",       "WANKER",
      "Wanker",     "ASSHOLE",    "Asshole",    "NAZI",        "Nazi",     "COCKSUCKER", "Cocksucker",
      "RETARD",     "Retard",     "PENIS",      "f u c k",     "s h i t",  "c u n t",    "b i t c h",
      "d i c k",    "f a g",      "n a z i",    "fitta",       "kuk",      "horunge",    "knulla",
      "jävlar",     "kukhuvud",   "subba",      "fittkärring", "röv",      "rövhål",
  };
  return list;
}

bool BadWords::isValid(std::string_view text) {
  const std::string lower = lowerCase(text);
  for (const auto& word : badwords()) {
    // A hit inside a longer word counts as well, so a short entry also refuses every name that
    // merely contains it. Empty text passes.
    if (lower.find(lowerCase(word)) != std::string::npos) return false;
  }
  return true;
}

}  // namespace rf
