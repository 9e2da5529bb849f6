#pragma once
// The back key's share of the document class: each screen the key may close, closed through
// its own hide function so that it leaves nothing behind, and the way back out of another
// player's empire (their board to their overview, their overview to the own board).
#include <string_view>

#include "core/Lifetime.h"

namespace rf {

class Main;

class MainBack : public Lifetime {
 public:
  explicit MainBack(Main& main) : m_(main) {}

  void closeByName(std::string_view name);
  void navigateBackFromUser();

 private:
  Main& m_;
};

}  // namespace rf
