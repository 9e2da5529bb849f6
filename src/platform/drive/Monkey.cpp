#include "platform/drive/Monkey.h"
#include "platform/drive/StageSearch.h"
#include "platform/drive/StopSignal.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>

#include "core/Log.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayObjectContainer.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the bytes the program holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace rf {

namespace {

enum class Kind { TapControl, TapAnywhere, Drag, Pinch, Type, Back, Wait, Suspend, ClockBack, ClockAhead,
                  Restart, Server };

// How often each kind of input comes: taps on live controls above all, so that the run goes
// deep into the screens, and now and then something that upsets the whole game.
struct Weight {
  Kind kind;
  double weight;
};
constexpr Weight kWeights[] = {
    {Kind::TapControl, 58}, {Kind::TapAnywhere, 10}, {Kind::Drag, 9},        {Kind::Pinch, 2},
    {Kind::Type, 1},        {Kind::Back, 6},         {Kind::Wait, 10},       {Kind::Suspend, 2},
    {Kind::ClockBack, 0.5}, {Kind::ClockAhead, 0.5}, {Kind::Restart, 0.3},   {Kind::Server, 0.4},
};

constexpr double kStageWidth = 1280;
constexpr double kStageHeight = 720;
constexpr int kLeaveSteps = 40;    // inputs allowed to get from any screen back to the board
constexpr std::size_t kRecentKept = 30;
constexpr std::size_t kLogKept = 20;
constexpr double kMb = 1024.0 * 1024.0;

// What leaves a screen, best first: closing it, going back, declining, accepting.
constexpr const char* kLeaveNames[] = {"closeBtn", "close", "backBtn", "cancelBtn", "noBtn", "okBtn",
                                       "continueBtn", "playBtn", "skipBtn", "yesBtn", "autoRoll",
                                       "readyBtn", "card0"};
// A battle (and its preparation, which leads only into it) is left by playing it out: choose
// the offered cards, start, and the automatic dice finish it in time.
constexpr const char* kPlayOut = "autoRoll";
constexpr const char* kPlayOutOn = "bgActive";  // shown while the automatic dice are on
constexpr double kBattleSeconds = 600;          // time a battle on automatic dice may take
constexpr double kBattleWait = 3;
constexpr int kBattleChoiceEvery = 3;

// Log lines that say a text key or a picture is missing.
constexpr const char* kMissing[] = {"translation not found", "NULL BITMAP", "image unreadable",
                                    "no portrait", "no strategy picture", "no tribe", "no effect clip",
                                    "frame list unreadable", "sprite sheet description unreadable",
                                    "cannot load sound", "cannot load music", "a viking without a name",
                                    "no good copy is left", "is damaged"};

// Save values that a restart must bring back as they were. (A start may pay out income, so
// the cards are checked to be all there rather than the same.)
constexpr const char* kKeptKeys[] = {"player.playerGUID", "player.unlockedBoards", "player.captainsDefeated",
                                     "boardID"};

constexpr const char* kTexts[] = {"Ragnar", "x", "a b", "ÆØÅ ᚱᚢᚾ", "1234567890123456789012345678901234567890",
                                  "<b>&amp;</b>", "%s%n"};

// The tiles of the first board that a player some way on owns.
constexpr int kBoard1Tiles[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                23, 24, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40, 42, 43};
// Tiles taken on each later board: enough that all boards together open the third (100).
constexpr int kBoardTilesTaken = 70;
constexpr const char* kVikingNames[] = {"Ask",  "Bera",  "Dag",   "Eir",   "Frode", "Gyda", "Hake", "Inga",
                                        "Jarl", "Kari",  "Leif",  "Mette", "Njal",  "Oda",  "Per",  "Ragna",
                                        "Sune", "Tova",  "Ulf",   "Vigdis", "Yngve", "Alva", "Brand", "Dis",
                                        "Erling", "Frida", "Gorm", "Hild",  "Ivar",  "Jorunn", "Knut"};

std::size_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

bool shown(const DisplayObject* o) {
  for (; o; o = o->parent()) {
    if (!o->visible()) return false;
    if (!o->parent()) return o->stage() != nullptr;
  }
  return false;
}


// The object at a dotted path of names, as the driver's tap finds it.
DisplayObject* named(DisplayObject& stage, const std::string& path) {
  DisplayObject* at = &stage;
  std::istringstream parts(path);
  for (std::string part; at && std::getline(parts, part, '.');) at = findBelow(at, part);
  return at;
}

// The made-up save's cards are numbered from 1 in their ids, so a deck can name them.
std::string cardGuid(int i) {
  char guid[40];
  std::snprintf(guid, sizeof guid, "00000000-0000-4000-8000-%012d", i + 1);
  return guid;
}

std::string unitCards(int count) {
  std::ostringstream s;
  s << "{\"@alias\":\"CardCollection\",\"unitCards\":[";
  for (int i = 0; i < count; ++i) {
    const std::string guid = cardGuid(i);
    s << (i ? "," : "") << "{\"@alias\":\"UnitCard\",\"TYPE\":\"UNIT\",\"GUID\":\"" << guid
      << "\",\"tier\":" << (i % 7 == 5 ? 3 : i % 5 == 0 ? 2 : 1) << ",\"unitType\":\"UNIT" << (i % 3 + 1)
      << "\",\"unitName\":\"" << kVikingNames[i % std::size(kVikingNames)] << "\",\"gender\":" << (i % 2)
      << ",\"age\":" << (1000 + i) << ",\"profession\":\"Z_DEFAULT\"}";
  }
  s << "],\"boosterCards\":[],\"chestCards\":[],\"itemCards\":[]}";
  return s.str();
}

std::string deck(int count) {
  std::ostringstream s;
  s << "[";
  for (int i = 0; i < count; ++i) {
    const std::string guid = cardGuid(i);
    s << (i ? "," : "") << "\"" << guid << "\"";
  }
  s << "]";
  return s.str();
}

std::mutex logMutex;

// Every text that follows `opening` in `text`, up to the next double quote.
std::vector<std::string> quotedAfter(const std::string& text, const std::string& opening) {
  std::vector<std::string> found;
  for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
    at += opening.size();
    const std::size_t end = text.find('"', at);
    if (end == std::string::npos) break;
    found.push_back(text.substr(at, end - at));
    at = end;
  }
  return found;
}

}  // namespace

