#pragma once
// The two-tab bar of the upgrade, mastery and high-score screens. It shows which tab is active
// and sends "SWITCH" when the other one is pressed; the owner answers by changing the page (and,
// on the high-score screen, calling init again with the other default).
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextFormat.h"
#include "ui/Tabs/TabItem.h"

namespace rf {

class Tabs : public MovieClip {
 public:
  Tabs();

  TabItem& item1;
  TabItem& item2;

  void init(std::string_view title1, std::string_view title2, std::string_view defaultTitle);

 private:
  void onPress(MouseEvent&);
  void show(TabItem& tab, bool active);

  TextFormat defaultFormat_;
  TextFormat activeFormat_;
};

}  // namespace rf
