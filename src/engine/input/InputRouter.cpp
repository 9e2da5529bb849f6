/*
 * Turns raw input into events on display objects. Pointer input first goes through a hit search
 * from the stage down, which carries the point into each object's own units; keys and text go to
 * the focused field or the stage instead. Event handlers may destroy objects, so the router holds
 * the hovered and pressed ones with lifetime tokens and checks a target again between dispatches.
 */
#include "engine/input/InputRouter.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/text/TextField.h"

namespace rf {

namespace {

// A clip scaled to nothing paints nothing: its inverse would send every point to its origin.
bool flat(const DisplayObject& o) { return o.transform().determinant() == 0; }

// Whether the visible part of a subtree paints the point.
bool hitVisible(const DisplayObject& o, Point local) {
  if (!o.visible() || o.isMask()) return false;
  if (o.hitContent(local, false)) return true;
  if (const auto* c = o.asContainer()) {
    for (const auto& child : c->children()) {
      if (!flat(*child) && hitVisible(*child, child->transform().inverted().apply(local))) return true;
    }
  }
  return false;
}

// The mask may sit elsewhere in the tree, so the test starts from the stage point and not from the
// object's local one.
bool maskAllows(const DisplayObject& o, Point root) {
  const auto& mask = o.mask();
  return !mask || mask->hitSubtree(mask->globalToLocal(root), true);
}

DisplayObject* find(DisplayObject& o, Point parentPoint, Point root) {
  // The flat test has to come before the inverse is taken below.
  if (!o.visible() || o.isMask() || flat(o)) return nullptr;
  const Point local = o.transform().inverted().apply(parentPoint);
  if (!maskAllows(o, root)) return nullptr;
  auto* container = o.asContainer();
  if (!container) return o.mouseEnabled() && o.hitContent(local, false) ? &o : nullptr;
  // The container answers for its whole subtree here, so the children's own mouseEnabled flags
  // play no part.
  if (!container->mouseChildren()) return o.mouseEnabled() && hitVisible(o, local) ? &o : nullptr;
  const auto& children = container->children();
  // Children are painted first to last, so the search runs backwards to meet the topmost one
  // first. The container's own content lies under them and is tried last.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (DisplayObject* hit = find(**it, local, root)) return hit;
  }
  return o.mouseEnabled() && o.hitContent(local, false) ? &o : nullptr;
}

}  // namespace

DisplayObject* InputRouter::targetAt(double x, double y) const {
  DisplayObject* hit = find(stage_, {x, y}, {x, y});
  // A point outside the stage's bounds, or a hidden stage, still yields the stage, so callers
  // never get null.
  return hit ? hit : &stage_;
}

bool InputRouter::reaches(const DisplayObject& object, double x, double y) const {
  for (const DisplayObject* o = targetAt(x, y); o; o = o->parent()) {
    if (o == &object) return true;
  }
  return false;
}

void InputRouter::hover(DisplayObject* target, Point p, int pointer) {
  DisplayObject* old = over_.get();
  if (old == target) return;
  // Stored before the events go out, so a handler that causes another hover finds the new state.
  // The check below then skips MouseOver if the target died or was replaced meanwhile.
  over_.set(target);
  if (old) {
    MouseEvent out{events::MouseOut, p, pointer};
    old->dispatch(out);
  }
  if (target && over_.get() == target) {
    MouseEvent in{events::MouseOver, p, pointer};
    target->dispatch(in);
  }
}

void InputRouter::press(double x, double y, int pointer) {
  last_ = {x, y};
  DisplayObject* target = targetAt(x, y);
  const auto life = target->lifetimeToken();
  hover(target, last_, pointer);
  if (life.expired()) return;
  down_.set(target);
  auto* field = dynamic_cast<TextField*>(target);
  // A press on anything but an input field takes the focus away.
  stage_.setFocus(field && field->isInput() ? field : nullptr);
  if (life.expired()) return;
  MouseEvent e{events::MouseDown, last_, pointer};
  target->dispatch(e);
}

void InputRouter::move(double x, double y, int pointer) {
  last_ = {x, y};
  DisplayObject* target = targetAt(x, y);
  const auto life = target->lifetimeToken();
  hover(target, last_, pointer);
  if (life.expired()) return;
  MouseEvent e{events::MouseMove, last_, pointer};
  target->dispatch(e);
}

void InputRouter::release(double x, double y, int pointer) {
  last_ = {x, y};
  DisplayObject* target = targetAt(x, y);
  // A pressed object that has died reads as null here, so a new object at the same address cannot
  // pass for it and get a click.
  DisplayObject* pressedOn = down_.get();
  down_.set(nullptr);
  const auto life = target->lifetimeToken();
  MouseEvent up{events::MouseUp, last_, pointer};
  target->dispatch(up);
  // Pressing on A and releasing on B sends MouseUp to B and no Click at all.
  if (life.expired() || target != pressedOn) return;
  MouseEvent click{events::Click, last_, pointer};
  target->dispatch(click);
}

void InputRouter::pinch(double x, double y, double factor, PinchPhase phase) {
  PinchEvent e{{x, y}, factor, phase};
  targetAt(x, y)->dispatch(e);
}

bool InputRouter::back() {
  KeyEvent e{Key::Back};
  stage_.dispatch(e);
  return e.defaultPrevented;
}

void InputRouter::text(std::string_view utf8) {
  TextField* field = stage_.focus();
  if (field && field->isInput()) field->insertText(utf8);
}

void InputRouter::key(Key key) {
  if (key == Key::Back) {
    back();
    return;
  }
  // The field's key handling may bring down the stage itself, and this router's reference with it.
  const auto life = stage_.lifetimeToken();
  TextField* field = stage_.focus();
  if (field && field->isInput()) field->keyDown(key);
  if (life.expired()) return;
  KeyEvent e{key};
  stage_.dispatch(e);
}

}  // namespace rf
