#pragma once
// One tile of a world board: where it lies, what stands on it, how hard it is, whether the
// player holds it, and the state the board, income events, raids and retakes keep on it.
#include <memory>
#include <string>
#include <vector>

#include "core/Record.h"

namespace rf {

class UnitCard;
class FriendObject;

class Tile : public Record {
 public:
  explicit Tile(double id = -1, std::string type = "", double difficulty = -1, double scoutingPoints = 0,
                bool isOwned = false, bool lost = false, std::vector<double> objectives = {},
                std::uint32_t foodPoints = 0);
  std::string_view alias() const override { return "Tile"; }
  void describe(Fields& f) override;

  double getTier() const;
  double getUnitDifficulty() const;
  double getColorDifficulty() const;
  std::string getBitmapString() const;
  // Whether the objective (1, 2 or 3) is taken.
  bool hasObjective(double objective) const;

  double BOARD_ID = nan();
  double ID = -1;
  std::string TYPE;
  double DIFFICULTY = -1;
  double X = nan();
  double Y = nan();
  bool isOwned = false;
  std::uint32_t unitSetup = 0;
  std::vector<std::shared_ptr<UnitCard>> units;
  std::vector<double> connectedTiles;
  double scoutingPoints = 0;
  std::vector<double> objectives;
  bool lost = false;
  std::int32_t retakeTryHour = -1;
  std::int32_t eventHour = -1;
  std::uint32_t numBorders = 0;
  std::uint32_t foodPoints = 0;
  std::shared_ptr<FriendObject> friendObject;
  double xp = 0;
  bool cancelled = false;
  double extraNumber = 0;
  std::string extraString;
};

}  // namespace rf
