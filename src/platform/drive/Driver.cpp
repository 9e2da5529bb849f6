/*
 * Plays one-line commands against the real engine and services on a simulated clock. run() reads
 * the lines, execute() looks the first word up in kCommands and calls its handler, and handlers
 * that feed input then call step(), which advances the clock, settles loads and updates the
 * engine. start() must succeed before a command runs, as handlers use engine_ unchecked; restart
 * goes through stop() and start() again. get and set work on the game's save store, while draw and
 * shot share a renderer opened at first use.
 */
#include "platform/drive/Driver.h"
#include "platform/drive/StageSearch.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

#include "core/Record.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/text/TextField.h"
#include "platform/DriverAllocations.h"
#include "platform/ImageDecoding.h"
#include "platform/SdlWindow.h"
#include "platform/drive/JsonValues.h"
#include "platform/drive/StopSignal.h"
#include "platform/gl/GlRenderer.h"

namespace rf {

namespace {
constexpr double kFrameMs = Scheduler::kFrameMs;
constexpr int kDragSteps = 10;
constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;
constexpr double kSettleLimitMs = 10000;  // real time allowed for pending loads to finish
// `draw` paints the stage this small: nobody looks at those pixels, and every call of the
// renderer and the graphics driver still runs, over few of them.
constexpr int kPaintWidth = 80;
constexpr int kPaintHeight = 45;

// Accepts the text only when strtod consumes it to the end and the result is finite, so an empty
// word, "12x", "inf" and "nan" are all refused.
bool number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

bool numbers(const std::vector<std::string>& args, std::vector<double>& out, std::string& error) {
  out.clear();
  for (const auto& a : args) {
    double v;
    if (!number(a, v)) {
      error = "not a number: " + a;
      return false;
    }
    out.push_back(v);
  }
  return true;
}

// Splits at every dot and keeps empty pieces, so the result has at least one part and callers may
// read parts[0] unchecked: "a.b.c" gives a, b and c.
std::vector<std::string> pathParts(const std::string& spec) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t dot; (dot = spec.find('.', from)) != std::string::npos; from = dot + 1) {
    parts.push_back(spec.substr(from, dot - from));
  }
  parts.push_back(spec.substr(from));
  return parts;
}

// One step down a saved value: a record's field, a map's entry or a list's item by its index.
Value below(const Value& v, const std::string& part) {
  if (v.isRecord()) return fieldsOf(*v.record()).get(part);
  if (v.isList()) {
    double i;
    // A part that is no index into the list gives an absent value rather than an error, so `get`
    // prints null for it.
    if (!number(part, i) || i < 0 || i >= static_cast<double>(v.list().size())) return Value();
    return v.list()[static_cast<std::size_t>(i)];
  }
  return v.get(part);
}

// Climbs to the root: one hidden ancestor hides the object, and a root without a stage means the
// branch is detached.
bool shownOnStage(const DisplayObject* o) {
  for (; o; o = o->parent()) {
    if (!o->visible()) return false;
    if (o->parent() == nullptr) return o->stage() != nullptr;
  }
  return false;
}

// An object counts as within itself, and a null object is within nothing, which is how tap treats
// a point where nothing was hit.
bool within(const DisplayObject* o, const DisplayObject* ancestor) {
  for (; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}


std::string fmt(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << v;
  std::string t = s.str();
  // Drops a zero decimal only: 12.0 prints as 12, while 12.34 prints as 12.3.
  if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
  return t;
}

void printTree(const DisplayObject& o, const std::string& path, const DisplayObject& stage,
               std::ostream& out) {
  if (!o.visible()) return;
  std::string here = path;
  const auto* text = dynamic_cast<const TextField*>(&o);
  // Only named objects and text fields get a line. An unnamed container prints nothing and passes
  // its parent's path on, so its children appear directly under the nearest named ancestor, and a
  // hidden object drops its whole branch.
  if (!o.name().empty() || text) {
    here = path.empty() ? o.name() : o.name().empty() ? path : path + "." + o.name();
    Rect b = o.getBounds(&stage);
    out << (here.empty() ? "(text)" : here) << " [" << fmt(b.x) << " " << fmt(b.y) << " " << fmt(b.width)
        << " " << fmt(b.height) << "]";
    if (text) out << " \"" << text->text() << "\"";
    out << "\n";
  }
  if (const auto* c = o.asContainer()) {
    for (const auto& child : c->children()) printTree(*child, here, stage, out);
  }
}
}  // namespace

