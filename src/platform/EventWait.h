#pragma once
// Waits on the game's thread for the next SDL event or a timeout, asleep in between. Where the
// video driver reads a windowing system, SDL's own wait sleeps on it. The off-screen and dummy
// drivers have no such source, and there SDL's wait looks for an event every millisecond; so
// under them every event pushed (by a worker, a timer or the game itself) posts a semaphore
// that the wait sleeps on.
#include <SDL.h>

namespace rf {

class EventWait {
 public:
  EventWait();
  ~EventWait();
  EventWait(const EventWait&) = delete;
  EventWait& operator=(const EventWait&) = delete;

  // Takes the next event into `e`, waiting up to `ms` for one; false when none came.
  bool next(SDL_Event& e, int ms);

 private:
  static int pushed(void* self, SDL_Event* e);

  SDL_sem* posted_ = nullptr;  // only where SDL cannot sleep until an event comes
};

}  // namespace rf
