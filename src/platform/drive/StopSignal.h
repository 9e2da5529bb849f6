#pragma once
// Word from the system that a test program should end (SIGTERM, or Ctrl+C): the programs that
// drive the game stop between two inputs, save as a closing game does and tidy up, instead of
// leaving the signal to the window layer, which only queues it for a loop they never run.
namespace rf {

// Catches the signals from now on; reads interrupted by one return at once.
void catchStopSignals();
bool stopSignalled();
// The exit status of a program stopped by a signal, as a shell reports it.
int stopSignalStatus();

}  // namespace rf
