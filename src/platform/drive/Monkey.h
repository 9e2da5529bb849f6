#pragma once
// Test equipment: a seeded monkey that plays the driven game with random input of every kind
// (taps mostly on live controls, drags, pinches, typing, the back key, time, suspends, clock
// jumps, restarts, the server going down and up) and checks as it goes that every screen can
// be left, that the log names no missing text or picture, that the save loads after each
// restart and that memory does not grow. The same seed plays the same run.
#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

#include "core/Random.h"
#include "platform/drive/Driver.h"
#include "platform/drive/LoopbackServer.h"

namespace rf {

class Monkey {
 public:
  // Where the run starts: a new game, or a save made by play and fixtures of a player some
  // way into the game (board 1 half taken, cards, levels) or far on (boards 2 and 3 open).
  enum class Start { New, Middle, Late };

  struct Options {
    std::uint64_t seed = 1;
    long inputs = 1000;
    Start start = Start::New;
    int checkEvery = 250;        // inputs between two checks that the board can be reached
    double growthFactor = 1.5;   // memory at the end may be this much of the start's ...
    double growthSlackMb = 48;   // ... plus this
    std::ostream* trace = nullptr;  // when set, every input as a driver script line
  };

  struct Figures {
    long inputs = 0;
    long restarts = 0;
    long serverFlips = 0;
    long checks = 0;
    double memoryStartMb = 0;
    double memoryEndMb = 0;
    double memoryPeakMb = 0;
  };

  // `server` may be null: the game then plays with no server at all.
  Monkey(Driver& driver, LoopbackServer* server, Options options);
  ~Monkey();

  // Builds the start's save, then plays. False with the first fault found (and what led to it).
  bool run(std::ostream& progress, std::string& fault);
  const Figures& figures() const { return figures_; }

  static bool parseStart(const std::string& text, Start& start);

 private:
  struct Control {
    double x, y, width, height;
    std::string name;
  };

  bool buildSave(std::string& fault);
  bool buildHeldSave(std::string& fault);
  bool oneInput(std::string& fault);
  bool command(const std::string& line, std::string& fault);
  bool tapControl(std::string& fault);
  bool restart(std::string& fault);
  bool flipServer(std::string& fault);
  bool leaveToBoard(std::string& fault);
  bool atBoard();
  bool onTitle();
  bool autoPlaying();
  // What a tap at its centre reaches: live controls (that listen for presses), or every named
  // object.
  std::vector<Control> controls(bool live);
  std::string saveFingerprint();
  std::set<std::string> cardsHeld();
  bool logClean(std::string& fault);
  void sampleMemory();
  double between(double lo, double hi);
  std::string where();

  Driver& driver_;
  LoopbackServer* server_;
  Options options_;
  SeededRandom random_;
  Figures figures_;
  std::vector<std::string> recent_;     // the last inputs, for a fault's report
  std::vector<std::string> logTail_;    // the last log lines
  std::vector<std::string> logFaults_;  // log lines that name something missing
  bool memoryStarted_ = false;
};

}  // namespace rf
