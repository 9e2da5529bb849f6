/*
 * Checks what a dispatcher does with its listeners when they are duplicated, orphaned, or changed
 * while an event is being sent. Node supplies the parent link that bubbling follows, and Counter
 * is a Lifetime owner whose listeners must end with it. The tests register handlers under an
 * owner, dispatch by name, and read the effects from local counters and strings.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Events.h"

namespace rf {
namespace {

struct Node : EventDispatcher {
  Node* parent = nullptr;
  EventDispatcher* eventParent() const override { return parent; }
};

struct Counter : Lifetime {
  int hits = 0;
  void onHit(Event&) { ++hits; }
};

TEST(Events, AddingTheSameListenerTwiceRunsItOnce) {
  Node n;
  Counter c;
  n.on("HIT", &c, &Counter::onHit);
  n.on("HIT", &c, &Counter::onHit);
  int tagged = 0;
  // A lambda has no identity to compare, so the tag stands in for it: a second registration under
  // the same event, owner and tag must not add a second run.
  n.on("HIT", &c, "tag", [&](Event&) { ++tagged; });
  n.on("HIT", &c, "tag", [&](Event&) { ++tagged; });
  n.dispatch("HIT");
  EXPECT_EQ(c.hits, 1);
  EXPECT_EQ(tagged, 1);
}

TEST(Events, BubblingReachesEveryAncestorUnlessStopped) {
  Node root, mid, leaf;
  mid.parent = &root;
  leaf.parent = &mid;
  std::string order;
  root.on("SOUND_TAP", &root, "r", [&](Event& e) {
    order += "r";
    EXPECT_EQ(e.target, &leaf);
  });
  mid.on("SOUND_TAP", &mid, "m", [&](Event&) { order += "m"; });
  leaf.dispatch("SOUND_TAP", true);
  // Without the bubbling flag the event stays on leaf, which has no listener, so this adds nothing
  // to the "mr" of the first dispatch.
  leaf.dispatch("SOUND_TAP", false);
  EXPECT_EQ(order, "mr");
  // Stopping on mid still lets mid's own "m" run, but root is no longer reached, so the third
  // dispatch appends just "m".
  mid.on("SOUND_TAP", &mid, "stop", [](Event& e) { e.stopPropagation(); });
  leaf.dispatch("SOUND_TAP", true);
  EXPECT_EQ(order, "mrm");
}

TEST(Events, ListenersOfADeadOwnerEnd) {
  Node n;
  auto c = std::make_unique<Counter>();
  n.on("HIT", c.get(), &Counter::onHit);
  c.reset();
  EXPECT_FALSE(n.hasListener("HIT"));
  n.dispatch("HIT");  // must not touch the dead owner
}

TEST(Events, HandlerMayRemoveListenersOrDestroyItsDispatcher) {
  Node n;
  Counter c;
  int second = 0;
  n.on("HIT", &c, "first", [&](Event&) { n.off("HIT", &c, "second"); });
  n.on("HIT", &c, "second", [&](Event&) { ++second; });
  n.dispatch("HIT");
  EXPECT_EQ(second, 0);

  auto doomed = std::make_unique<Node>();
  int after = 0;
  // This frees the Node while its own dispatch() is on the stack, so dispatch() may not touch the
  // object after the handler returns, and "after" must not run.
  doomed->on("CLOSE", &c, "kill", [&](Event&) { doomed.reset(); });
  doomed->on("CLOSE", &c, "after", [&](Event&) { ++after; });
  doomed->dispatch("CLOSE");
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(after, 0);
}

TEST(Events, ListenerAddedDuringDispatchWaitsForTheNext) {
  Node n;
  Counter c;
  int late = 0;
  // The second dispatch registers "late" again under the same tag, which is why the count ends at
  // 1 and does not grow.
  n.on("HIT", &c, "adder", [&](Event&) { n.on("HIT", &c, "late", [&](Event&) { ++late; }); });
  n.dispatch("HIT");
  EXPECT_EQ(late, 0);
  n.dispatch("HIT");
  EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace rf