Monkey::Monkey(Driver& driver, LoopbackServer* server, Options options)
    : driver_(driver), server_(server), options_(options), random_(options.seed) {
  log::setSink([this](log::Level level, std::string_view line) {
    std::lock_guard lock(logMutex);
    std::string text(line);
    for (const char* m : kMissing) {
      if (text.find(m) != std::string::npos) logFaults_.push_back(text);
    }
    if (level >= log::Level::Warn) {
      logTail_.push_back(text);
      if (logTail_.size() > kLogKept) logTail_.erase(logTail_.begin());
    }
  });
}

Monkey::~Monkey() { log::setSink({}); }

bool Monkey::parseStart(const std::string& text, Start& start) {
  static const std::pair<const char*, Start> kStarts[] = {
      {"new", Start::New}, {"middle", Start::Middle}, {"late", Start::Late}};
  for (const auto& [name, s] : kStarts) {
    if (text == name) {
      start = s;
      return true;
    }
  }
  return false;
}

double Monkey::between(double lo, double hi) { return lo + (hi - lo) * random_.next(); }

bool Monkey::command(const std::string& line, std::string& fault) {
  recent_.push_back(line);
  if (options_.trace) *options_.trace << line << "\n";
  if (recent_.size() > kRecentKept) recent_.erase(recent_.begin());
  std::ostringstream out;
  std::string error;
  // Each input's screen is painted once, as the game's loop would, so the drawing code runs
  // under the same checks as the rest; the frames of a wait in between nobody looks at.
  if (driver_.execute(line, out, error) && driver_.draw(error)) return true;
  fault = line + ": " + error;
  return false;
}

std::string Monkey::where() {
  std::ostringstream s;
  DisplayObject* main = named(driver_.engine().stage(), "Main");
  if (auto* c = main ? main->asContainer() : nullptr) {
    for (const auto& child : c->children()) {
      if (child->visible() && !child->name().empty()) s << child->name() << " ";
    }
  }
  return s.str();
}

std::vector<Monkey::Control> Monkey::controls(bool live) {
  std::vector<Control> found;
  Stage& stage = driver_.engine().stage();
  InputRouter& input = driver_.engine().input();
  std::vector<DisplayObject*> todo{&stage};
  while (!todo.empty()) {
    DisplayObject* o = todo.back();
    todo.pop_back();
    if (!o->visible()) continue;
    if (auto* c = o->asContainer()) {
      for (const auto& child : c->children()) todo.push_back(child.get());
    }
    if (o == &stage) continue;
    if (live && (!o->mouseEnabled() || (!o->hasListener(events::Click) && !o->hasListener(events::MouseDown) &&
                                        !o->hasListener(events::MouseUp))))
      continue;
    if (!live && o->name().empty()) continue;
    Rect b = o->getBounds(&stage);
    double x = b.x + b.width / 2, y = b.y + b.height / 2;
    if (x < 0 || y < 0 || x >= kStageWidth || y >= kStageHeight) continue;
    if (!input.reaches(*o, x, y)) continue;
    found.push_back({b.x, b.y, b.width, b.height, o->name()});
  }
  return found;
}

