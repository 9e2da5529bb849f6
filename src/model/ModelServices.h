#pragma once
// What the model takes from outside: the clock, the random sources and the analytics hook.
// The rule book is static, so these are process-wide; the app installs the real ones at start,
// tests install a SimulatedClock and ScriptedRandom through a Scope and get the old ones back.
//
// Three random sources are kept apart: the rules' draws (which a seed must replay), the random
// part of new identifiers, and cosmetic shuffles. A scripted rules source therefore sees exactly
// the draws the rules make.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/Random.h"

namespace rf {

class ModelServices {
 public:
  // resource ("gold", "crystals"), amount, type ("game")
  using AnalyticsHook = std::function<void(std::string_view, std::int32_t, std::string_view)>;

  static RandomSource& rules();
  static RandomSource& ids();
  static RandomSource& cosmetic();
  static const Clock& clock();
  static const std::string& deviceText();

  static void setRules(RandomSource* source);  // null restores the built-in source
  static void setIds(RandomSource* source);
  static void setCosmetic(RandomSource* source);
  static void setClock(const Clock* clock);
  static void setDeviceText(std::string text);  // empty restores the built-in text
  static void setAnalytics(AnalyticsHook hook);

  static void reportResource(std::string_view resource, std::int32_t value, std::string_view type = "game");

  // Installs sources for the life of the scope; what is not given stays as it was.
  class Scope {
   public:
    explicit Scope(RandomSource* rules = nullptr, const Clock* clock = nullptr, RandomSource* ids = nullptr);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RandomSource* rules_;
    RandomSource* ids_;
    const Clock* clock_;
    AnalyticsHook analytics_;
  };

 private:
  friend class Scope;
  struct State;
  static State& state();
};

}  // namespace rf
