// Runs the game headless on a simulated clock, one command a line from a script or standard
// input. Test equipment for end-to-end tests.
#include <SDL.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "platform/BuildConfig.h"
#include "platform/drive/Driver.h"
#include "platform/drive/StopSignal.h"
#include "platform/main/shared/Game.h"

namespace {

const char* kUsage =
    "usage: runefell-drive [--seed N] [--data DIR] [--now 2026-01-05T10:00] [--server URL] [--scale 1|2] [--debug]\n"
    "                     [SCRIPT]";

// A fresh data folder for a run that names none, so a script never touches the player's saves.
struct TempData {
  std::filesystem::path path;
  TempData() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() /
           ("runefell-drive-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempData() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

int run(int argc, char** argv) {
  rf::Driver::Options options;
  options.assetsFolder = rf::assetsFolder();
  std::string script;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string seed, scale;
    if (arg == "--seed" && value(seed)) {
      char* end = nullptr;
      options.seed = std::strtoull(seed.c_str(), &end, 10);
      if (seed.empty() || *end) return std::cerr << kUsage << "\n", 2;
    } else if (arg == "--scale" && value(scale)) {
      // Shots at twice the size show the high-density art as a large or HiDPI window would.
      if (scale != "1" && scale != "2") return std::cerr << kUsage << "\n", 2;
      options.shotScale = scale == "2" ? 2 : 1;
    } else if (arg == "--debug") {
      options.debugMode = true;  // the debug bar's button on the menu, and the debug save store
    } else if ((arg == "--data" && value(options.dataFolder)) || (arg == "--now" && value(options.now)) ||
               (arg == "--server" && value(options.serverUrl))) {
    } else if (arg.rfind("--", 0) != 0 && script.empty()) {
      script = arg;
    } else {
      std::cerr << kUsage << "\n";
      return 2;
    }
  }
  std::unique_ptr<TempData> temp;
  if (options.dataFolder.empty()) {
    temp = std::make_unique<TempData>();
    options.dataFolder = temp->path.string();
  }
  rf::catchStopSignals();
  rf::Driver driver(options, rf::makeGame);
  std::string error;
  if (!driver.start(error)) {
    std::cerr << "runefell-drive: " << error << "\n";
    return 1;
  }
  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      std::cerr << "runefell-drive: cannot read " << script << "\n";
      return 1;
    }
  }
  const int status = driver.run(script.empty() ? std::cin : file, std::cout, std::cerr);
  return rf::stopSignalled() ? rf::stopSignalStatus() : status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    int status = run(argc, argv);  // everything of the run is gone before SDL is
    SDL_Quit();
    return status;
  } catch (const std::exception& e) {
    std::cerr << "runefell-drive: " << e.what() << "\n";
    return 1;
  }
}
