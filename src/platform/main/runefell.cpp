// The game on the desktop: one window, the engine, the platform's services and the game.
#include <SDL.h>
#include <SDL_image.h>

#include <exception>
#include <filesystem>
#include <iostream>

#include "core/Clock.h"
#include "platform/BuildConfig.h"
#include "platform/DesktopApplication.h"
#include "platform/DesktopImageSource.h"
#include "platform/DesktopLoop.h"
#include "platform/DesktopServices.h"
#include "platform/HeapSettings.h"
#include "platform/Lifecycle.h"
#include "platform/SdlWindow.h"
#include "platform/TtfFontBackend.h"
#include "platform/gl/GlRenderer.h"
#include "platform/main/shared/Game.h"

namespace {

int fail(const std::string& why) {
  std::cerr << "runefell: " << why << "\n";
  return 1;
}

// The window shows the game's own icon in the task bar, also when the game runs uninstalled,
// where no desktop entry names it. A missing icon leaves the system's.
void setIcon(SDL_Window* window, const std::string& assets) {
  SDL_Surface* icon = IMG_Load((assets + "/images/icon/app_icon.png").c_str());
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

int play() {
  using namespace rf;
  const std::string assets = assetsFolder();
  if (!std::filesystem::is_directory(assets + "/fonts"))
    return fail("the game's assets are missing: " + assets);
  TtfFontBackend fonts;
  std::string error;
  if (!fonts.open(assets, error)) return fail(error);

  auto window = SdlWindow::open({}, error);
  if (!window) return fail(error);
  setIcon(window->handle(), assets);
  auto renderer = GlRenderer::create(error);
  if (!renderer) return fail(error);

  SystemClock clock;
  Lifecycle lifecycle;
  DesktopApplication application(lifecycle, [] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  DesktopServices services(assets, clock, application, DesktopLoop::wake);
  DesktopImageSource images(assets);
  Engine engine(clock, fonts, images, assets + "/clips");
  auto game = makeGame(engine, services.services(), GameSetup{static_cast<std::uint64_t>(clock.epochMs())});
  DesktopLoop loop(*window, *renderer, engine, services, lifecycle, application);
  int status = loop.run();
  game->close();
  return status;
}

}  // namespace

int main() {
  rf::keepLargeBlocksApart();
  try {
    int status = play();  // everything of the run is gone before SDL is
    SDL_Quit();
    return status;
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}
