#pragma once
// The sort selector of the card collection: it shows the sort in force, and every press on it
// moves on to the next sort, wrapping round, and sends "SORTING".
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class CardSorting : public MovieClip {
 public:
  static constexpr std::string_view kSorting = "SORTING";

  CardSorting();

  std::vector<std::string> types;
  int numTypes = 0;
  int typeIndex = 0;
  std::string selectedType;

  void initUnits();
  void setSorting(std::string_view sort);

 private:
  void show();
  void onPress(Event& e);
};

}  // namespace rf
