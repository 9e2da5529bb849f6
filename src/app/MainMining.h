#pragma once
// The mining game as the document class hosts it: opening and closing its screen, the viking
// choice, the achievements box, the help texts and the game's named events.
#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;

class MainMining : public Lifetime {
 public:
  explicit MainMining(Main& main) : m_(main) {}

  // Invasion points regained while the game is open count into its visit counter.
  void regained(double points);
  // The regeneration ring of the game's invasion-point counter.
  void showApSeconds(double seconds);

 private:
  Main& m_;
};

}  // namespace rf
