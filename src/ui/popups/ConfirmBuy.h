#pragma once
// The yes/no confirmation of a paid action (and of replacing the game by a saved empire). Its
// opener writes the item's text and wires yes, no and the backdrop.
#include "engine/clips/MovieClip.h"
#include "ui/popups/PopupKit.h"

namespace rf {

class ConfirmBuy : public MovieClip {
 public:
  ConfirmBuy();
  // The confirmation that a saved empire replaces the game.
  void initRestore();
  // Stands the question in the middle of the room above the buttons, once its opener wrote it;
  // done by itself when the box reaches the stage.
  void centreText();

 private:
  popup::TextRoom room_;
};

}  // namespace rf
