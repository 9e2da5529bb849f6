#pragma once
// The day's three-stage quest and its progress. Announces "QUEST_COMPLETE" at each stage
// reached; a new day's quest reuses the record, so its listeners stay attached.
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/Record.h"

namespace rf {

class DailyQuest : public Record, public EventDispatcher {
 public:
  DailyQuest();
  std::string_view alias() const override { return "DailyQuest"; }
  void describe(Fields& f) override;

  void init(std::uint32_t day);
  void increaseProgress();

  std::uint32_t target = 0;
  std::uint32_t progress = 0;
  std::string TYPE;
  double day = 0;
  std::uint32_t level = 0;
  bool completed = false;
  std::vector<double> targets;
};

}  // namespace rf
