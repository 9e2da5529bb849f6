/*
 * Draws a quest with a row of targets and counts progress through its stages. init must run before
 * progress is counted, since it fills the targets and clears the previous quest's state.
 */
#include "model/DailyQuest.h"

#include "model/Kinds.h"
#include "model/RecordFields.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {
constexpr std::uint32_t QUEST_LEVELS = 3;
}

DailyQuest::DailyQuest() { day = 0; }

void DailyQuest::init(std::uint32_t newDay) {
  day = newDay;
  progress = 0;
  level = 0;
  completed = false;
  const auto& rows = GAMERULES::QUEST_TARGETS;
  const int r = GAMERULES::pick(static_cast<int>(rows.size()));
  targets = rows[static_cast<std::size_t>(r)];
  // The kind is drawn from those belonging to the chosen row, so the row must be picked first.
  const auto& kinds = GAMERULES::questTypes(r);
  const int k = GAMERULES::pick(static_cast<int>(kinds.size()));
  TYPE = kinds[static_cast<std::size_t>(k)];
  target = toU32(targets[0]);
}

void DailyQuest::increaseProgress() {
  if (completed) return;
  progress += 1;
  if (progress < target) return;
  level += 1;
  if (level >= QUEST_LEVELS) {
    completed = true;
  } else {
    // With targets 2, 4 and 6, the second call ends stage one and the count restarts towards 4;
    // twelve calls complete the quest.
    progress = 0;
    target = level < targets.size() ? toU32(targets[level]) : target;
  }
  // Sent after the update, so listeners already see the next stage's target or the completed flag.
  dispatch(event::QUEST_COMPLETE);
}

void DailyQuest::describe(Fields& f) {
  fields::u32(f, "target", target);
  fields::u32(f, "progress", progress);
  fields::text(f, "TYPE", TYPE);
  fields::real(f, "day", day);
  fields::u32(f, "level", level);
  fields::flag(f, "completed", completed);
  fields::reals(f, "targets", targets);
}

}  // namespace rf