bool Monkey::tapControl(std::string& fault) {
  auto controls = this->controls(true);
  if (controls.empty()) return command("tap " + std::to_string(between(0, kStageWidth)) + " " +
                                           std::to_string(between(0, kStageHeight)), fault);
  const Control& c = controls[static_cast<std::size_t>(random_.next() * controls.size()) % controls.size()];
  // Somewhere in the middle of the control, not always its centre.
  double x = std::clamp(c.x + c.width * between(0.3, 0.7), 0.0, kStageWidth - 1);
  double y = std::clamp(c.y + c.height * between(0.3, 0.7), 0.0, kStageHeight - 1);
  std::ostringstream line;
  line << "tap " << x << " " << y;
  return command(line.str(), fault);
}

bool Monkey::atBoard() {
  Stage& stage = driver_.engine().stage();
  DisplayObject* board = named(stage, "Main.board");
  DisplayObject* settings = named(stage, "Main.menu.settingsItem");
  if (!board || !shown(board)) return false;
  // The guided tutorial holds the board on purpose and lets only its own steps through.
  if (DisplayObject* tutorial = named(stage, "Main.tutorialScreen"); tutorial && shown(tutorial)) return true;
  if (!settings || !shown(settings)) return false;
  Rect b = settings->getBounds(&stage);
  return driver_.engine().input().reaches(*settings, b.x + b.width / 2, b.y + b.height / 2);
}

bool Monkey::onTitle() {
  DisplayObject* title = named(driver_.engine().stage(), "Main.titleScreen");
  return title && shown(title);
}

bool Monkey::autoPlaying() {
  DisplayObject* dice = named(driver_.engine().stage(), std::string("Main.battleScreen.") + kPlayOut);
  DisplayObject* lit = dice ? findBelow(dice, kPlayOutOn) : nullptr;
  return lit && shown(lit);
}

bool Monkey::leaveToBoard(std::string& fault) {
  ++figures_.checks;
  double battleSeconds = 0;
  int battleWaits = 0;
  for (int step = 0; step < kLeaveSteps;) {
    if (atBoard()) return true;
    // Named objects that a tap reaches, whether they listen themselves or their screen does.
    auto controls = this->controls(false);
    const Control* best = nullptr;
    std::size_t bestRank = std::size(kLeaveNames);
    for (const auto& c : controls) {
      for (std::size_t r = 0; r < bestRank; ++r) {
        if (c.name == kLeaveNames[r]) {
          best = &c;
          bestRank = r;
        }
      }
    }
    std::ostringstream line;
    if (best && best->name == kPlayOut && autoPlaying() && battleSeconds < kBattleSeconds) {
      // The battle plays itself out: time, not inputs, ends it. Now and then it waits for a
      // choice (a viking to swap, a card to play): a tap somewhere live makes one.
      battleSeconds += kBattleWait;
      --step;
      std::vector<Control> choices;
      for (const auto& c : this->controls(true)) {
        if (c.name != kPlayOut) choices.push_back(c);
      }
      if (++battleWaits % kBattleChoiceEvery == 0 && !choices.empty()) {
        const Control& c = choices[static_cast<std::size_t>(random_.next() * choices.size()) % choices.size()];
        line << "tap " << c.x + c.width / 2 << " " << c.y + c.height / 2;
      } else {
        line << "wait " << kBattleWait;
      }
    } else if (best && step % 4 != 3) {
      line << "tap " << best->x + best->width / 2 << " " << best->y + best->height / 2;
    } else if (step % 4 == 3 || onTitle()) {
      line << "wait 2";
    } else {
      line << "back";
    }
    ++step;
    if (!command(line.str(), fault) || !command("wait 0.5", fault)) return false;
  }
  if (atBoard()) return true;
  fault = "no way back to the board within " + std::to_string(kLeaveSteps) + " inputs; shown: " + where() +
          "; a tap reaches:";
  for (const auto& c : controls(false)) fault += " " + c.name;
  return false;
}

std::set<std::string> Monkey::cardsHeld() {
  std::ostringstream out;
  std::string error;
  driver_.execute("get player.cards", out, error);
  const std::string text = out.str();
  const auto guids = quotedAfter(text, "\"GUID\":\"");
  return {guids.begin(), guids.end()};
}

