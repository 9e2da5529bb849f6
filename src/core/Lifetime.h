#pragma once
// A token that says whether its owner still lives. Listeners, tweens, timers and delayed calls
// registered for an owner that derives from Lifetime end when the owner is destroyed.
#include <memory>

namespace rf {

class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
  // Each object keeps its own token when assigned, so assigning to itself is harmless too.
  Lifetime& operator=(const Lifetime&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Lifetime() = default;

  std::weak_ptr<const void> lifetimeToken() const { return token_; }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>(0);
};

// The token of an owner if it has one; an empty weak pointer (never expires) otherwise.
template <class T>
std::weak_ptr<const void> lifetimeOf(const T* owner) {
  if constexpr (std::is_base_of_v<Lifetime, T>) {
    if (owner) return owner->lifetimeToken();
  }
  return {};
}

}  // namespace rf
