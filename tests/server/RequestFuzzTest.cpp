/*
 * Feeds thousands of damaged requests to the fuzz target inside an ordinary test run. Each round
 * takes the next seed, lets mutate spoil a copy and hands the bytes to the target. There are no
 * expectations here: a failure shows as an abort of the whole run.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "server/fuzz/RequestFuzzTarget.h"

namespace {

// Seeds: a request of each kind that the game really sends, mutated at random. The target
// aborts the run on any failure that is not a refusal, and the sanitizers watch its memory.
std::string seed(int first, const char* rest) { return std::string(1, static_cast<char>(first)) + rest; }

// The leading byte is added as a character of its own, since a zero byte inside a literal would
// end the text there. The seed that starts with zero spells out its pass key, action and uid.
const std::vector<std::string> kSeeds = {
    seed(0x01, "uName=Ragnar&uAvatar=Avatar_2&pSoc=true&pRes=true&pPro=false&time=10&xp=5&gold=3&cap1_UNIT1=2"),
    seed(0x03, "numTiles=1&t0bID=1&t0tID=4&t0tT=FARM&t0t=1&t0f=2&t0d=3&t0o=1&t0l=0&t0fID=-1&t0o1=1&t0s=12&t0sID=2"
    "&numUnits=1&u0ID=C&u0n=Ulf&u0p=ROGUE&u0f=UNIT1&u0e=1&numBoosters=1&b0ID=B&b0e=HP&b0c=C&nAc=1"
    "&a0=TIER1_UNIT1_ALL&a0l=3"),
    seed(0x09, "result=77"),
    seed(0x0B, "fbID=123&fbName=Someone"),
    seed(0x0D, "fbID=123"),
    seed(0x1D, "searchString=rag&startIndex=0"),
    seed(0x17, ""),
    seed(0x1B, "profileID=AAAAAAAA-BBBB-CCCC-DDDD-000000000002"),
    seed(0x25, "friendID=AAAAAAAA-BBBB-CCCC-DDDD-000000000002"),
    seed(0x11, "r_status=VICTORY&defenderID=AAAAAAAA-BBBB-CCCC-DDDD-000000000001&r_ID=1&r_gold=4"),
    seed(0x00, "passKey=FuzzKey&action=GET_SOCIAL&uID=AAAAAAAA-BBBB-CCCC-DDDD-000000000001"),
};

std::string mutate(std::string s, std::mt19937& rng) {
  static const std::string kPieces[] = {"&", "=", "%", "%00", "%C3%28", "+", "1e308", "-1", "99999999999999999999",
                                        "numTiles=279", "nAc=54", "%FF", "\"", "'", "t0bID=", "u0p=", "nan"};
  const int edits = 1 + static_cast<int>(rng() % 6);
  for (int e = 0; e < edits; ++e) {
    // An empty text has no position to draw, and a remainder by zero must be avoided.
    const std::size_t at = s.empty() ? 0 : rng() % s.size();
    switch (rng() % 5) {
      case 0:
        if (!s.empty()) s[at] = static_cast<char>(rng() % 256);
        break;
      case 1:
        s.insert(at, kPieces[rng() % std::size(kPieces)]);
        break;
      case 2:
        // erase stops at the end of the text, so the count may reach past it.
        s.erase(at, rng() % 8);
        break;
      case 3:
        s.insert(at, s.substr(at, rng() % 32));
        break;
      default:
        // Cuts the text off at the position; at 0 nothing remains, not even the leading byte, and
        // later edits must cope with that.
        s.resize(at);
        break;
    }
  }
  return s;
}

TEST(RequestFuzz, MutatedRequestsAreAnsweredOrRefusedAndNothingElse) {
  // The fixed start value gives the same mutations on each run, so a failure can be repeated.
  std::mt19937 rng(20260105);
  constexpr int kRounds = 4000;
  for (int i = 0; i < kRounds; ++i) {
    const std::string input = mutate(kSeeds[i % kSeeds.size()], rng);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  }
  // The unspoiled seeds run as well, as a mutation may hide what a well-formed request reaches.
  for (const auto& seed : kSeeds)
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
}

}  // namespace