std::string Monkey::saveFingerprint() {
  std::ostringstream out;
  for (const char* key : kKeptKeys) {
    std::string error;
    out << key << "=";
    if (!driver_.execute(std::string("get ") + key, out, error)) out << "(" << error << ")\n";
  }
  return out.str();
}

bool Monkey::restart(std::string& fault) {
  ++figures_.restarts;
  const std::string before = saveFingerprint();
  const std::set<std::string> cards = cardsHeld();
  if (!command("restart", fault)) return false;
  const std::string after = saveFingerprint();
  if (before != after) {
    fault = "the save did not come back after a restart:\nbefore\n" + before + "after\n" + after;
    return false;
  }
  const std::set<std::string> cardsAfter = cardsHeld();
  for (const auto& c : cards) {
    if (!cardsAfter.count(c)) {
      fault = "the card " + c + " was lost in a restart";
      return false;
    }
  }
  return true;
}

bool Monkey::flipServer(std::string& fault) {
  if (!server_) return command("wait 0.1", fault);
  ++figures_.serverFlips;
  const char* flip = server_->running() ? "# the server goes down" : "# the server comes up";
  recent_.push_back(flip);
  if (options_.trace) *options_.trace << flip << "\n";
  if (server_->running()) {
    server_->stop();
    return true;
  }
  if (server_->start(fault)) return true;
  fault = "the server would not come up again: " + fault;
  return false;
}

bool Monkey::logClean(std::string& fault) {
  std::lock_guard lock(logMutex);
  if (logFaults_.empty()) return true;
  fault = "the log names something missing: " + logFaults_.front();
  return false;
}

void Monkey::sampleMemory() {
  // The graphics driver's copies of the pictures shown come and go with them: they would only
  // blur the game's own figure.
  driver_.dropRenderer();
  double mb = static_cast<double>(allocatedBytes()) / kMb;
  if (!memoryStarted_) {
    figures_.memoryStartMb = mb;
    memoryStarted_ = true;
  }
  figures_.memoryEndMb = mb;
  figures_.memoryPeakMb = std::max(figures_.memoryPeakMb, mb);
}

bool Monkey::oneInput(std::string& fault) {
  double total = 0;
  for (const auto& w : kWeights) total += w.weight;
  double pick = random_.next() * total;
  Kind kind = kWeights[0].kind;
  for (const auto& w : kWeights) {
    if (pick < w.weight) {
      kind = w.kind;
      break;
    }
    pick -= w.weight;
  }
  std::ostringstream line;
  switch (kind) {
    case Kind::TapControl:
      return tapControl(fault);
    case Kind::TapAnywhere:
      line << "tap " << between(0, kStageWidth) << " " << between(0, kStageHeight);
      break;
    case Kind::Drag:
      line << "drag " << between(0, kStageWidth) << " " << between(0, kStageHeight) << " "
           << between(-100, kStageWidth + 100) << " " << between(-100, kStageHeight + 100);
      break;
    case Kind::Pinch:
      line << "pinch " << between(0, kStageWidth) << " " << between(0, kStageHeight) << " " << between(0.3, 3);
      break;
    case Kind::Type:
      line << "type " << kTexts[static_cast<std::size_t>(random_.next() * std::size(kTexts)) % std::size(kTexts)];
      break;
    case Kind::Back:
      line << "back";
      break;
    case Kind::Wait:
      line << "wait " << between(0.05, 3);
      break;
    case Kind::Suspend:
      line << "away " << std::round(std::exp(between(0, std::log(3 * 86400.0))));
      break;
    case Kind::ClockBack:
      line << "away -" << std::round(between(60, 2 * 86400.0));
      break;
    case Kind::ClockAhead:
      line << "away " << std::round(between(86400.0, 40 * 86400.0));
      break;
    case Kind::Restart:
      return restart(fault);
    case Kind::Server:
      return flipServer(fault);
  }
  return command(line.str(), fault);
}

bool Monkey::buildSave(std::string& fault) {
  if (options_.start == Start::New) return true;
  // The fixture sets hundreds of values: the store is written at each restart, not after each.
  if (!driver_.holdWrites(true, fault) || !buildHeldSave(fault)) return false;
  return driver_.holdWrites(false, fault);
}

