#pragma once
// Wakes the main loop from another thread when work for the game thread is ready.
#include <functional>

namespace rf {

using Waker = std::function<void()>;

}  // namespace rf