const Driver::CommandSpec Driver::kCommands[] = {
    {"tap", -1, &Driver::tap},   {"drag", 4, &Driver::drag},       {"pinch", 3, &Driver::pinch},
    {"type", -1, &Driver::type}, {"back", 0, &Driver::back},       {"wait", 1, &Driver::wait},
    {"away", 1, &Driver::away},  {"restart", 0, &Driver::restart}, {"tree", 0, &Driver::tree},
    {"get", 1, &Driver::get},    {"set", -1, &Driver::set},        {"shot", 1, &Driver::shot},
    {"echo", -1, &Driver::echo},
};

// A quit request only sets a flag, which run() and runFor() look at between lines and steps; the
// game is thus never torn down from inside its own call.
Driver::Driver(Options options, GameFactory factory)
    : options_(std::move(options)),
      factory_(std::move(factory)),
      application_(lifecycle_, [this] { quitRequested_ = true; }) {}

Driver::~Driver() { stop(); }

bool Driver::parseTime(const std::string& text, std::int64_t& epochMs) {
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%Y-%m-%dT%H:%M");
  if (in.fail()) return false;
  int seconds = 0;
  // Seconds are optional, but anything else after the minutes is refused. "1970-01-01T00:01:30"
  // gives 90000.
  if (in.peek() == ':') {
    in.get();
    in >> seconds;
    if (in.fail() || seconds < 0 || seconds > 59) return false;
  }
  if (in.peek() != EOF) return false;
  tm.tm_sec = seconds;
  // timegm reads the fields as UTC, so the result does not shift with the machine's time zone.
  epochMs = static_cast<std::int64_t>(timegm(&tm)) * 1000;
  return true;
}

bool Driver::start(std::string& error) {
  // The wall clock is set once: a restart goes on from where the stopped game left the clock, as
  // it would on a device, instead of turning it back to --now.
  if (!clockSet_) {
    std::int64_t epoch = 0;
    if (!parseTime(options_.now, epoch)) {
      error = "--now wants a time such as 2026-01-05T10:00, not " + options_.now;
      return false;
    }
    clock_.setWall(epoch);
    clockSet_ = true;
  }
  if (!fonts_.open(options_.assetsFolder, error)) return false;
  images_ = std::make_unique<DesktopImageSource>(options_.assetsFolder);
  // The waker is empty because settle() polls the services itself at each step.
  services_ = std::make_unique<DesktopServices>(options_.assetsFolder, clock_, application_, Waker{},
                                                options_.dataFolder);
  // Settings and device text are put in place before the factory runs, so the game is built with
  // them already changed.
  if (!options_.serverUrl.empty()) services_->services().settings.serverUrl = options_.serverUrl;
  // Identifiers in scenarios must not depend on the machine: the driver keeps the model's own device text.
  services_->services().device.capabilities.clear();
  engine_ = std::make_unique<Engine>(clock_, fonts_, *images_, options_.assetsFolder + "/clips");
  game_ = factory_(*engine_, services_->services(), GameSetup{options_.seed, options_.debugMode});
  lifecycle_ = Lifecycle();
  lifecycle_.start(clock_.nowMs());
  application_.setActive(true);
  // Loads begun while the game was made finish before the first update, so the first command meets
  // a game that has already updated once.
  settle();
  engine_->update();
  return true;
}

// Takes things down in the reverse of the order start() built them, since the game was made on the
// engine and services. The game hears of the deactivation first and then close(), while both still
// exist. A second call returns at once, so the destructor may follow an explicit stop; game_ is
// checked separately because a factory that throws leaves an engine without a game.
void Driver::stop() {
  if (!engine_) return;
  if (application_.active()) application_.setActive(false);
  if (game_) game_->close();
  game_.reset();
  engine_.reset();
  services_.reset();
  images_.reset();
}

// Ends with 0 when the input runs out, the game quits or a stop is signalled, and with 1 at the
// first failing command. The line number counts blank and comment lines too, so it matches the
// script.
int Driver::run(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  int number = 0;
  while (!quitRequested_ && !stopSignalled() && std::getline(in, line)) {
    ++number;
    std::string error;
    if (!execute(line, out, error)) {
      err << "line " << number << ": " << line << ": " << error << "\n";
      return 1;
    }
    // Flushed after each command, so a program reading the other end of a pipe gets the reply
    // before it sends the next line.
    out.flush();
  }
  return 0;
}

