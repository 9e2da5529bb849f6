// runefell-server: the game server. Options on the command line, the pass key in the environment.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "core/Clock.h"
#include "core/Log.h"
#include "server/HttpServer.h"
#include "server/Processor.h"

namespace {

constexpr const char* kPassKeyVariable = "RUNEFELL_PASS_KEY";

// Splitting at the last colon keeps the colons of an IPv6 address: "::1:8080" gives "::1" and
// 8080. The address is written before the port is checked, so the outputs count only when this
// returns true.
bool splitListen(const std::string& text, std::string& address, std::uint16_t& port) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  address = text.substr(0, colon);
  try {
    const int p = std::stoi(text.substr(colon + 1));
    // Checked before the cast, which would turn 65536 into 0. Port 0 passes and lets the system
    // choose a free port.
    if (p < 0 || p > 65535) return false;
    port = static_cast<std::uint16_t>(p);
  } catch (const std::exception&) {
    // stoi throws when no number follows the colon or when it does not fit an int.
    return false;
  }
  return !address.empty();
}

void routeLogToSpdlog() {
  // The line is passed as an argument, not as the format, so braces in a message are printed as
  // they are.
  rf::log::setSink([](rf::log::Level level, std::string_view line) {
    switch (level) {
      case rf::log::Level::Debug: spdlog::debug("{}", line); break;
      case rf::log::Level::Info: spdlog::info("{}", line); break;
      case rf::log::Level::Warn: spdlog::warn("{}", line); break;
      case rf::log::Level::Error: spdlog::error("{}", line); break;
    }
  });
}

// Returns 0 after an ordered stop, 1 when running failed and 2 for unusable settings; the parser
// returns its own code for bad options or a help request.
int serve(int argc, char** argv) {
  CLI::App app{"Runefell game server"};
  std::string db;
  std::string listen = "127.0.0.1:8080";
  rf::server::ServerSettings settings;
  rf::server::HttpSettings http;
  int readers = 3;
  std::string level = "info";
  app.add_option("--db", db, "SQLite database file (created when missing)")->required();
  app.add_option("--listen", listen, "address:port to listen on")->capture_default_str();
  app.add_option("--message", settings.message, "a message shown once to every player");
  app.add_option("--message-id", settings.messageId, "the message's id; a new id shows it again");
  app.add_option("--update-version", settings.updateVersion, "the newest game version, for the update notice");
  app.add_option("--update-type", settings.updateType, "1 optional, 2 important, 3 important (test channel)")
      ->check(CLI::Range(1, 3))->capture_default_str();
  app.add_option("--threads", http.threads, "network threads")->check(CLI::Range(1, 64))->capture_default_str();
  app.add_option("--readers", readers, "reading connections beside the writer")->check(CLI::Range(0, 64))
      ->capture_default_str();
  app.add_option("--log-level", level, "debug, info, warn or error")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
  spdlog::set_level(spdlog::level::from_str(level));
  routeLogToSpdlog();

  const char* key = std::getenv(kPassKeyVariable);
  // An unset variable and an empty one are refused alike.
  if (!key || !*key) {
    spdlog::error("{} must hold the pass key", kPassKeyVariable);
    return 2;
  }
  settings.passKey = key;
  if (!settings.message.empty() && settings.messageId.empty()) {
    spdlog::error("--message needs --message-id");
    return 2;
  }
  if (!splitListen(listen, http.address, http.port)) {
    spdlog::error("--listen wants address:port");
    return 2;
  }

  // The signals are taken by this thread alone, so every other thread runs undisturbed.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  // Must come before the processor and the server are built: a new thread inherits the mask of its
  // creator, and sigwait needs the signals blocked.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // Writing to a connection the peer has closed would otherwise end the whole process; now the
  // write just fails.
  signal(SIGPIPE, SIG_IGN);

  try {
    rf::SystemClock clock;
    // Declared before the server that uses it, so it is also destroyed after it.
    rf::server::Processor processor(db, settings, clock, readers);
    rf::server::HttpServer server(http, processor);
    server.start();
    // The port is asked of the server because http.port may be 0.
    spdlog::info("listening on {}:{}", http.address, server.port());
    int received = 0;
    // A signal that came during startup is still pending and is taken here at once.
    sigwait(&signals, &received);
    spdlog::info("stopping: finishing the requests under way");
    // The processor stops last, since requests still being finished by the server need it.
    server.stop();
    server.wait();
    processor.stop();
    spdlog::info("stopped");
  } catch (const std::exception& e) {
    spdlog::error("{}", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

// What fails before the server runs (the logger, the settings) is told on stderr, not left to abort.
int main(int argc, char** argv) {
  try {
    return serve(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
}
