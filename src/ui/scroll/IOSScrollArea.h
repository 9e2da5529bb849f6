#pragma once
// The touch scroll area: an invisible rectangle beside the content it scrolls, in the same
// parent. Once the content is bound, the area clips it to its rectangle, lets a finger drag it
// along one axis or both, resists beyond either end with a rubber band, carries a flick on with
// momentum, brings content that went beyond an end back, and reports the vertical position with
// the bubbling "TOP", "MIDDLE" and "BOTTOM". With `reportDrag` a release with the content moved
// well to the left sends "DRAGGING_CHECK", and each axis coasts to its own stop.
//
// Items on the content tell a tap from a drag by reading the content's position (`item()`) at
// their press, while held and at their release; the area sends them nothing.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"
#include "engine/time/Timer.h"

namespace rf {

class IOSScrollThumb;

namespace scrollEvents {
inline constexpr std::string_view Top = "TOP";
inline constexpr std::string_view Middle = "MIDDLE";
inline constexpr std::string_view Bottom = "BOTTOM";
inline constexpr std::string_view DraggingCheck = "DRAGGING_CHECK";
}  // namespace scrollEvents

class IOSScrollArea : public MovieClip {
 public:
  static constexpr int VERTICAL = 1;
  static constexpr int HORIZONTAL = 2;
  static constexpr int START = 1;
  static constexpr int END = 2;
  static constexpr double MOMENTUM_DEFAULT = 2;
  static constexpr double MOMENTUM_HASTE = 20;
  static constexpr double MOMENTUM_CHUNK = 20;
  static constexpr double END_PAD = 0;
  static constexpr double kMomentumMs = 8.3;
  static constexpr double kMinSpeed = 3;
  static constexpr double kRubberBand = 0.5;
  static constexpr double kStopSpeed = 0.1;
  static constexpr double kTopY = -2;
  static constexpr double kDragCheckX = -10;

  explicit IOSScrollArea(bool reportDrag = false);
  ~IOSScrollArea() override;

  bool disabled = false;

  // Takes the area's size as its hit rectangle, stores the flag and the screen height (used by
  // the vertical events; -1 for none) and listens for presses on the parent.
  void init(bool disabled, double screenHeight = -1);

  DisplayObject* item() const { return content_.lock().get(); }
  // Binds the sibling of that name (throws std::invalid_argument when the parent has none), or
  // the object, as the content; makes the mask and the thumbs of the type's axes.
  void item(std::string_view siblingName);
  void item(const std::shared_ptr<DisplayObject>& content);
  // Binds like item() without making thumbs.
  void setItem(const std::shared_ptr<DisplayObject>& content);

  void disable();
  void reset();
  int type() const { return type_; }
  void type(int type);  // 1, 2 or 3; throws std::invalid_argument otherwise
  void setHorizontal() { type_ = HORIZONTAL; }
  Point zero() const { return rest_; }
  void updateList();
  bool reportDrag() const { return reportDrag_; }

  // A designed area may name its content in its params ("item": the sibling's name); it binds
  // as soon as that sibling is beside it, and fails loudly on the stage if it never is.
  void configure() override;

  // Per axis (0 for x, 1 for y), in the parent's units; read by the thumbs.
  double contentSize(int axis) const;
  double areaSize(int axis) const;
  double position(int axis) const;
  double rest(int axis) const { return axis == 0 ? rest_.x : rest_.y; }
  IOSScrollThumb* thumb(int axis) const;

 private:
  struct Momentum {
    std::unique_ptr<Timer> timer;
    double v = 0;
    double s = 0;
  };

  bool hasAxis(int axis) const { return (type_ & (axis == 0 ? HORIZONTAL : VERTICAL)) != 0; }
  double range(int axis) const { return contentSize(axis) - areaSize(axis); }
  double endRest(int axis) const { return rest(axis) - range(axis) - END_PAD; }
  int edge(int axis) const;
  int half(int axis) const;
  void setPosition(int axis, double v);  // the position setters: thumb and events
  void place(int axis, double v);        // directly, with neither
  void bind(const std::shared_ptr<DisplayObject>& content, bool thumbs);
  void addThumb(int axis);
  void listenForPresses();
  void stopHold();

  void onPress(MouseEvent& e);
  void onMove(MouseEvent& e);
  void onRelease(MouseEvent& e);
  void onHoldFrame();
  void onRemovedFromStage(Event&);
  void bindDesigned(Event&);
  void startMomentum(int axis, double v, double s);
  void tick(int axis);

  bool reportDrag_;
  int type_ = VERTICAL;
  std::weak_ptr<DisplayObject> content_;
  std::string designedItem_;  // the sibling named in the params, until bound
  Point rest_;
  std::shared_ptr<Shape> mask_;
  std::array<std::weak_ptr<IOSScrollThumb>, 2> thumbs_;
  std::array<bool, 2> thumbAdded_ = {false, false};
  double screenHeight_ = -1;
  std::array<Momentum, 2> momentum_;
  std::optional<Point> pressPoint_;
  Point dragOrigin_;
  Point pointer_;
  std::vector<Point> moves_;
  std::array<double, 2> releaseSign_ = {0, 0};
  bool momentumEnded_ = false;
  // The parent heard for presses and the stage heard during a hold, with their life tokens.
  DisplayObjectContainer* pressSource_ = nullptr;
  std::weak_ptr<const void> pressSourceLife_;
  Stage* holdStage_ = nullptr;
  std::weak_ptr<const void> holdStageLife_;
};

// The same area under the class names of its designed symbols.
class IOSScrollArea2 : public IOSScrollArea {
 public:
  IOSScrollArea2() : IOSScrollArea(false) {}
};
class IOSScrollArea3 : public IOSScrollArea {
 public:
  IOSScrollArea3() : IOSScrollArea(true) {}
};
class IOSScrollArea4 : public IOSScrollArea {
 public:
  IOSScrollArea4() : IOSScrollArea(true) {}
};

}  // namespace rf
