#pragma once
// The engine in one object: the clock-driven scheduler and tweens, fonts, the clip library, the
// stage and input routing, and the render list of each frame. The platform's loop calls
// update(), then renderIfChanged(); when nothing changed it may sleep until nextWakeMs() or
// input. Display objects find the engine's parts through their current() accessors.
#include <filesystem>
#include <memory>

#include "core/Clock.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/Stage.h"
#include "engine/input/InputRouter.h"
#include "engine/render/RenderBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"

namespace rf {

class Engine {
 public:
  Engine(const Clock& clock, FontBackend& fonts, ImageSource& images,
         std::filesystem::path clipFolder = "assets/clips");
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current();

  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  Fonts& fonts() { return fonts_; }
  ClipLibrary& clips() { return clips_; }
  Stage& stage() { return *stage_; }
  InputRouter& input() { return input_; }

  // Runs timers, delayed calls, tweens and frame events due by the clock's present.
  void update() { scheduler_.advance(); }
  // After the machine slept: carry on from now without replaying what fell due meanwhile.
  void resume() { scheduler_.skipToNow(); }

  bool needsRedraw() const { return stage_->needsRedraw(); }
  // Builds the stage's render list (its vectors are reused from frame to frame).
  const RenderList& buildFrame();
  // Builds and hands the frame to the renderer when anything shown changed; returns whether it did.
  bool renderIfChanged(Renderer& renderer);
  // Clock time by which update() must run again: the next timer or delayed call, or the next
  // frame while anything animates (playing clips, frame listeners, tweens of what shows).
  double nextWakeMs() const;
  bool animating() const;

 private:
  void frame();
  bool framesAsked() const;
  double tweensDue() const;

  Scheduler scheduler_;
  Tweens tweens_;
  Fonts fonts_;
  ClipLibrary clips_;
  std::shared_ptr<Stage> stage_;
  InputRouter input_;
  RenderList list_;
  RenderBuilder builder_;
  Engine* previous_;
};

}  // namespace rf
