#pragma once
// Named events with bubbling. Every display object, screen and model record that announces
// something is an EventDispatcher; bubbling climbs eventParent(), which the display list
// points at the parent container, so a subtree not yet on stage bubbles to its own root.
//
// Listeners are keyed by (type, owner, key): adding the same one twice does nothing. A handler
// may add or remove listeners, or destroy the dispatcher it was called on, during dispatch.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Lifetime.h"

namespace rf {

class EventDispatcher;

struct Event {
  explicit Event(std::string type, bool bubbles = false) : type(std::move(type)), bubbles(bubbles) {}
  virtual ~Event() = default;

  std::string type;
  bool bubbles = false;
  EventDispatcher* target = nullptr;         // where it was dispatched
  EventDispatcher* currentTarget = nullptr;  // whose listeners run now
  bool propagationStopped = false;

  void stopPropagation() { propagationStopped = true; }
};

using Listener = std::function<void(Event&)>;

class EventDispatcher {
 public:
  EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // Listen with a member function of `owner`; the listener ends with the owner if it is a Lifetime.
  template <class T, class E = Event>
  void on(std::string_view type, T* owner, void (T::*method)(E&)) {
    add(type, owner, memberKey(method), lifetimeOf(owner), std::is_base_of_v<Lifetime, T>,
        [owner, method](Event& e) { (owner->*method)(static_cast<E&>(e)); });
  }
  template <class T, class E = Event>
  void off(std::string_view type, T* owner, void (T::*method)(E&)) {
    remove(type, owner, memberKey(method));
  }

  // Listen with any callable, keyed by owner and a tag of the owner's choosing.
  template <class T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): `fn` is moved, which the check misreads in templates
  void on(std::string_view type, const T* owner, std::string_view tag, Listener fn) {
    add(type, owner, std::string(tag), lifetimeOf(owner), std::is_base_of_v<Lifetime, T>,
        std::move(fn));
  }
  void off(std::string_view type, const void* owner, std::string_view tag) {
    remove(type, owner, std::string(tag));
  }

  void offOwner(const void* owner);          // every listener of this owner, any type
  void offType(std::string_view type);       // every listener of this type
  void offAll();
  bool hasListener(std::string_view type) const;
  // Whether this object or one of the objects an event from it bubbles to listens for the type.
  bool willTrigger(std::string_view type) const;

  // Runs the target's listeners, then (if it bubbles) each eventParent()'s in turn.
  // Returns false if a listener stopped propagation.
  bool dispatch(Event& event);
  bool dispatch(std::string_view type, bool bubbles = false) {
    Event e{std::string(type), bubbles};
    return dispatch(e);
  }

  virtual EventDispatcher* eventParent() const { return nullptr; }

 private:
  struct Entry {
    std::string type;
    const void* owner;
    std::string key;
    std::weak_ptr<const void> life;
    bool watched;  // whether `life` came from a Lifetime owner
    std::shared_ptr<Listener> fn;
    bool removed = false;
  };

  template <class M>
  static std::string memberKey(M method) {
    std::string key(sizeof(M) + 1, '\0');
    key[0] = '\x01';  // keeps member keys apart from tags
    std::memcpy(key.data() + 1, &method, sizeof(M));
    return key;
  }

  void add(std::string_view type, const void* owner, std::string key, std::weak_ptr<const void> life,
           bool watched, Listener fn);
  void remove(std::string_view type, const void* owner, const std::string& key);
  void runListeners(Event& event, const std::shared_ptr<bool>& alive);
  void compact();

  std::vector<Entry> entries_;
  std::shared_ptr<bool> alive_;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace rf
