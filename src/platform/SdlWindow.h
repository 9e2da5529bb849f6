#pragma once
// The game's window with its OpenGL context: resizable, HiDPI-aware, vsynced, with the stencil
// bits masks need. Headless it is made on SDL's off-screen driver with Mesa's EGL.
#include <SDL.h>

#include <memory>
#include <string>

namespace rf {

class SdlWindow {
 public:
  struct Options {
    std::string title = "Runefell";
    int width = 1280;
    int height = 720;
    bool visible = true;
  };

  // Null, with one line saying why, when there is no display or no OpenGL.
  static std::unique_ptr<SdlWindow> open(const Options& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  Uint32 id() const { return SDL_GetWindowID(window_); }
  void size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
  void drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }
  bool minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }
  void swap() { SDL_GL_SwapWindow(window_); }

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace rf
