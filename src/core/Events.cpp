/*
 * Keeps one flat list of listeners per dispatcher and runs the matching ones, in the order they
 * were added, at each object an event climbs through. Removal only marks an entry; compact()
 * erases the marked ones once no dispatch is running here, so indexes stay good while handlers
 * change the list. The shared alive_ flag can outlast the dispatcher, which lets a running
 * dispatch notice that a handler destroyed it.
 */
#include "core/Events.h"

#include <algorithm>

namespace rf {

EventDispatcher::EventDispatcher() : alive_(std::make_shared<bool>(true)) {}

EventDispatcher::~EventDispatcher() { *alive_ = false; }

void EventDispatcher::add(std::string_view type, const void* owner, std::string key,
                          std::weak_ptr<const void> life, bool watched, Listener fn) {
  // A marked entry is no duplicate, so a handler can remove a listener and add it again within one
  // dispatch; the new entry goes to the end.
  for (auto& e : entries_) {
    if (!e.removed && e.owner == owner && e.type == type && e.key == key) return;
  }
  entries_.push_back(Entry{std::string(type), owner, std::move(key), std::move(life), watched,
                           std::make_shared<Listener>(std::move(fn))});
}

void EventDispatcher::remove(std::string_view type, const void* owner, const std::string& key) {
  for (auto& e : entries_) {
    if (!e.removed && e.owner == owner && e.type == type && e.key == key) {
      e.removed = true;
      dirty_ = true;
    }
  }
  compact();
}

void EventDispatcher::offOwner(const void* owner) {
  for (auto& e : entries_) {
    if (e.owner == owner) e.removed = dirty_ = true;
  }
  compact();
}

void EventDispatcher::offType(std::string_view type) {
  for (auto& e : entries_) {
    if (e.type == type) e.removed = dirty_ = true;
  }
  compact();
}

void EventDispatcher::offAll() {
  for (auto& e : entries_) e.removed = true;
  dirty_ = true;
  compact();
}

bool EventDispatcher::hasListener(std::string_view type) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    // An entry whose owner has died stays listed until a dispatch of its type meets it, so it is
    // ruled out here too.
    return !e.removed && e.type == type && !(e.watched && e.life.expired());
  });
}

bool EventDispatcher::willTrigger(std::string_view type) const {
  for (const EventDispatcher* d = this; d; d = d->eventParent()) {
    if (d->hasListener(type)) return true;
  }
  return false;
}

void EventDispatcher::compact() {
  // depth_ counts nested runs on this dispatcher. Erasing inside one would shift entries under a
  // loop still indexing them; dirty_ stays set, so the outermost run erases them as it ends.
  if (depth_ > 0 || !dirty_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  dirty_ = false;
}

void EventDispatcher::runListeners(Event& event, const std::shared_ptr<bool>& alive) {
  ++depth_;
  // Listeners added during this dispatch wait for the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && *alive; ++i) {
    Entry& e = entries_[i];
    if (e.removed || e.type != event.type) continue;
    if (e.watched && e.life.expired()) {
      e.removed = dirty_ = true;
      continue;
    }
    event.currentTarget = this;
    // Hold the callable: the handler may remove itself, and a later add may move the vector.
    std::shared_ptr<Listener> fn = e.fn;
    (*fn)(event);
  }
  // depth_ is a member, so it must not be touched in this case.
  if (!*alive) return;  // the handler destroyed this dispatcher
  --depth_;
  compact();
}

bool EventDispatcher::dispatch(Event& event) {
  event.target = this;
  event.propagationStopped = false;
  EventDispatcher* at = this;
  while (at) {
    // Holds a share of the flag, so it can still be read after `at` is gone.
    std::shared_ptr<bool> alive = at->alive_;
    at->runListeners(event, alive);
    // The flag is tested first because eventParent() needs a living object. The parent is asked
    // for only after the listeners have run.
    if (!*alive || event.propagationStopped || !event.bubbles) break;
    at = at->eventParent();
  }
  return !event.propagationStopped;
}

}  // namespace rf