bool Driver::execute(const std::string& line, std::ostream& out, std::string& error) {
  std::istringstream words(line);
  std::string name;
  if (!(words >> name) || name[0] == '#') return true;  // blank lines and comments
  std::string rest;
  // The rest keeps its inner spacing for commands that take free text, such as type and echo; args
  // holds the same text split into words.
  std::getline(words >> std::ws, rest);
  for (const CommandSpec& c : kCommands) {
    if (name != c.name) continue;
    Args args;
    std::istringstream split(rest);
    for (std::string w; split >> w;) args.push_back(w);
    if (c.args >= 0 && static_cast<int>(args.size()) != c.args) {
      error = name + " takes " + std::to_string(c.args) + " argument" + (c.args == 1 ? "" : "s");
      return false;
    }
    if (c.args < 0 && rest.empty()) {
      error = name + " needs an argument";
      return false;
    }
    return (this->*c.run)(args, rest, out, error);
  }
  error = "unknown command " + name;
  return false;
}

// Waits in real time while simulated time stands still. Asset loads are polled until none is
// pending or the limit is reached, after which the run goes on regardless; then video due by now
// is waited for, and last the services are polled for what has become ready.
void Driver::settle() {
  // Loads run on real threads: let them finish before simulated time moves, so a script
  // replays the same way whatever the machine's speed.
  auto start = std::chrono::steady_clock::now();
  while (services_->assets.pending() > 0 && std::chrono::steady_clock::now() - start <
                                                std::chrono::duration<double, std::milli>(kSettleLimitMs)) {
    services_->assets.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  services_->video.waitForDue(clock_.nowMs(), kSettleLimitMs);
  services_->poll(clock_.nowMs());
}

void Driver::step(double ms) {
  // A reply from a real server takes real time: while one is awaited, time passes for real.
  if (services_->http.inFlight() > 0)
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
  // The order matters: the clock moves first, so that settle() waits for what is due at the new
  // time and the update sees it delivered.
  clock_.advance(ms);
  settle();
  engine_->update();
}

// Splits the time into frames with a shorter last step: two and a half frames make three steps,
// the last of half a frame. A quit or stop signal ends it early.
void Driver::runFor(double ms) {
  for (double left = ms; left > 0 && !quitRequested_ && !stopSignalled(); left -= kFrameMs) {
    step(std::min(kFrameMs, left));
  }
}

// Press and release arrive within the same frame; the step after them lets the game react before
// the next command.
bool Driver::tapAt(double x, double y, std::string&) {
  engine_->input().press(x, y);
  engine_->input().release(x, y);
  step(kFrameMs);
  return true;
}

// Follows the path one name at a time from the stage. A direct child wins over a deeper match, and
// findBelow is asked only when there is none, so a path may leave out levels in between.
DisplayObject* Driver::find(const std::string& path, std::string& error) const {
  DisplayObject* at = &engine_->stage();
  std::istringstream parts(path);
  for (std::string part; std::getline(parts, part, '.');) {
    DisplayObject* next = nullptr;
    if (auto* c = at->asContainer()) next = c->getChildByName(part);
    if (!next) next = findBelow(at, part);
    if (!next) {
      error = "nothing named " + part + (at == &engine_->stage() ? "" : " under " + at->name());
      return nullptr;
    }
    at = next;
  }
  return at;
}

bool Driver::tap(const Args& args, const std::string& rest, std::ostream&, std::string& error) {
  std::vector<double> xy;
  if (args.size() == 2 && numbers(args, xy, error)) return tapAt(xy[0], xy[1], error);
  // Two words that are no numbers left a message behind; the usage error or the path lookup
  // replaces it.
  error.clear();
  if (args.size() != 1) {
    error = "tap takes a path or X Y";
    return false;
  }
  DisplayObject* target = find(rest, error);
  if (!target) return false;
  if (!shownOnStage(target)) {
    error = rest + " is not shown";
    return false;
  }
  // The tap goes to the middle of the target's bounds in stage coordinates: a box at 100, 40 of
  // size 60 by 20 is pressed at 130, 50.
  Rect b = target->getBounds(&engine_->stage());
  double x = b.x + b.width / 2, y = b.y + b.height / 2;
  if (!engine_->stage().bounds().contains(x, y)) {
    error = rest + " lies off the stage";
    return false;
  }
  // Asks the engine's own hit test who would receive the press. The target or something inside it
  // must answer; otherwise the command fails and names the cover instead of pressing it.
  DisplayObject* hit = engine_->input().targetAt(x, y);
  if (!within(hit, target)) {
    error = rest + " is covered by " + (hit && !hit->name().empty() ? hit->name() : std::string("something"));
    return false;
  }
  return tapAt(x, y, error);
}

bool Driver::drag(const Args& args, const std::string&, std::ostream&, std::string& error) {
  std::vector<double> v;
  if (!numbers(args, v, error)) return false;
  engine_->input().press(v[0], v[1]);
  // Moves in equal parts, one frame each, so the game sees a motion and not a jump: from 0, 0 to
  // 100, 50 the first move is to 10, 5 and the tenth lands on the end point.
  for (int i = 1; i <= kDragSteps; ++i) {
    double t = static_cast<double>(i) / kDragSteps;
    engine_->input().move(v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t);
    step(kFrameMs);
  }
  engine_->input().release(v[2], v[3]);
  step(kFrameMs);
  return true;
}

bool Driver::pinch(const Args& args, const std::string&, std::ostream&, std::string& error) {
  std::vector<double> v;
  if (!numbers(args, v, error)) return false;
  if (!(v[2] > 0)) {
    error = "a pinch factor is above 0";
    return false;
  }
  // All three phases are sent before time moves, so the whole gesture falls into one frame.
  engine_->input().pinch(v[0], v[1], 1, PinchPhase::Begin);
  engine_->input().pinch(v[0], v[1], v[2], PinchPhase::Update);
  engine_->input().pinch(v[0], v[1], 1, PinchPhase::End);
  step(kFrameMs);
  return true;
}

bool Driver::type(const Args&, const std::string& rest, std::ostream&, std::string&) {
  engine_->input().text(rest);
  step(kFrameMs);
  return true;
}

bool Driver::back(const Args&, const std::string&, std::ostream&, std::string&) {
  engine_->input().back();
  step(kFrameMs);
  return true;
}

bool Driver::wait(const Args& args, const std::string&, std::ostream&, std::string& error) {
  double s;
  if (!number(args[0], s) || s < 0) {
    error = "wait takes seconds, 0 or more";
    return false;
  }
  runFor(s * 1000);
  return true;
}

// Plays the app being minimised and restored with a gap between. Zero or more seconds advance the
// clock in one go, without the frames that wait would run; a negative number turns the wall clock
// back, so -60 jumps it by -60000 ms.
bool Driver::away(const Args& args, const std::string&, std::ostream&, std::string& error) {
  double s;
  if (!number(args[0], s)) {
    error = "away takes seconds";
    return false;
  }
  for (auto step : lifecycle_.minimised()) {
    if (step == Lifecycle::Step::Deactivate) application_.setActive(false);
  }
  // What the deactivation set going finishes at the time of leaving, before the clock moves.
  settle();
  if (s >= 0) {
    clock_.advance(s * 1000);
    engine_->resume();  // nothing that fell due while away is replayed
  } else {
    clock_.jumpWall(static_cast<std::int64_t>(std::llround(s * 1000)));  // the clock was set back
  }
  for (auto step : lifecycle_.restored()) {
    if (step == Lifecycle::Step::Activate) application_.setActive(true);
  }
  this->step(kFrameMs);
  return true;
}

bool Driver::restart(const Args&, const std::string&, std::ostream&, std::string& error) {
  // Held changes are written while the old game still exists, because its store is reached through
  // game_. A failed write leaves that game running.
  if (holdingWrites_) {
    SaveStore* s = store(error);
    if (!s || !flushed(*s, error)) return false;
  }
  stop();
  // The textures of the stopped game's pictures go with it: its pictures never reach a frame
  // again to say they are gone.
  dropRenderer();
  return start(error);
}

bool Driver::tree(const Args&, const std::string&, std::ostream& out, std::string&) {
  // Paths start below the stage, as tap takes them.
  Stage& stage = engine_->stage();
  for (const auto& child : stage.children()) printTree(*child, "", stage, out);
  return true;
}

bool Driver::echo(const Args&, const std::string& rest, std::ostream& out, std::string&) {
  // A program that drives the game line by line knows by this where a reply ends.
  out << rest << "\n";
  return true;
}

bool Driver::flushed(SaveStore& s, std::string& error) {
  if (s.flush()) return true;
  error = "the store could not be written";
  return false;
}

SaveStore* Driver::store(std::string& error) {
  SaveStore* s = game_ ? game_->store() : nullptr;
  if (!s) error = "the game has no save store";
  return s;
}

bool Driver::get(const Args& args, const std::string&, std::ostream& out, std::string& error) {
  SaveStore* s = store(error);
  if (!s) return false;
  const auto parts = pathParts(args[0]);
  Value v = s->get(parts[0]);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // Copy the part out before assigning: it may live inside `v` itself.
    Value part = below(v, parts[i]);
    v = std::move(part);
  }
  out << toJson(v) << "\n";
  return true;
}

