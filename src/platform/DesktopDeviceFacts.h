#pragma once
// The facts of the desktop machine the game runs on.
#include "engine/services/DeviceFacts.h"

namespace rf {

// `dataFolder` is the XDG data folder of the game: $XDG_DATA_HOME/runefell, else
// ~/.local/share/runefell.
DeviceFacts desktopDeviceFacts();
std::string xdgDataFolder();

}  // namespace rf
