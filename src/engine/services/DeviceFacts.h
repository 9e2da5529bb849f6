#pragma once
// What the game may ask about the machine it runs on.
#include <string>

namespace rf {

struct DeviceFacts {
  std::string manufacturer;  // the game tells iOS from the rest by "iOS" in this text
  std::string model;
  std::string system;        // operating system name and version
  std::string language;      // such as "en"
  std::string dataFolder;    // where the save stores live
  double pixelsPerUnit = 1;  // screen pixels a stage unit at the present size
  std::string capabilities;  // describes the device and the runtime; new identifiers mix it in
};

}  // namespace rf
