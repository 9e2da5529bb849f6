#pragma once
// The game put together as the `runefell` program puts it together: fonts, the window and its
// OpenGL context, the platform's services on the system clock, the engine and the game, on
// the save folder of the user's data folder. For the cases that measure the real program.
#include <memory>
#include <string>

#include "core/Clock.h"
#include "platform/DesktopApplication.h"
#include "platform/DesktopImageSource.h"
#include "platform/DesktopLoop.h"
#include "platform/DesktopServices.h"
#include "platform/Lifecycle.h"
#include "platform/SdlWindow.h"
#include "platform/TtfFontBackend.h"
#include "platform/gl/GlRenderer.h"
#include "platform/main/shared/Game.h"

namespace rf::bench {

struct DesktopGame {
  // Null, with the reason, when the window or the game cannot be made.
  static std::unique_ptr<DesktopGame> open(const std::string& assets, std::string& error);

  DesktopGame();

  TtfFontBackend fonts;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<GlRenderer> renderer;
  SystemClock clock;
  Lifecycle lifecycle;
  DesktopApplication application;
  std::unique_ptr<DesktopServices> services;
  std::unique_ptr<DesktopImageSource> images;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<DrivenGame> game;
};

}  // namespace rf::bench
