#pragma once
// What a view placed on a card strip offers the strip: it arms its own tap detection against the
// strip's scroll area when laid out, and carries its index on the row in `listID`, which the
// strip rewrites after every fill and every removal. A clean tap on it sends a bubbling event of
// its own ("CARD_SELECTED" for card, booster and chest views).
namespace rf {

class IOSScrollArea;

class StripItem {
 public:
  virtual ~StripItem() = default;
  virtual void initListItem(IOSScrollArea* scrollArea) = 0;

  double listID = 0;
};

}  // namespace rf
