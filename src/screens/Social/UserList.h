#pragma once
// The scrolling player list of the social and highscores screens. ListCollection lays rows out
// in columns, with an end piece after the last row; UserList binds it to its scroll area, lets
// it scroll only when the rows overflow one screen, and points its arrows the way there is more.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class IOSScrollArea;

class ListCollection : public MovieClip {
 public:
  void init(double gapX, double gapY, std::size_t columns, std::size_t rowsPerScreen);
  void addUser(const std::shared_ptr<DisplayObject>& row);
  void addEnd();
  // Drops every row and the end piece; sends "EMPTY".
  void reset();

  std::size_t numItems = 0;
  double itemWidth = 0;   // of the last row added, with its gap
  double itemHeight = 0;

 private:
  double gapX_ = 0, gapY_ = 0;
  std::size_t columns_ = 1, rowsPerScreen_ = 1;
  std::size_t lastRow_ = 0;
  std::shared_ptr<DisplayObject> end_;
};

class UserList : public MovieClip {
 public:
  using Rows = std::vector<std::shared_ptr<DisplayObject>>;

  UserList();

  void init(std::size_t rowsPerScreen, std::size_t columns, double gapX, double gapY, double height);
  // The more flag has no effect: paging is the screen's.
  void initItems(const Rows& rows, bool more = false);
  void addItems(const Rows& rows, bool more = false);
  bool scrolls() const { return scrolls_; }

  ListCollection& vertical;
  IOSScrollArea& scrollArea;
  Rows userItems;

 private:
  void decideScrolling();

  std::size_t perScreen_ = 1;
  double height_ = 0;
  bool scrolls_ = false;
};

}  // namespace rf
