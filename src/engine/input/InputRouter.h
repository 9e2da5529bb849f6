#pragma once
// Takes pointer, pinch and key input in stage units from the platform and sends it into the
// display list. A press lands on the topmost visible object under the point that takes input:
// an object with mouseEnabled off lets it through to what lies beneath (its children may still
// take it when mouseChildren allows), and a container with mouseChildren off takes presses on
// any of its children itself. Vector shapes are hit by their shape, other objects by their box;
// masks cut hits too. What lands on nothing lands on the stage. Everything bubbles.
#include <memory>
#include <string_view>

#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"

namespace rf {

class InputRouter {
 public:
  explicit InputRouter(Stage& stage) : stage_(stage) {}

  void press(double x, double y, int pointer = 0);
  void move(double x, double y, int pointer = 0);
  void release(double x, double y, int pointer = 0);
  // One pinch step: `factor` is the zoom since the last step, about the stage point (x, y).
  void pinch(double x, double y, double factor, PinchPhase phase = PinchPhase::Update);
  // The back key; true when the game handled it (so the platform keeps the app open).
  bool back();
  void text(std::string_view utf8);  // typed text, to the focused field
  void key(Key key);

  // What a press at the stage point would land on (the stage when nothing else).
  DisplayObject* targetAt(double x, double y) const;
  // Whether a press at the stage point reaches `object` (lands on it or inside it), rather than
  // on something covering it.
  bool reaches(const DisplayObject& object, double x, double y) const;
  Point pointer() const { return last_; }

 private:
  struct Held {
    DisplayObject* object = nullptr;
    std::weak_ptr<const void> life;
    DisplayObject* get() const { return object && !life.expired() ? object : nullptr; }
    void set(DisplayObject* o) {
      object = o;
      life = o ? o->lifetimeToken() : std::weak_ptr<const void>{};
    }
  };

  void hover(DisplayObject* target, Point p, int pointer);

  Stage& stage_;
  Held down_;
  Held over_;
  Point last_;
};

}  // namespace rf
