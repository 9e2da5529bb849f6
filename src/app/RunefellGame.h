#pragma once
// The game on a stage: the one entry that the desktop program and the driver call. It registers
// the designed clips' classes, makes the document class with the platform's services and the
// save folder, adds it to the stage and hears the back key. Destroying it ends the run; a new one
// starts the game afresh in the same process.
#include <memory>

#include "engine/services/Services.h"

namespace rf {

class Main;
class SaveFolder;
class SaveStore;
class Stage;
class ClipLibrary;

class RunefellGame {
 public:
  RunefellGame(const Services& services, Stage& stage, ClipLibrary& clips, SaveFolder& saves, bool debugMode = false);
  ~RunefellGame();
  RunefellGame(const RunefellGame&) = delete;
  RunefellGame& operator=(const RunefellGame&) = delete;

  Main& main() { return *main_; }
  // The save store in use, for the driver's get and set.
  SaveStore& store();
  // The game is ending (also done on destruction): saves what a stop must not lose.
  void close();

  // Registers the classes of the shell's designed clips with a library.
  static void registerClips(ClipLibrary& clips);
  // Forgets the process-wide caches and the language table of an earlier run.
  static void resetStatics();

 private:
  Stage& stage_;
  std::shared_ptr<Main> main_;
};

}  // namespace rf
