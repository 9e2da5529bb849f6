#pragma once
// Registers the classes of the upgrades, training and mastery screens' designed clips.
namespace rf {

class ClipLibrary;

void registerProgressionScreens(ClipLibrary& clips);

}  // namespace rf
