#pragma once
// Registers the classes of the online screens with the clip library.
namespace rf {
class ClipLibrary;
void registerSocialScreens(ClipLibrary& clips);
}  // namespace rf
