/*
 * Holds the random sources, clock, device text and analytics hook that the model shares. Callers
 * can replace each one, and an unset source or clock falls back to a built-in. Scope swaps some of
 * them for a time and restores them when it ends.
 */
#include "model/ModelServices.h"

#include <utility>

namespace rf {

struct ModelServices::State {
  SeededRandom builtInRules{1};
  SeededRandom builtInIds{0x5eedULL};
  SeededRandom builtInCosmetic{7};
  SystemClock builtInClock;
  // Borrowed pointers, never deleted here: a source must outlive its use. Null selects the
  // built-in one.
  RandomSource* rules = nullptr;
  RandomSource* ids = nullptr;
  RandomSource* cosmetic = nullptr;
  const Clock* clock = nullptr;
  static constexpr const char* kBuiltInDevice = "model";
  std::string device = kBuiltInDevice;
  AnalyticsHook analytics;
};

ModelServices::State& ModelServices::state() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static State s;
  return s;
}

RandomSource& ModelServices::rules() {
  auto& s = state();
  return s.rules ? *s.rules : s.builtInRules;
}
RandomSource& ModelServices::ids() {
  auto& s = state();
  return s.ids ? *s.ids : s.builtInIds;
}
RandomSource& ModelServices::cosmetic() {
  auto& s = state();
  return s.cosmetic ? *s.cosmetic : s.builtInCosmetic;
}
const Clock& ModelServices::clock() {
  auto& s = state();
  return s.clock ? *s.clock : s.builtInClock;
}
const std::string& ModelServices::deviceText() { return state().device; }

void ModelServices::setRules(RandomSource* source) { state().rules = source; }
void ModelServices::setIds(RandomSource* source) { state().ids = source; }
void ModelServices::setCosmetic(RandomSource* source) { state().cosmetic = source; }
void ModelServices::setClock(const Clock* clock) { state().clock = clock; }
void ModelServices::setDeviceText(std::string text) {
  // An empty text restores the built-in device name.
  state().device = text.empty() ? State::kBuiltInDevice : std::move(text);
}
void ModelServices::setAnalytics(AnalyticsHook hook) { state().analytics = std::move(hook); }

void ModelServices::reportResource(std::string_view resource, std::int32_t value, std::string_view type) {
  auto& hook = state().analytics;
  if (hook) hook(resource, value, type);
}

ModelServices::Scope::Scope(RandomSource* rules, const Clock* clock, RandomSource* ids)
    : rules_(state().rules), ids_(state().ids), clock_(state().clock), analytics_(state().analytics) {
  if (rules) state().rules = rules;
  if (clock) state().clock = clock;
  if (ids) state().ids = ids;
}

// Also undoes setters called meanwhile, except for the cosmetic source and device text. Nested
// scopes must end in reverse order.
ModelServices::Scope::~Scope() {
  state().rules = rules_;
  state().ids = ids_;
  state().clock = clock_;
  state().analytics = std::move(analytics_);
}

}  // namespace rf
