/*
 * Keeps an ordered list of shared children and the raw parent pointers that match it. Insertion
 * links the child and then announces it, while removal announces first and then unlinks, so
 * listeners of both start with the child attached. Listeners may edit the tree, so both paths look
 * again at the child's place after dispatching. The other ways of removing a child go through
 * removeChild().
 */
#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>

#include "engine/display/DisplayEvents.h"

namespace rf {

namespace {

void collectSubtree(const std::shared_ptr<DisplayObject>& object,
                    std::vector<std::shared_ptr<DisplayObject>>& out) {
  out.push_back(object);
  if (auto* container = object->asContainer()) {
    for (const auto& child : container->children()) collectSubtree(child, out);
  }
}

// Every object of the subtree is collected before any listener runs, so a listener that
// changes the tree neither hides the change from the others nor frees anyone early.
void tellSubtree(const std::shared_ptr<DisplayObject>& object, std::string_view type) {
  std::vector<std::shared_ptr<DisplayObject>> all;
  collectSubtree(object, all);
  for (const auto& o : all) {
    if (!o->hasListener(type)) continue;
    Event e{std::string(type), false};
    o->dispatch(e);
  }
}

}  // namespace

// Children with other owners can outlive the container, so their raw parent pointers are cleared.
// No removal events are sent.
DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::insertChild(const std::shared_ptr<DisplayObject>& child, int index) {
  if (!child) throw std::invalid_argument("addChild: no child");
  // A cycle would make every climb along parent_ endless, so the whole ancestor chain is checked
  // before anything changes.
  for (const DisplayObject* p = this; p; p = p->parent_) {
    if (p == child.get())
      throw std::invalid_argument("addChild: a container cannot hold itself or its ancestor");
  }
  // The index counts in the list without the child: in [A, B, C], re-adding A at 1 gives [B, A,
  // C]. No events are sent.
  if (child->parent_ == this) {  // re-adding moves it, to the top unless an index says otherwise
    children_.erase(std::find(children_.begin(), children_.end(), child));
    const auto at = index < 0 ? children_.size()
                              : std::min<std::size_t>(static_cast<std::size_t>(index), children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
    invalidate();
    return;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  // Worked out only after the old parent has let go, because its removal listeners may have
  // changed this list's length.
  const auto at =
      index < 0 ? children_.size() : std::min<std::size_t>(static_cast<std::size_t>(index), children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
  child->parent_ = this;
  child->invalidate();
  // The child's own climb can end early, at a hidden child or at one whose bounds are not yet
  // known, so the container is invalidated too.
  invalidate();
  Event added{std::string(events::Added), true};
  child->dispatch(added);
  // An "added" listener may already have taken the child out again.
  if (child->parent_ == this && onStage()) tellSubtree(child, events::AddedToStage);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
  const int index = getChildIndex(child);
  if (index < 0) return nullptr;
  std::shared_ptr<DisplayObject> keep = children_[static_cast<std::size_t>(index)];
  // Listeners hear the removal while the child is still in place, as they would expect.
  Event removed{std::string(events::Removed), true};
  keep->dispatch(removed);
  if (keep->parent_ == this && onStage()) tellSubtree(keep, events::RemovedFromStage);
  // Looked up afresh because listeners may have shifted the child or removed it; in the latter
  // case there is nothing left to unlink.
  const int now = getChildIndex(child);
  if (now < 0) return keep;
  children_.erase(children_.begin() + now);
  keep->parent_ = nullptr;
  invalidate();
  return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  return removeChild(children_[static_cast<std::size_t>(index)].get());
}

void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) removeChild(children_.back().get());
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childPtrAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
  return childPtrByName(name).get();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childPtrByName(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  const int from = getChildIndex(child);
  if (from < 0) return;
  auto keep = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  // A negative index means the bottom here, whereas insertChild() takes it as the top. Too large
  // an index lands on top.
  const auto at = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), keep);
  invalidate();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent()) {
    if (o == this) return true;
  }
  return false;
}

}  // namespace rf
