#include "model/BadWords.h"

#include <cstdint>

namespace rf {

namespace {

std::uint32_t lowerOf(std::uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

void append(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::string BadWords::lowerCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    bool whole = len > 0 && i + static_cast<std::size_t>(len) <= text.size();
    std::uint32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; whole && k < len; ++k) {
      const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((cont & 0xC0) != 0x80) whole = false;
      c = (c << 6) | (cont & 0x3F);
    }
    if (!whole) {  // a stray byte is kept as it is
      out.push_back(text[i]);
      ++i;
      continue;
    }
    append(out, lowerOf(c));
    i += static_cast<std::size_t>(len);
  }
  return out;
}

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
    if (lower.find(lowerCase(word)) != std::string::npos) return false;
  }
  return true;
}

}  // namespace rf
