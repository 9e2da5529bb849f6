/*
 * Labels two designed tabs and marks one as active. Only the inactive tab carries the bar's press
 * handler, so SWITCH comes from that one alone. A press changes nothing here: the bar keeps its
 * look until init is called again.
 */
#include "ui/Tabs/Tabs.h"

#include "ui/lang/LangTool.h"

namespace rf {

namespace {
struct TitleKey {
  std::string_view title;
  const char* key;
};
constexpr TitleKey kFirstTitles[] = {{"UPGRADES", "#upgrades"}, {"MINING", "#mining"}};
constexpr TitleKey kSecondTitles[] = {{"MASTERIES", "#masteries"}, {"RAIDING", "#raiding"}};

template <std::size_t N>
void label(TextField& field, std::string_view title, const TitleKey (&table)[N]) {
  // A title missing from the table leaves the field's text as it was.
  for (const auto& t : table) {
    if (t.title == title) LangTool::translate(t.key, field);
  }
}
}  // namespace

Tabs::Tabs() : item1(child<TabItem>("item1")), item2(child<TabItem>("item2")) {
  stop();
  defaultFormat_ = item1.textValue.format();
  activeFormat_ = defaultFormat_;
  activeFormat_.color = TabItem::kActiveColor;
}

void Tabs::init(std::string_view title1, std::string_view title2, std::string_view defaultTitle) {
  label(item1.textValue, title1, kFirstTitles);
  label(item2.textValue, title2, kSecondTitles);
  // Both handlers come off first, since a repeated init may make the pressable tab the active one.
  item1.off(events::MouseDown, this, &Tabs::onPress);
  item2.off(events::MouseDown, this, &Tabs::onPress);
  // A default title that differs from the first title makes the second tab active, even if it
  // matches neither.
  bool firstActive = defaultTitle == title1;
  show(item1, firstActive);
  show(item2, !firstActive);
  (firstActive ? item2 : item1).on(events::MouseDown, this, &Tabs::onPress);
}

void Tabs::show(TabItem& tab, bool active) {
  tab.textValue.setFormat(active ? activeFormat_ : defaultFormat_);
  tab.gotoAndStop(active ? TabItem::kActive : TabItem::kDefault);
}

void Tabs::onPress(MouseEvent&) { dispatch(tabEvents::Switch, false); }

}  // namespace rf
