#include "engine/Engine.h"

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
  currentEngine = this;
  scheduler_.setFrameHook([this] { frame(); });
}

Engine::~Engine() {
  scheduler_.setFrameHook({});
  stage_->removeChildren();
  if (currentEngine == this) currentEngine = previous_;
}

Engine* Engine::current() { return currentEngine; }

void Engine::frame() {
  tweens_.step(Scheduler::kFrameMs);
  if (stage_->hasListener(events::EnterFrame)) stage_->dispatch(events::EnterFrame);
}

const RenderList& Engine::buildFrame() {
  builder_.setContentScale(stage_->contentScale());
  builder_.build(*stage_, stage_->bounds());
  return list_;
}

bool Engine::renderIfChanged(Renderer& renderer) {
  if (!needsRedraw()) return false;
  renderer.render(buildFrame());
  return true;
}

bool Engine::animating() const {
  return tweens_.count() > 0 || scheduler_.hasFrameListeners() || stage_->hasListener(events::EnterFrame);
}

double Engine::nextWakeMs() const { return scheduler_.nextDue(animating()); }

}  // namespace rf
