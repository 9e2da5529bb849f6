/*
 * Turns one fuzzer input into a request body, parses it and answers it inside a database
 * transaction. A Refusal during the answer rolls back to the savepoint and the transaction still
 * commits; any other exception escapes and ends the run. The World is built once per process, so
 * rows written by one input are there for the next.
 */
#include "server/fuzz/RequestFuzzTarget.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "server/Requests.h"

namespace {

using namespace rf::server;

constexpr const char* kKey = "FuzzKey";
// A fixed time, so that an input does not behave differently from one run to the next.
constexpr std::int64_t kNow = 1767607200000LL;

struct World {
  Storage db{":memory:"};
  RankIndex ranks;
  ServerSettings settings;
  World() { settings.passKey = kKey; }
};

World& world() {
  static World w;
  return w;
}

}  // namespace

// The first byte picks whether valid credentials and a known kind lead the body, so that the
// mutations reach the answers and not only the checks in front of them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = world();
  std::string body;
  if (size > 0 && (data[0] & 1)) {
    static const char* const kActions[] = {
        "UPDATE_USER", "UPDATE_EMPIRE", "UPDATE_CARDS", "PRIVACY", "STORE_RESULT", "FB_STATUS", "FB_RESTORE",
        "RAID_START", "RAID_END", "GET_AWARDS", "GET_HIGHSCORES", "GET_SOCIAL", "GET_EVENTS", "GET_USER",
        "SEARCH_PROFILES", "SEARCH_MORE_PROFILES", "GET_PROFILES", "GET_FRIENDS", "REQUEST_FRIEND",
        "ACCEPT_FRIEND", "REMOVE_FRIEND", "REMOVE_REQUEST"};
    // Bit 0 chose this branch, bits 5 to 7 pick one of eight players, and the byte shifted right
    // by one picks the kind. For 0x53 the player digit is 2 and 41 % 22 = 19 gives ACCEPT_FRIEND.
    body = std::string("passKey=") + kKey + "&uID=AAAAAAAA-BBBB-CCCC-DDDD-00000000000" +
           std::to_string(data[0] >> 5) + "&action=" + kActions[(data[0] >> 1) % std::size(kActions)] + "&";
  }
  if (size > 1) body.append(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::function<void()>> hooks;
  Context ctx{w.db, w.ranks, kNow, hooks};
  try {
    const ParsedRequest request = parseRequest(body, w.settings);
    // Parsing comes first, so a body refused there leaves no transaction open.
    w.db.begin(true);
    w.db.savepoint();
    try {
      (void)answerRequest(request, ctx, w.settings);
      w.db.release();
    } catch (const Refusal&) {
      w.db.rollbackToSavepoint();
    }
    w.db.commit();
    // The hooks collected through ctx run only after the commit has gone through.
    for (auto& h : hooks) h();
  } catch (const Refusal&) {
  }
  return 0;
}
