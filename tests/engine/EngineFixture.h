#pragma once
// An engine on a simulated clock with the fake font backend and in-memory images.
#include <gtest/gtest.h>

#include "core/Clock.h"
#include "engine/Engine.h"
#include "engine/text/FakeFontBackend.h"

namespace rf {

struct EngineFixture : ::testing::Test {
  SimulatedClock clock;
  FakeFontBackend fonts;
  MemoryImages images;
  Engine engine{clock, fonts, images, "assets/clips"};

  // Moves the clock and runs what falls due.
  void run(double ms) {
    clock.advance(ms);
    engine.update();
  }
  // A solid image of one colour (premultiplied).
  static std::shared_ptr<Image> solid(int w, int h, Rgba c, double density = 1) {
    auto img = Image::create(w, h, density);
    img->fill(c);
    return img;
  }
};

}  // namespace rf
