#include "platform/EventWait.h"

#include <string_view>

namespace rf {

namespace {

// The drivers that take no input from outside the process: every event is pushed.
constexpr std::string_view kPushOnlyDrivers[] = {"offscreen", "dummy"};

// SDL hands a pushed event to its watchers just before it queues it, so the event may arrive a
// moment after the semaphore wakes the wait.
constexpr int kArrivalMs = 2;

bool pushOnly() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  for (std::string_view d : kPushOnlyDrivers) {
    if (d == driver) return true;
  }
  return false;
}

}  // namespace

EventWait::EventWait() {
  if (!pushOnly()) return;
  posted_ = SDL_CreateSemaphore(0);
  if (posted_) SDL_AddEventWatch(&EventWait::pushed, this);
}

EventWait::~EventWait() {
  if (!posted_) return;
  SDL_DelEventWatch(&EventWait::pushed, this);
  SDL_DestroySemaphore(posted_);
}

int EventWait::pushed(void* self, SDL_Event* e) {
  // Each look for events pushes a marker of its end, which is no event to wake for.
  if (e->type == SDL_POLLSENTINEL) return 0;
  SDL_SemPost(static_cast<EventWait*>(self)->posted_);
  return 0;
}

bool EventWait::next(SDL_Event& e, int ms) {
  if (!posted_) return SDL_WaitEventTimeout(&e, ms) == 1;
  // Posts of events already taken are dropped first; one pushed after this wakes the wait.
  while (SDL_SemTryWait(posted_) == 0) {
  }
  if (SDL_PollEvent(&e)) return true;
  if (ms <= 0) return false;
  if (SDL_SemWaitTimeout(posted_, static_cast<Uint32>(ms)) != 0) return SDL_PollEvent(&e) == 1;
  return SDL_WaitEventTimeout(&e, kArrivalMs) == 1;
}

}  // namespace rf
