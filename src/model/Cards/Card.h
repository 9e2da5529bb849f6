#pragma once
// The base of every card: its kind, tier, identity and the origin of the draw that made it.
// Cards refer to each other by their GUID text alone; "-1" stands for no card.
#include <string>
#include <string_view>

#include "core/Record.h"

namespace rf {

class Card : public Record {
 public:
  Card();
  std::string_view alias() const override { return "Card"; }
  void describe(Fields& f) override;

  std::string TYPE;
  std::string NAME;
  double tier = nan();
  std::string GUID;
  bool owned = false;
  double xp = 0;
  bool isSelected = false;
  std::uint32_t originalTier = 1;
  std::string originalTribe = "ALL";
  bool isRare = false;
  double extraNumber = 0;
  std::string extraString;
};

}  // namespace rf
