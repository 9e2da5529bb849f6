/*
 * Steps through a ring of sort names and shows the translated name of the one in force. The index
 * and the name move together before the label is redrawn, and only a press sends the event, so a
 * sort set from code is silent. The ring is empty until initUnits fills it; before that, presses
 * and setSorting change nothing.
 */
#include "screens/Cards/CardSorting.h"

#include <algorithm>
#include <cctype>

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "ui/lang/LangTool.h"

namespace rf {

CardSorting::CardSorting() {
  stop();
  auto& sortBy = child<TextField>("lang_sort");
  sortBy.setText(LangTool::translateQuick("#sort_by") + ":");
  setMouseChildren(false);
  on(events::MouseDown, this, &CardSorting::onPress);
}

void CardSorting::initUnits() {
  types = {"DATE", "TYPE", "TIER", "LEVEL", "PROFESSION"};
  numTypes = static_cast<int>(types.size());
  typeIndex = 0;
  selectedType = types[0];
  child<MovieClip>("type").gotoAndStop("DATE");
  show();
}

// A name outside the ring, such as "CURE", leaves the sort and its label as they were.
void CardSorting::setSorting(std::string_view sort) {
  const auto it = std::find(types.begin(), types.end(), sort);
  if (it == types.end()) return;
  typeIndex = static_cast<int>(it - types.begin());
  selectedType = *it;
  show();
}

void CardSorting::show() {
  std::string key = "#sort_" + selectedType;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  LangTool::translate(key, child<MovieClip>("type").child<TextField>("textValue"));
}

void CardSorting::onPress(Event&) {
  if (numTypes == 0) return;
  // With five sorts, index 4 goes to (4 + 1) % 5 = 0, back to "DATE".
  typeIndex = (typeIndex + 1) % numTypes;
  selectedType = types[static_cast<std::size_t>(typeIndex)];
  show();
  dispatch(kSorting);
}

}  // namespace rf
