#pragma once
// The three-tab bar of the store screen and the mining game. Each tab carries a key; the chosen
// tab's key is `selectedTab`, and every change of it sends "SWITCH".
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextFormat.h"
#include "ui/Tabs/TabItem.h"

namespace rf {

class TabsStore : public MovieClip {
 public:
  TabsStore();

  TabItem& item1;
  TabItem& item2;
  TabItem& item3;
  std::string title1, title2, title3;
  std::string selectedTab;

  // Keys the tabs, labels them from their keys and chooses the first (sending "SWITCH").
  void initItems(std::string_view key1, std::string_view key2, std::string_view key3);
  void init(TabItem& tab);

 private:
  void onPress(MouseEvent& e);
  TabItem* items(int i) const;

  TextFormat defaultFormat_;
  TextFormat activeFormat_;
};

}  // namespace rf
