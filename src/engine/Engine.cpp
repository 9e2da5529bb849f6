/*
 * Joins clocked frames to drawing. The scheduler's frame hook steps the tweens and announces
 * EnterFrame, while renderIfChanged() separately builds the render list from the stage and passes
 * it to a renderer. The timing methods combine frame listeners with due tweens to tell when the
 * engine next has work.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/display/DisplayEvents.h"

namespace rf {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(const Clock& clock, FontBackend& fonts, ImageSource& images, std::filesystem::path clipFolder)
    : scheduler_(clock),
      tweens_(scheduler_),
      fonts_(fonts),
      clips_(std::move(clipFolder), images),
      stage_(std::make_shared<Stage>()),
      input_(*stage_),
      builder_(list_),
      previous_(currentEngine) {
  // The newest engine becomes current and remembers the one before, so engines destroyed in
  // reverse order restore each other.
  currentEngine = this;
  scheduler_.setFrameHook([this] { frame(); });
}

Engine::~Engine() {
  // The hook captures `this`, so it is cleared before anything is torn down.
  scheduler_.setFrameHook({});
  stage_->removeChildren();
  if (currentEngine == this) currentEngine = previous_;
}

Engine* Engine::current() { return currentEngine; }

void Engine::frame() {
  tweens_.step(Scheduler::kFrameMs);
  // The test saves building an Event on frames without a listener.
  if (stage_->hasListener(events::EnterFrame)) stage_->dispatch(events::EnterFrame);
}

const RenderList& Engine::buildFrame() {
  // Runs before the build, so that changes made by Render listeners can still reach this list.
  if (stage_->hasListener(events::Render)) stage_->dispatch(events::Render);
  builder_.setContentScale(stage_->contentScale());
  builder_.build(*stage_, stage_->bounds());
  return list_;
}

bool Engine::renderIfChanged(Renderer& renderer) {
  if (!needsRedraw()) return false;
  renderer.render(buildFrame());
  return true;
}

bool Engine::framesAsked() const {
  return scheduler_.hasFrameListeners() || stage_->hasListener(events::EnterFrame);
}

double Engine::tweensDue() const {
  return tweens_.nextDue(scheduler_.nextFrameTime(),
                         [this](const DisplayObject& target) { return builder_.mayShow(target); });
}

// A tween due exactly at the next frame counts as animating.
bool Engine::animating() const { return framesAsked() || tweensDue() <= scheduler_.nextFrameTime(); }

double Engine::nextWakeMs() const { return std::min(scheduler_.nextDue(framesAsked()), tweensDue()); }

}  // namespace rf
