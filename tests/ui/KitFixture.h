#pragma once
// An engine on a simulated clock with the kit's classes registered and the designed clips of
// assets/clips; pictures are transparent stand-ins of a fixed size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Clock.h"
#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "engine/text/FakeFontBackend.h"
#include "ui/KitClasses.h"

namespace rf {

struct KitFixture : ::testing::Test {
  static constexpr double kFrameMs = 1000.0 / 60.0;

  KitFixture() {
    images.setFallback(64, 64);
    registerKitClasses(engine.clips());
  }

  SimulatedClock clock;
  FakeFontBackend fonts;
  MemoryImages images;
  Engine engine{clock, fonts, images, "assets/clips"};

  void run(double ms) {
    clock.advance(ms);
    engine.update();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) run(kFrameMs);
  }

  // An instance of a designed clip as its registered class, added to the stage.
  template <class T>
  std::shared_ptr<T> make(std::string_view symbol) {
    auto made = std::dynamic_pointer_cast<T>(engine.clips().make(symbol));
    EXPECT_TRUE(made) << symbol << " is not made as the wanted class";
    if (made) engine.stage().addChild(made);
    return made;
  }

  // Counts the events of one type that reach `on` (by bubbling or sent there).
  struct Counter {
    int count = 0;
    std::vector<std::string> order;
  };
  std::shared_ptr<Counter> count(EventDispatcher& on, std::vector<std::string_view> types) {
    auto c = std::make_shared<Counter>();
    for (auto type : types) {
      on.on(type, c.get(), std::string(type), [c](Event& e) {
        ++c->count;
        c->order.push_back(e.type);
      });
    }
    counters_.push_back(c);
    return c;
  }

  void tap(double x, double y) {
    engine.input().press(x, y);
    engine.input().release(x, y);
  }

 private:
  std::vector<std::shared_ptr<Counter>> counters_;
};

}  // namespace rf
