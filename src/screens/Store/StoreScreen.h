#pragma once
// The in-app store: a tab each for card, crystal and gold packs. It waits for the billing
// service's products, shows an error with a retry when they cannot be had, and shows the chosen
// tab's packs once it has them.
#include <map>
#include <string>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "screens/Store/StoreRecord.h"

namespace rf {

class TabsStore;

class StoreScreen : public MovieClip {
 public:
  using Lists = std::map<std::string, std::vector<StoreRecord>, std::less<>>;

  StoreScreen();
  void init(const Lists& lists);
  void update();
  void showWaiting();
  void showError();

  TabsStore& tabs;

 private:
  Lists lists_;
  bool known_ = false;
};

}  // namespace rf
