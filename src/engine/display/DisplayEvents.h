#pragma once
// Names and payloads of the events the display list, input and timers send.
#include <string_view>

#include "core/Events.h"
#include "engine/display/Geometry.h"

namespace rf {

namespace events {
inline constexpr std::string_view Added = "added";                        // bubbles
inline constexpr std::string_view Removed = "removed";                    // bubbles
inline constexpr std::string_view AddedToStage = "addedToStage";          // each object of the subtree
inline constexpr std::string_view RemovedFromStage = "removedFromStage";  // each object of the subtree
inline constexpr std::string_view EnterFrame = "enterFrame";              // on the stage, 60 times a second
inline constexpr std::string_view Render = "render";                      // on the stage, before a frame is drawn
inline constexpr std::string_view MouseDown = "mouseDown";                // MouseEvent, bubbles
inline constexpr std::string_view MouseUp = "mouseUp";                    // MouseEvent, bubbles
inline constexpr std::string_view MouseMove = "mouseMove";                // MouseEvent, bubbles
inline constexpr std::string_view Click = "click";                        // press and release on one object
inline constexpr std::string_view MouseOver = "mouseOver";                // MouseEvent, bubbles
inline constexpr std::string_view MouseOut = "mouseOut";                  // MouseEvent, bubbles
inline constexpr std::string_view Pinch = "pinch";                        // PinchEvent, bubbles
inline constexpr std::string_view KeyDown = "keyDown";                    // KeyEvent, on the stage
inline constexpr std::string_view Change = "change";                      // text field edited, bubbles
inline constexpr std::string_view Enter = "enter";                        // Enter in a text field, bubbles
inline constexpr std::string_view FocusIn = "focusIn";
inline constexpr std::string_view FocusOut = "focusOut";
inline constexpr std::string_view Timer = "timer";
inline constexpr std::string_view TimerComplete = "timerComplete";
}  // namespace events

class DisplayObject;

struct MouseEvent : Event {
  MouseEvent(std::string_view type, Point stagePoint, int pointer = 0)
      : Event(std::string(type), true), stageX(stagePoint.x), stageY(stagePoint.y), pointer(pointer) {}
  double stageX;
  double stageY;
  int pointer;
  Point local(const DisplayObject& object) const;  // the point in the object's units
};

enum class PinchPhase { Begin, Update, End };

// One step of a two-finger zoom: `scale` is the factor since the previous step, about the
// stage point between the fingers.
struct PinchEvent : Event {
  PinchEvent(Point focus, double scale, PinchPhase phase)
      : Event(std::string(events::Pinch), true),
        stageX(focus.x),
        stageY(focus.y),
        scale(scale),
        phase(phase) {}
  double stageX;
  double stageY;
  double scale;
  PinchPhase phase;
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Other };

struct KeyEvent : Event {
  explicit KeyEvent(Key key) : Event(std::string(events::KeyDown), false), key(key) {}
  Key key;
  bool defaultPrevented = false;
  // For the back key: the game handled it, so the platform must not close the app.
  void preventDefault() { defaultPrevented = true; }
};

}  // namespace rf
