/*
 * Lays rows out in a grid inside the clip handed to the scroll area, and decides after each batch
 * whether they overflow one screen. UserList's init has to run first, since it sets the columns,
 * gaps and capacity that placement reads; initItems then replaces the rows and addItems appends to
 * them. Both finish by putting a new end piece under the last line and settling scrolling and
 * arrows.
 */
#include "screens/Social/UserList.h"

#include <string>

#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "model/NumberText.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {
constexpr const char* kEndSymbol = "ScrollingEnd";
}

void ListCollection::init(double gapX, double gapY, std::size_t columns, std::size_t rowsPerScreen) {
  gapX_ = gapX;
  gapY_ = gapY;
  columns_ = columns == 0 ? 1 : columns;
  rowsPerScreen_ = rowsPerScreen;
}

void ListCollection::addUser(const std::shared_ptr<DisplayObject>& row) {
  const std::size_t n = numItems;
  const std::size_t column = n % columns_;
  const std::size_t line = n / columns_;
  itemWidth = row->width() + gapX_;
  itemHeight = row->height() + gapY_;
  row->setX(static_cast<double>(column) * itemWidth + gapX_);
  row->setY(static_cast<double>(line) * itemHeight + gapY_);
  row->setName("item" + numberText(static_cast<double>(n)));
  addChild(row);
  lastRow_ = line;
  ++numItems;
}

void ListCollection::addEnd() {
  // Appending rows calls this again, so the earlier piece goes first; otherwise two children would
  // be named "end".
  if (end_ && end_->parent() == this) removeChild(end_.get());
  auto* clips = ClipLibrary::current();
  if (!clips) return;
  end_ = clips->make(kEndSymbol);
  end_->setName("end");
  end_->setY(static_cast<double>(lastRow_ + 1) * itemHeight);
  end_->setVisible(false);  // shown once the list scrolls: an empty page shows its message alone
  addChild(end_);
}

void ListCollection::reset() {
  while (numChildren() > 0) removeChildAt(0);
  end_ = nullptr;
  numItems = 0;
  lastRow_ = 0;
  dispatch("EMPTY");
}

UserList::UserList() : vertical(child<ListCollection>("vertical")), scrollArea(child<IOSScrollArea>("scrollArea")) {
  auto& up = child("arrowUp");
  auto& down = child("arrowDown");
  up.setVisible(false);
  down.setVisible(false);
  up.setMouseEnabled(false);
  down.setMouseEnabled(false);
  const struct {
    std::string_view event;
    bool up, down;
  } kArrows[] = {{scrollEvents::Top, false, true}, {scrollEvents::Middle, true, true}, {scrollEvents::Bottom, true, false}};
  for (const auto& a : kArrows) {
    scrollArea.on(a.event, this, std::string(a.event), [this, a](Event&) {
      // While all rows fit, scroll events must not bring back the arrows decideScrolling hid.
      if (!scrolls_) return;
      child("arrowUp").setVisible(a.up);
      child("arrowDown").setVisible(a.down);
    });
  }
  on(events::RemovedFromStage, this, "drop", [this](Event& e) {
    if (e.target == this) userItems.clear();
  });
}

void UserList::init(std::size_t rowsPerScreen, std::size_t columns, double gapX, double gapY, double height) {
  // Four rows in two columns hold 8 items; the ninth turns scrolling on.
  perScreen_ = rowsPerScreen * (columns == 0 ? 1 : columns);
  height_ = height;
  vertical.init(gapX, gapY, columns, rowsPerScreen);
  scrollArea.setHeight(height);
  scrollArea.setItem(childPtr("vertical"));
}

void UserList::initItems(const Rows& rows, bool) {
  userItems = rows;
  vertical.reset();
  scrollArea.reset();
  for (const auto& row : rows) vertical.addUser(row);
  vertical.addEnd();
  decideScrolling();
}

void UserList::addItems(const Rows& rows, bool) {
  for (const auto& row : rows) {
    userItems.push_back(row);
    vertical.addUser(row);
  }
  vertical.addEnd();
  decideScrolling();
}

void UserList::decideScrolling() {
  scrolls_ = userItems.size() > perScreen_;
  if (auto* end = vertical.getChildByName("end")) end->setVisible(scrolls_);
  if (scrolls_) {
    scrollArea.init(false, height_);
    child("arrowDown").setVisible(true);
  } else {
    scrollArea.init(true, height_);
    scrollArea.disable();
    child("arrowUp").setVisible(false);
    child("arrowDown").setVisible(false);
  }
  scrollArea.updateList();
}

}  // namespace rf
