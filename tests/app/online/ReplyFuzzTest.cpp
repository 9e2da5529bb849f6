/*
 * Damages well-formed server replies at random and passes each one to the fuzz target's entry
 * point, so that an ordinary test run covers broken input too. mutate works on its own copy of a
 * seed, which leaves the seeds intact for later rounds.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/online/fuzz/ReplyFuzzTarget.h"

namespace {

// Seeds: replies as the server sends them, mutated at random and fed to the fuzz target.
const std::vector<std::string> kSeeds = {
    "TYPE=GET_EVENTS&nRaids=2&raID0=4&raA0=AAAAAAAA-0000-1111-2222-333344445555&raAN0=Ulf&raAA0=Avatar_2&raD0=3"
    "&raID1=5&raA1=BBBBBBBB-0000-1111-2222-333344445555&nRF=1&uIDF0=AAAAAAAA-0000-1111-2222-333344445555"
    "&uNF0=Ulf&aF0=Avatar_1&xF0=10&IDF0=3&nRR=1&IDR0=9&rWI=2&rLO=5&rID=1&rg=100",
    "TYPE=GET_USER&isF=1&isP=1&nF=2&gold=5&xp=70&bU=3&cap1_UNIT2=1&tATK=2&m2p=3&nC=1&c0ID=C&c0uT=UNIT1&c0t=1"
    "&c0p=SHAMAN&c0n=Bj%C3%B6rn&nB=1&b0ID=B&b0t=2&b0eT=HP&nT=2&t0bI=1&t0tI=0&t0t=BASE&t1bI=2&t1tI=44"
    "&t1t=BOOSTER3&t1l=0&t1o3=1&rWI=1&rLO=1",
    "TYPE=STORE_RESULT&rPos=3&ver_num=2&ver_type=1&user_msg=hi&user_msg_ID=4",
};

std::string mutate(std::string s, std::mt19937& rng) {
  static const std::string kPieces[] = {"&", "=", "%", "%00", "%C3%28", "%F0%9F", "+", "1e308", "-1", "nan", "inf",
                                        "99999999999999999999", "nRaids=999", "nC=4294967296", "nT=1000",
                                        "t0t=../x", "c0t=0", "%FF", "0x10", "1.5"};
  const int edits = 1 + static_cast<int>(rng() % 6);
  for (int e = 0; e < edits; ++e) {
    // The empty check avoids a modulo by zero; position 0 is still valid for inserting into or
    // erasing from an empty string.
    const std::size_t at = s.empty() ? 0 : rng() % s.size();
    switch (rng() % 4) {
      case 0:
        if (!s.empty()) s[at] = static_cast<char>(rng() % 256);
        break;
      case 1:
        s.insert(at, kPieces[rng() % std::size(kPieces)]);
        break;
      case 2:
        // erase stops at the end of the string, so a length past it does no harm.
        s.erase(at, rng() % 8);
        break;
      default:
        // substr makes a copy first, so the string is not inserted into itself while it changes.
        s.insert(at, s.substr(0, rng() % 64));
        break;
    }
  }
  return s;
}

TEST(ReplyFuzzTest, MutatedRepliesAreReadWithoutFault) {
  // The fixed seed gives the same 4000 inputs on each run, so a failure can be repeated.
  std::mt19937 rng(20261229);
  for (int i = 0; i < 4000; ++i) {
    const std::string input = mutate(kSeeds[static_cast<std::size_t>(i) % kSeeds.size()], rng);
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
  }
}

}  // namespace