// Three forms are told apart by the dots: KEY replaces a whole value, KEY.FIELD changes one field
// of a record or map, and longer paths change a field of a nested record. The JSON is parsed
// before the store is touched, so a bad text changes nothing.
bool Driver::set(const Args&, const std::string& rest, std::ostream&, std::string& error) {
  SaveStore* s = store(error);
  if (!s) return false;
  std::istringstream in(rest);
  std::string spec, json;
  in >> spec;
  std::getline(in >> std::ws, json);
  Value v;
  if (json.empty()) {
    error = "set takes KEY[.FIELD...] JSON";
    return false;
  }
  if (!fromJson(json, v, error)) return false;
  const auto parts = pathParts(spec);
  if (parts.size() > 2) {
    // Deeper down, the value must sit in a record, which changes in place as the game holds it.
    Value holder = s->get(parts[0]);
    // Stops one part short of the end: for a.b.c the holder is a's b, and c is the field to
    // change.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
      Value part = below(holder, parts[i]);
      holder = std::move(part);
    }
    if (!holder.isRecord()) {
      error = spec.substr(0, spec.rfind('.')) + " is no record";
      return false;
    }
    Value fields = fieldsOf(*holder.record());
    fields.set(parts.back(), std::move(v));
    setFields(*holder.record(), fields);
    return holdingWrites_ || flushed(*s, error);
  }
  std::size_t dot = spec.find('.');
  std::string key = spec.substr(0, dot);
  if (dot == std::string::npos) {
    s->set(key, std::move(v));
  } else {
    std::string field = spec.substr(dot + 1);
    Value whole = s->get(key);
    if (whole.isRecord()) {
      Value fields = fieldsOf(*whole.record());
      fields.set(field, std::move(v));
      setFields(*whole.record(), fields);  // the live record changes, as the game sees it
    } else {
      // An absent key is let through as well as a map, while a number, text, flag or list is
      // refused instead of being overwritten.
      if (!whole.absent() && !whole.isMap()) {
        error = key + " holds no fields";
        return false;
      }
      whole.set(field, std::move(v));
      s->set(key, std::move(whole));
    }
  }
  return holdingWrites_ || flushed(*s, error);
}

