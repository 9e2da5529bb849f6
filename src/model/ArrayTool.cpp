/*
 * Turns values into text and uses that text as the sort key for removing repeats from lists.
 */
#include "model/ArrayTool.h"

#include <algorithm>

#include "model/NumberText.h"

namespace rf {

std::string ArrayTool::textOf(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Absent:
      return "undefined";
    case Value::Kind::Real:
      return numberText(v.real());
    case Value::Kind::Flag:
      return v.flag() ? "true" : "false";
    case Value::Kind::Text:
      return v.text();
    case Value::Kind::List: {
      std::string s;
      for (std::size_t i = 0; i < v.list().size(); ++i) {
        if (i > 0) s.push_back(',');
        // Nested lists flatten in the text: 1 followed by the list 2, 3 gives "1,2,3", the same as
        // a flat list.
        s.append(textOf(v.list()[i]));
      }
      return s;
    }
    case Value::Kind::Map:
    case Value::Kind::Record:
      return "[object Object]";
  }
  return "";
}

void ArrayTool::removeDuplicates(ValueList& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const Value& a, const Value& b) { return textOf(a) < textOf(b); });
  // Runs from the back so an erase shifts only entries already checked. Lists of zero or one entry
  // skip the loop.
  for (std::size_t i = list.size(); i-- > 1;) {
    if (list[i] == list[i - 1]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void ArrayTool::removeDuplicates(std::vector<std::string>& list) {
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
}

}  // namespace rf
