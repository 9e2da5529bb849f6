#include "platform/drive/StopSignal.h"

#include <signal.h>

#include <csignal>

namespace rf {

namespace {
volatile std::sig_atomic_t caught = 0;

extern "C" void onStopSignal(int signal) { caught = signal; }
}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a read that waits for a script line gives up
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool stopSignalled() { return caught != 0; }

int stopSignalStatus() { return 128 + caught; }

}  // namespace rf
