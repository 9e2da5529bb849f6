/*
 * Builds the game's parts in order on one heap object, so the clock and fonts passed to later
 * parts keep their addresses when the pointer is returned; the first step that fails returns null.
 */
#include "DesktopGame.h"

namespace rf::bench {

// `lifecycle` is declared before `application`, so it is already built when passed here.
DesktopGame::DesktopGame()
    : application(lifecycle, [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }) {}

std::unique_ptr<DesktopGame> DesktopGame::open(const std::string& assets, std::string& error) {
  // In the program's order: the fonts and the window come before the services start.
  auto g = std::make_unique<DesktopGame>();
  if (!g->fonts.open(assets, error)) return nullptr;
  g->window = SdlWindow::open({}, error);
  if (!g->window) return nullptr;
  // Comes after the window, whose OpenGL context it draws in.
  g->renderer = GlRenderer::create(error);
  if (!g->renderer) return nullptr;
  g->services = std::make_unique<DesktopServices>(assets, g->clock, g->application, DesktopLoop::wake);
  g->images = std::make_unique<DesktopImageSource>(assets);
  g->engine = std::make_unique<Engine>(g->clock, g->fonts, *g->images, assets + "/clips");
  g->game = makeGame(*g->engine, g->services->services(), GameSetup{static_cast<std::uint64_t>(g->clock.epochMs())});
  return g;
}

}  // namespace rf::bench
