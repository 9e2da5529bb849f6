/*
 * Acts on clips handed in and keeps no state of its own. What outlasts a call is the listener,
 * delayed call or tween it attaches to the clip. fillField reads the text already in the field, so
 * translation has to come first.
 */
#include "ui/popups/PopupKit.h"

#include <algorithm>

#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "ui/lang/LangTool.h"

namespace rf::popup {

TextField& field(DisplayObjectContainer& clip, std::string_view name) { return clip.child<TextField>(name); }

void label(DisplayObjectContainer& clip, std::string_view name, std::string_view key, bool toCaps, bool toFirstCaps) {
  auto& f = field(clip, name);
  LangTool::translate(key, f, true, toCaps, toFirstCaps);
  f.setMouseEnabled(false);
}

void fadeIn(DisplayObject& box, double seconds) {
  box.setAlpha(0);
  if (auto* tweens = Tweens::current()) {
    tweens->to(box, seconds, {.alpha = 1, .ease = Ease::Linear});
  } else {
    box.setAlpha(1);
  }
}

void gateInput(DisplayObjectContainer& box) {
  // The gate closes at each arrival on the stage, not at construction, so a box made early still
  // gets its full half second.
  box.on(events::AddedToStage, &box, "gate", [&box](Event& e) {
    if (e.target != &box) return;
    box.setMouseChildren(false);
    if (auto* s = Scheduler::current()) {
      s->delayedCall(kGateS, &box, "ungate", [&box] { box.setMouseChildren(true); });
    }
  });
}

std::string fill(std::string text, std::string_view placeholder, std::string_view value) {
  if (value.empty()) return text;
  const auto at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

void fillField(TextField& f, std::string_view x, std::string_view y, std::string_view z) {
  // The order is X, Y, Z, so a "[Y]" that arrives inside x's value is itself open to replacement.
  f.setText(fill(fill(fill(f.text(), "[X]", x), "[Y]", y), "[Z]", z));
}

TextRoom roomOf(const TextField& f) { return {f.y(), f.height()}; }

void centreIn(TextField& f, const TextRoom& room) {
  // For a room at 100 with height 80 and a text 30 high, drop is 25: the field moves to 125 and
  // keeps 55, still ending at 180. A text higher than the room gives 0 and starts at the top.
  const double drop = std::max(0.0, (room.height - f.textHeight()) / 2);
  // The box keeps its designed lower edge, so it reaches over no button below it.
  f.setY(room.top + drop);
  f.setHeight(room.height - drop);
}

void onPress(DisplayObjectContainer& clip, std::string_view child, const void* owner, std::string_view tag,
             std::function<void()> fn) {
  clip.child(child).on(events::MouseDown, owner, tag, [fn = std::move(fn)](Event&) { fn(); });
}

}  // namespace rf::popup
