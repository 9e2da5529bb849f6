#pragma once
// A scripted random source and a simulated clock installed for one test.
#include <gtest/gtest.h>

#include <vector>

#include "core/Clock.h"
#include "core/Random.h"
#include "model/ModelServices.h"

namespace rf::test {

// The uniform real that makes floor(r x n) give k.
inline double valueFor(int k, int n) { return (k + 0.5) / n; }

class ModelTest : public ::testing::Test {
 protected:
  ScriptedRandom random{{0.5}};
  SeededRandom ids{42};
  SimulatedClock clock;
  ModelServices::Scope scope{&random, &clock, &ids};

  void script(std::vector<double> values) { random.set(std::move(values)); }
};

}  // namespace rf::test
