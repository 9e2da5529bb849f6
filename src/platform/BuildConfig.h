#pragma once
// The settings this build was configured with, and where its assets are.
#include <string>

#include "engine/services/BuildSettings.h"

namespace rf {

BuildSettings buildSettings();
// The assets folder: beside the program's bin/ folder or under its prefix's share/, else where
// the build put it.
std::string assetsFolder();

}  // namespace rf