bool Monkey::buildHeldSave(std::string& fault) {
  std::vector<std::string> lines = {"wait 16", "set tutorial_SKIP \"OK\"", "set tutorialsDone \"YES\"",
                                    "tap Main.titleScreen.buttons.playBtn", "wait 2",
                                    "set player.xp 24000", "set player.gold 40000", "set player.crystals 300",
                                    "set player.upgradeXP 3", "set player.upgradeGOLD 3", "set player.upgradeUNIT1 2",
                                    "set player.trainingATK 2", "set player.trainingHP 2",
                                    "set player.cards " + unitCards(31), "set player.cardDeck " + deck(30)};
  const std::size_t owned = options_.start == Start::Middle ? std::size(kBoard1Tiles) / 2 : std::size(kBoard1Tiles);
  for (std::size_t i = 0; i < owned; ++i) {
    const std::string tile = "set board1_tiles.tile" + std::to_string(kBoard1Tiles[i]);
    lines.push_back(tile + ".isOwned true");
    lines.push_back(tile + ".scoutingPoints 12");
  }
  for (const auto& l : lines) {
    if (!command(l, fault)) return false;
  }
  // A line marked "?" runs only where it can: a help box that shows once, say.
  const auto maybe = [this](const std::string& line) {
    std::string ignored;
    command(line, ignored);
  };
  if (options_.start == Start::Middle) return command("restart", fault) && command("wait 3", fault);
  // Far on: the empire's second board opens with 40 tiles; then its tiles, and the third.
  for (int board = 2; board <= 3; ++board) {
    if (!command("restart", fault) || !command("wait 16", fault)) return false;
    if (!leaveToBoard(fault)) return false;
    const std::vector<std::string> toBoard = {
        "tap Main.menu.empireItem", "wait 2", "?tap Main.gameInfo.close", "wait 1",
        "tap Main.empireScreen.boards.board" + std::to_string(board) + ".board", "wait 3"};
    for (const auto& l : toBoard) {
      if (l[0] == '?') {
        maybe(l.substr(1));
      } else if (!command(l, fault)) {
        return false;
      }
    }
    if (!leaveToBoard(fault)) return false;
    std::ostringstream tiles;
    std::string error;
    const std::string key = "board" + std::to_string(board) + "_tiles";
    driver_.execute("get " + key, tiles, error);
    const std::string text = tiles.str();
    int taken = 0;
    for (const auto& n : quotedAfter(text, "\"tile")) {
      if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;
      if (++taken > kBoardTilesTaken) break;
      std::string tile = "set ";
      tile.append(key).append(".tile").append(n);
      if (!command(tile + ".isOwned true", fault) || !command(tile + ".scoutingPoints 12", fault)) return false;
    }
    if (taken == 0) {
      fault = "the fixture found no tiles on board " + std::to_string(board);
      return false;
    }
  }
  return command("restart", fault) && command("wait 3", fault);
}

bool Monkey::run(std::ostream& progress, std::string& fault) {
  auto failed = [&] {
    std::ostringstream s;
    s << fault << "\nafter input " << figures_.inputs << " of seed " << options_.seed << "; the last inputs:\n";
    for (const auto& r : recent_) s << "  " << r << "\n";
    s << "the last warnings:\n";
    for (const auto& l : logTail_) s << "  " << l << "\n";
    fault = s.str();
    return false;
  };
  if (!buildSave(fault)) {
    fault = "the start's save could not be made: " + fault;
    return failed();
  }
  if (!leaveToBoard(fault)) return failed();
  sampleMemory();
  const long report = std::max(1L, options_.inputs / 10);
  for (figures_.inputs = 0; figures_.inputs < options_.inputs;) {
    if (stopSignalled()) {
      progress << "seed " << options_.seed << ": stopped by a signal after " << figures_.inputs
               << " inputs\n";
      return true;
    }
    if (!oneInput(fault)) return failed();
    ++figures_.inputs;
    if (!logClean(fault)) return failed();
    if (figures_.inputs % options_.checkEvery == 0) {
      if (!leaveToBoard(fault)) return failed();
      sampleMemory();
    }
    if (figures_.inputs % report == 0) {
      progress << "seed " << options_.seed << ": " << figures_.inputs << " inputs, memory "
               << static_cast<long>(figures_.memoryEndMb) << " MB\n";
      progress.flush();
    }
  }
  if (!leaveToBoard(fault)) return failed();
  sampleMemory();
  if (figures_.memoryEndMb > figures_.memoryStartMb * options_.growthFactor + options_.growthSlackMb) {
    std::ostringstream s;
    s << "memory grew from " << figures_.memoryStartMb << " MB to " << figures_.memoryEndMb << " MB";
    fault = s.str();
    return failed();
  }
  return true;
}

}  // namespace rf
