/*
 * Keeps one of three keyed tabs chosen and tells the owner about it. initItems sets the keys and
 * labels and then passes the first tab to init, which is also where a press on another tab ends
 * up. init restyles all three tabs, stores the chosen key and sends SWITCH last, so a listener
 * already reads the new selectedTab.
 */
#include "ui/Tabs/TabsStore.h"

#include <array>

#include "ui/lang/LangTool.h"

namespace rf {

namespace {
constexpr int kTabs = 3;

struct KeyLabel {
  std::string_view key;
  const char* text;
};
constexpr KeyLabel kLabels[] = {{"GOLD", "#gold"}, {"CRYSTALS", "#crystals"}, {"CARDS", "#cards"}};
constexpr std::string_view kVikingXp = "VIKING_XP";

void label(TextField& field, std::string_view key) {
  for (const auto& l : kLabels) {
    if (l.key == key) {
      LangTool::translate(l.text, field);
      return;
    }
  }
  // This label is joined from two table entries; a key known to neither branch is shown as it
  // stands.
  if (key == kVikingXp) {
    field.setText(LangTool::translateQuick("#viking") + " " + LangTool::translateQuick("#xp"));
    return;
  }
  field.setText(std::string(key));
}
}  // namespace

TabsStore::TabsStore()
    : item1(child<TabItem>("item1")), item2(child<TabItem>("item2")), item3(child<TabItem>("item3")) {
  stop();
  defaultFormat_ = item1.textValue.format();
  activeFormat_ = defaultFormat_;
  activeFormat_.color = TabItem::kActiveColor;
}

// The index must be 0 to 2; it is not checked.
TabItem* TabsStore::items(int i) const {
  const std::array<TabItem*, kTabs> all = {&item1, &item2, &item3};
  return all[static_cast<std::size_t>(i)];
}

void TabsStore::initItems(std::string_view key1, std::string_view key2, std::string_view key3) {
  title1 = key1;
  title2 = key2;
  title3 = key3;
  const std::array<std::string*, kTabs> titles = {&title1, &title2, &title3};
  for (int i = 0; i < kTabs; ++i) {
    TabItem& tab = *items(i);
    tab.tabKey = *titles[static_cast<std::size_t>(i)];
    label(tab.textValue, tab.tabKey);
    LangTool::initFont(tab.textValue);
  }
  // Runs after the labels and their fonts, so the active or default format is the last one
  // applied.
  init(item1);
}

void TabsStore::init(TabItem& chosen) {
  for (int i = 0; i < kTabs; ++i) {
    TabItem& tab = *items(i);
    // Compared by address, so exactly one tab is active even if two share a key.
    bool active = &tab == &chosen;
    if (active) {
      tab.off(events::MouseDown, this, &TabsStore::onPress);
    } else {
      tab.on(events::MouseDown, this, &TabsStore::onPress);
    }
    tab.gotoAndStop(active ? TabItem::kActive : TabItem::kDefault);
    tab.textValue.setFormat(active ? activeFormat_ : defaultFormat_);
  }
  selectedTab = chosen.tabKey;
  dispatch(tabEvents::Switch, false);
}

void TabsStore::onPress(MouseEvent& e) {
  auto* tab = dynamic_cast<TabItem*>(e.currentTarget);
  // Keys are compared here, so pressing a tab whose key equals the chosen one changes nothing.
  if (tab && tab->tabKey != selectedTab) init(*tab);
}

}  // namespace rf
