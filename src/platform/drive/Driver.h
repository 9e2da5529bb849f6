#pragma once
// Test equipment: runs the game headless on a simulated clock and reads one command a line.
// Input goes through the real hit testing, time moves only when told, and `shot` draws the
// frame with the real renderer off screen. The first failing command prints its line and
// reason and ends the run with status 1.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "engine/Engine.h"
#include "platform/DesktopApplication.h"
#include "platform/DesktopImageSource.h"
#include "platform/DesktopServices.h"
#include "platform/Lifecycle.h"
#include "platform/TtfFontBackend.h"
#include "platform/drive/DrivenGame.h"

namespace rf {

class SdlWindow;
class GlRenderer;

class Driver {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::string dataFolder;                // empty: the user's XDG data folder
    std::string now = "2026-01-05T10:00";  // the simulated clock's start, UTC
    std::string serverUrl;                 // empty: the build's setting
    std::string assetsFolder;
    int shotScale = 1;  // window pixels a stage unit for `shot`; 2 draws at 2560 x 1440
    bool debugMode = false;  // the game's developer switch, for a look at the debug bar
  };

  Driver(Options options, GameFactory factory);
  ~Driver();

  // Starts the game; false with the reason when it cannot.
  bool start(std::string& error);
  // Runs every line of `in`; returns the exit status.
  int run(std::istream& in, std::ostream& out, std::ostream& err);
  // One command; false with the reason when it failed.
  bool execute(const std::string& line, std::ostream& out, std::string& error);

  // Paints the stage in the off-screen window when anything shown changed since the last
  // paint, as the game's own loop does after an update; false with the reason when no
  // renderer can be had.
  bool draw(std::string& error);
  // While on, `set` changes the values the game holds and writes the store only when the hold
  // ends or the game restarts: many values set at once are written once.
  bool holdWrites(bool on, std::string& error);
  // Closes the window and its renderer, so that the graphics driver frees what it holds for
  // them (a figure of the game's own memory then leaves it out); the next paint opens afresh.
  void dropRenderer();

  Engine& engine() { return *engine_; }
  SimulatedClock& clock() { return clock_; }
  DesktopServices& services() { return *services_; }

  // "2026-01-05T10:00" (seconds optional) as milliseconds since 1970, UTC.
  static bool parseTime(const std::string& text, std::int64_t& epochMs);

 private:
  using Args = std::vector<std::string>;
  using Command = bool (Driver::*)(const Args&, const std::string& rest, std::ostream&, std::string&);
  struct CommandSpec {
    const char* name;
    int args;  // words after the name; -1 when the rest of the line is one argument
    Command run;
  };
  static const CommandSpec kCommands[];

  bool tap(const Args&, const std::string&, std::ostream&, std::string&);
  bool drag(const Args&, const std::string&, std::ostream&, std::string&);
  bool pinch(const Args&, const std::string&, std::ostream&, std::string&);
  bool type(const Args&, const std::string&, std::ostream&, std::string&);
  bool back(const Args&, const std::string&, std::ostream&, std::string&);
  bool wait(const Args&, const std::string&, std::ostream&, std::string&);
  bool away(const Args&, const std::string&, std::ostream&, std::string&);
  bool restart(const Args&, const std::string&, std::ostream&, std::string&);
  bool tree(const Args&, const std::string&, std::ostream&, std::string&);
  bool get(const Args&, const std::string&, std::ostream&, std::string&);
  bool set(const Args&, const std::string&, std::ostream&, std::string&);
  bool shot(const Args&, const std::string&, std::ostream&, std::string&);
  bool echo(const Args&, const std::string&, std::ostream&, std::string&);

  bool openRenderer(std::string& error);
  int shotWidth() const;
  int shotHeight() const;
  void stop();
  void step(double ms);
  void settle();
  void runFor(double ms);
  bool tapAt(double x, double y, std::string& error);
  DisplayObject* find(const std::string& path, std::string& error) const;
  SaveStore* store(std::string& error);
  static bool flushed(SaveStore& s, std::string& error);

  Options options_;
  GameFactory factory_;
  SimulatedClock clock_;
  bool clockSet_ = false;
  Lifecycle lifecycle_;
  DesktopApplication application_;
  TtfFontBackend fonts_;
  std::unique_ptr<DesktopImageSource> images_;
  std::unique_ptr<DesktopServices> services_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<DrivenGame> game_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  bool quitRequested_ = false;
  bool holdingWrites_ = false;
};

}  // namespace rf
