// Plays the game headless with seeded random input and checks that it holds up: every screen
// can be left, the log names nothing missing, the save loads after each restart and memory does
// not grow. With --server the real game server runs on loopback and goes down and up during the
// run. Prints the run's figures; exits 1 on the first fault, with what led to it.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <string>

#include "platform/BuildConfig.h"
#include "platform/drive/Driver.h"
#include "platform/drive/LoopbackServer.h"
#include "platform/drive/Monkey.h"
#include "platform/drive/StopSignal.h"
#include "platform/main/shared/Game.h"

namespace {

const char* kUsage =
    "usage: runefell-monkey [--seed N] [--inputs N] [--start new|middle|late] [--server PROGRAM] [--data DIR]\n"
    "                       [--trace FILE]";

// The store makes every write durable on the disk, which on a real disk takes far longer than
// the game's own work: a run keeps its saves in memory where the system offers a folder there.
std::filesystem::path tempRoot() {
  std::filesystem::path memory = "/dev/shm";
  std::error_code ec;
  if (std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0) return memory;
  return std::filesystem::temp_directory_path();
}

struct TempData {
  std::filesystem::path path;
  TempData() {
    std::random_device rd;
    path = tempRoot() / ("runefell-monkey-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempData() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

bool whole(const std::string& text, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && out >= 0;
}

int run(int argc, char** argv) {
  rf::Monkey::Options monkey;
  std::string serverProgram, data, trace;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return std::cerr << kUsage << "\n", 2;
    const std::string value = argv[++i];
    long long n = 0;
    if (arg == "--seed" && whole(value, n)) {
      monkey.seed = static_cast<std::uint64_t>(n);
    } else if (arg == "--inputs" && whole(value, n)) {
      monkey.inputs = static_cast<long>(n);
    } else if (arg == "--start" && rf::Monkey::parseStart(value, monkey.start)) {
    } else if (arg == "--server") {
      serverProgram = value;
    } else if (arg == "--data") {
      data = value;
    } else if (arg == "--trace") {
      trace = value;
    } else {
      return std::cerr << kUsage << "\n", 2;
    }
  }
  TempData temp;
  if (data.empty()) data = temp.path.string();
  std::filesystem::create_directories(data);

  std::unique_ptr<rf::LoopbackServer> server;
  rf::Driver::Options options;
  options.seed = monkey.seed;
  options.dataFolder = data + "/game";
  options.assetsFolder = rf::assetsFolder();
  // A server that is never there, unless one is started: no run reaches out of the machine.
  options.serverUrl = "http://127.0.0.1:9/BrakmoorHandler.ashx";
  if (!serverProgram.empty()) {
    server = std::make_unique<rf::LoopbackServer>(serverProgram, data + "/server.db", rf::buildSettings().passKey);
    std::string error;
    if (!server->start(error)) return std::cerr << "runefell-monkey: " << error << "\n", 1;
    options.serverUrl = server->url();
  }
  std::filesystem::create_directories(options.dataFolder);
  rf::catchStopSignals();
  rf::Driver driver(options, rf::makeGame);
  std::string error;
  if (!driver.start(error)) return std::cerr << "runefell-monkey: " << error << "\n", 1;

  std::ofstream traceFile;
  if (!trace.empty()) {
    traceFile.open(trace);
    if (!traceFile) return std::cerr << "runefell-monkey: cannot write " << trace << "\n", 1;
    monkey.trace = &traceFile;
  }
  rf::Monkey m(driver, server.get(), monkey);
  std::string fault;
  const bool ok = m.run(std::cerr, fault);
  const auto& f = m.figures();
  std::cout << "seed " << monkey.seed << ": " << f.inputs << " inputs, " << f.restarts << " restarts, "
            << f.serverFlips << " server flips, " << f.checks << " checks; memory " << f.memoryStartMb
            << " MB at the start, " << f.memoryEndMb << " MB at the end, " << f.memoryPeakMb << " MB at most\n";
  // A run cut short by a signal proves nothing either way (its last check may have been cut too).
  if (rf::stopSignalled()) return rf::stopSignalStatus();
  if (!ok) {
    std::cerr << "runefell-monkey: " << fault << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    int status = run(argc, argv);
    SDL_Quit();
    return status;
  } catch (const std::exception& e) {
    std::cerr << "runefell-monkey: " << e.what() << "\n";
    return 1;
  }
}
