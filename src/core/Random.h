#pragma once
// Sources of uniform reals 0 <= r < 1. Rules and cosmetics each get their own source, so a
// seed replays a game whatever the frame rate.
#include <cstdint>
#include <random>
#include <vector>

namespace rf {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double next() = 0;  // uniform, 0 <= r < 1

  int pick(int n) { return static_cast<int>(next() * n); }  // floor(r x n)
  bool perMille(int v) { return static_cast<int>(next() * 1000) < v; }
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed = 1) : gen_(seed) {}
  double next() override { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }
  void reseed(std::uint64_t seed) { gen_.seed(seed); }

 private:
  std::mt19937_64 gen_;
};

// Hands out given values in turn, then starts again from the first. For tests that must
// reach every branch of a draw.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> values = {0.0}) : values_(std::move(values)) {}
  double next() override {
    if (values_.empty()) return 0.0;
    double v = values_[at_ % values_.size()];
    ++at_;
    return v;
  }
  void set(std::vector<double> values) { values_ = std::move(values); at_ = 0; }
  std::size_t drawn() const { return at_; }

 private:
  std::vector<double> values_;
  std::size_t at_ = 0;
};

}  // namespace rf