bool Driver::holdWrites(bool on, std::string& error) {
  // Worked out before the flag changes: only going from on to off writes the store, and switching
  // off when nothing was held does nothing.
  const bool release = holdingWrites_ && !on;
  holdingWrites_ = on;
  if (!release) return true;
  SaveStore* s = store(error);
  return s && flushed(*s, error);
}

int Driver::shotWidth() const { return kShotWidth * options_.shotScale; }
int Driver::shotHeight() const { return kShotHeight * options_.shotScale; }

bool Driver::openRenderer(std::string& error) {
  if (renderer_) return true;
  if (!window_) {
    // Headless: SDL's off-screen driver with Mesa's EGL, unless a display was asked for.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // `shot` paints into an image of its own, so the window need only hold what `draw` paints.
    window_ = SdlWindow::open({"Runefell", kPaintWidth, kPaintHeight, false}, error);
    if (!window_) return false;
  }
  // Needs the window's graphics context, so the window comes first. If this fails the window is
  // kept, and the next call tries only the renderer again.
  renderer_ = GlRenderer::create(error);
  if (!renderer_) return false;
  renderer_->setTarget(kPaintWidth, kPaintHeight);
  return true;
}

void Driver::dropRenderer() {
  // The renderer goes before the window, because freeing its textures needs the context the window
  // holds.
  renderer_.reset();
  window_.reset();
}

bool Driver::draw(std::string& error) {
  if (!openRenderer(error)) return false;
  // An unchanged stage costs no frame, and still counts as success.
  if (!engine_->needsRedraw()) return true;
  const RenderList& frame = engine_->buildFrame();
  // The window's buffers are the driver's, made as it is first painted and freed only as the
  // driver unloads.
  DriverAllocations driver;
  renderer_->render(frame);
  window_->swap();
  return true;
}

bool Driver::shot(const Args& args, const std::string&, std::ostream&, std::string& error) {
  if (!openRenderer(error)) return false;
  Stage& stage = engine_->stage();
  // Scales the stage to the picture's width: at shotScale 2 a stage 1280 wide gets 2560 / 1280 =
  // 2.
  stage.setContentScale(static_cast<double>(shotWidth()) / stage.stageWidth());
  PixelImage image;
  if (!renderer_->renderToImage(engine_->buildFrame(), shotWidth(), shotHeight(), image, error)) return false;
  if (!writePng(image, args[0], error)) return false;
  return true;
}

}  // namespace rf
