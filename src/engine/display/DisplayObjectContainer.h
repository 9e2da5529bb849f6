#pragma once
// A display object with ordered children, the last on top. Children are owned by shared
// pointer; the parent link is plain. Adding a child that is already in a container moves it
// (to the top when re-added to the same one). "added"/"removed" are sent on the child and
// bubble; "addedToStage"/"removedFromStage" reach the child and all its descendants before
// any of them runs code of its own on the change.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace rf {

// A child looked up by a name or type that is not there: designed data and code disagree.
struct MissingChild : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DisplayObjectContainer : public DisplayObject {
 public:
  ~DisplayObjectContainer() override;

  template <class T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
    insertChild(child, -1);
    return child;
  }
  template <class T>
  std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
    insertChild(child, index);
    return child;
  }
  // Returns the owning pointer (empty if `child` is not a child here).
  std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* getChildAt(int index) const;
  std::shared_ptr<DisplayObject> childPtrAt(int index) const;
  DisplayObject* getChildByName(std::string_view name) const;  // first match, or nullptr
  std::shared_ptr<DisplayObject> childPtrByName(std::string_view name) const;
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(const DisplayObject* child, int index);
  // True for this container itself and any descendant.
  bool contains(const DisplayObject* object) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // A child by name and type; throws MissingChild when absent or of another type.
  template <class T = DisplayObject>
  T& child(std::string_view name) const {
    auto* found = dynamic_cast<T*>(getChildByName(name));
    if (!found)
      throw MissingChild("no child \"" + std::string(name) + "\" of the wanted type in \"" + this->name() +
                         "\"");
    return *found;
  }
  template <class T = DisplayObject>
  std::shared_ptr<T> childPtr(std::string_view name) const {
    auto found = std::dynamic_pointer_cast<T>(childPtrByName(name));
    if (!found)
      throw MissingChild("no child \"" + std::string(name) + "\" of the wanted type in \"" + this->name() +
                         "\"");
    return found;
  }

  // Input: whether presses may land on the children. When false, a press on any child lands on
  // this container instead (if it is mouseEnabled).
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  DisplayObjectContainer* asContainer() override { return this; }
  const DisplayObjectContainer* asContainer() const override { return this; }

 private:
  void insertChild(const std::shared_ptr<DisplayObject>& child, int index);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

}  // namespace rf
