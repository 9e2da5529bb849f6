#include "app/online/fuzz/ReplyFuzzTarget.h"

#include <memory>
#include <string_view>

#include "app/online/OtherPlayers.h"
#include "app/online/ReplyFields.h"
#include "core/Clock.h"
#include "core/FormEncoding.h"
#include "core/Random.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"

namespace {

using namespace rf;

struct World {
  ScriptedRandom random{{0.5}};
  SeededRandom ids{1};
  SimulatedClock clock;
  std::vector<std::shared_ptr<RaidObject>> raids;
  std::vector<std::shared_ptr<FriendObject>> allies;
};

World& world() {
  static World w;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = world();
  // The sources are the target's for the call only: a test program runs other tests after it.
  ModelServices::Scope scope{&w.random, &w.clock, &w.ids};
  const FormFields reply = formDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)reply::number(reply, "ver_num");
  (void)reply::whole(reply, "rPos", 1000);
  // The merges keep state from one input to the next, as the game's lists do between polls.
  w.raids = social::compareRaids(w.raids, social::raidRows(reply, w.raids));
  w.allies = social::compareFriends(w.allies, social::allyRows(reply).allies);
  (void)social::requestIds(reply);
  (void)social::raidCounts(reply);
  const auto other = social::otherPlayer(reply, "AAAAAAAA-0000-1111-2222-333344445555",
                                         formGet(reply, "uN0"), formGet(reply, "a0"));
  (void)social::plainName(formGet(reply, "uNF0"));
  if (w.raids.size() > social::kMaxRows * 4) w.raids.clear();
  return other.player ? 0 : 1;
}
