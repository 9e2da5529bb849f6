/*
 * Gathers the machine's facts from uname and SDL, and finds the data folder from the environment.
 */
#include "platform/DesktopDeviceFacts.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>

namespace rf {

std::string xdgDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG specification asks. With HOME unset or empty
  // too, the folder falls under the working directory.
  if (xdg && *xdg == '/') return std::string(xdg) + "/runefell";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/runefell";
}

DeviceFacts desktopDeviceFacts() {
  DeviceFacts f;
  f.manufacturer = "Desktop";
  utsname u{};
  if (uname(&u) == 0) {
    f.system = std::string(u.sysname) + " " + u.release;
    f.model = u.machine;
  }
  f.language = "en";
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  // Built from the fields above, so it must come after they are filled.
  f.capabilities = "manufacturer=" + f.manufacturer + "&os=" + f.system + "&arch=" + f.model + "&runtime=SDL " +
                   std::to_string(sdl.major) + "." + std::to_string(sdl.minor) + "." + std::to_string(sdl.patch);
  f.dataFolder = xdgDataFolder();
  return f;
}

}  // namespace rf
