/*
 * Runs text scripts through the Driver against a small game built for the purpose. Each test hands
 * a script to run(), which returns the printed output and any error as one string. The game's
 * handlers note what reached them in a Seen record that belongs to the fixture, so it lasts
 * through a restart, which builds a new game. Saved state lies in a temporary folder and is read
 * and changed by dotted paths. Time is simulated, and the last test decodes a picture of the drawn
 * frame.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "core/Record.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Sprite.h"
#include "engine/store/SaveFolder.h"
#include "engine/text/TextField.h"
#include "platform/BuildConfig.h"
#include "platform/ImageDecoding.h"
#include "platform/drive/Driver.h"

namespace rf {
namespace {

// A saved record with one text and one number. The alias is the "@alias" of its JSON form, and
// describe() names the fields that paths such as crest.motto reach.
struct Crest final : Record {
  std::string motto;
  double strength = 0;
  std::string_view alias() const override { return "DriveCrest"; }
  void describe(Fields& f) override {
    f.text("motto", motto);
    f.real("strength", strength);
  }
};

// What the test game saw, kept across restarts.
struct Seen {
  // Counted in the game's constructor, so it goes up by one for the first start and for each
  // restart.
  int games = 0;
  int clicks = 0;
  int moves = 0;
  Point lastMove;
  std::vector<double> pinches;
  int backs = 0;
  std::vector<std::string> lifecycle;
  bool delayedCallRan = false;
};

// Draws from its own origin and is then moved into place, so x and y are the top left corner. The
// name is what script paths look for.
std::shared_ptr<Sprite> box(Rgb colour, double x, double y, double w, double h, const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->graphics().beginFill(colour);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  s->setX(x);
  s->setY(y);
  s->setName(name);
  return s;
}

// A small stage: a menu with a play button, a button under a cover, a hidden one, a text.
class TestGame final : public DrivenGame, public Lifetime {
 public:
  // The handlers capture seen and services by reference, so both must outlive the game. The game
  // itself is the owner they are registered under.
  TestGame(Engine& engine, Services& services, Seen& seen) : engine_(engine) {
    ++seen.games;
    // A constructor has no return value to report with, so a folder that fails to open throws.
    // After this saves_ is never null, which store() relies on.
    auto opened = SaveFolder::open(services.device.dataFolder);
    if (!opened.folder) throw std::runtime_error(opened.error);
    saves_ = std::move(opened.folder);
    Stage& stage = engine.stage();
    auto menu = stage.addChild(box(0x12303f, 0, 0, 1280, 100, "menu"));
    auto play = menu->addChild(box(0xe8b440, 100, 20, 200, 60, "play"));
    play->on(events::Click, this, "click", [&seen](Event&) { ++seen.clicks; });
    stage.addChild(box(0x5d8a3c, 400, 300, 100, 100, "under"));
    // Added after "under" and therefore above it. It spans 380 to 520 across and 280 to 420 down,
    // which hides the whole of the other box at 400 to 500 and 300 to 400.
    stage.addChild(box(0xa5302a, 380, 280, 140, 140, "cover"));
    auto hidden = stage.addChild(box(0x000000, 600, 300, 50, 50, "hidden"));
    hidden->setVisible(false);
    field_ = std::make_shared<TextField>("", TextFormat{"Cabin", 24, 0xecdcb4});
    field_->setName("name");
    field_->setType(TextFieldType::Input);
    field_->setSize(200, 40);
    field_->setX(700);
    field_->setY(300);
    stage.addChild(field_);
    // Stage coordinates are noted, so they can be compared directly with the numbers in a drag
    // command.
    stage.on(events::MouseMove, this, "move", [&seen](Event& e) {
      ++seen.moves;
      auto& m = static_cast<MouseEvent&>(e);
      seen.lastMove = {m.stageX, m.stageY};
    });
    stage.on(events::Pinch, this, "pinch", [&seen](Event& e) {
      auto& p = static_cast<PinchEvent&>(e);
      // Only the updates are noted, so the begin and end of a pinch add no scale to the list.
      if (p.phase == PinchPhase::Update) seen.pinches.push_back(p.scale);
    });
    stage.on(events::KeyDown, this, "keys", [&seen](Event& e) {
      if (static_cast<KeyEvent&>(e).key == Key::Back) ++seen.backs;
    });
    // The clock's time goes into the text, so one comparison checks both the order of the
    // lifecycle events and when they came.
    services.application->on(Application::kActivate, this, "a", [&seen, &services](Event&) {
      seen.lifecycle.push_back("activate@" + std::to_string(services.clock->epochMs()));
    });
    services.application->on(Application::kDeactivate, this, "d", [&seen, &services](Event&) {
      seen.lifecycle.push_back("deactivate@" + std::to_string(services.clock->epochMs()));
    });
    engine.scheduler().delayedCall(2, this, "later", [&seen] { seen.delayedCallRan = true; });
  }
  // The engine is only borrowed, so the game takes its objects off the stage when it goes.
  ~TestGame() override { engine_.stage().removeChildren(); }
  // Points into the folder this game owns, so it is valid only until the game is destroyed, a
  // restart included.
  SaveStore* store() override { return &saves_->store("test"); }

 private:
  Engine& engine_;
  std::unique_ptr<SaveFolder> saves_;
  std::shared_ptr<TextField> field_;
};

// Members are destroyed in reverse order: the driver goes first, while seen and the data folder it
// works with still exist.
class Drive : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is one for the whole process while SetUp() runs for every test, so a static
    // flag lets the class be added once only.
    static bool registered = false;
    if (!registered) RecordRegistry::instance().add<Crest>("DriveCrest");
    registered = true;
    Driver::Options options;
    options.assetsFolder = assetsFolder();
    options.dataFolder = data.str();
    // The driver keeps this factory and calls it again on a restart, each time with the same seen.
    driver = std::make_unique<Driver>(options, [this](Engine& e, Services& s, const GameSetup&) {
      return std::make_unique<TestGame>(e, s, seen);
    });
    std::string error;
    ASSERT_TRUE(driver->start(error)) << error;
  }
  // Runs a script; returns what it printed, and the errors after a "!".
  std::string run(const std::string& script, int* status = nullptr) {
    std::istringstream in(script);
    std::ostringstream out, err;
    // Each call numbers its lines from 1, but the driver and its game carry over from one call to
    // the next within a test.
    int rc = driver->run(in, out, err);
    if (status) *status = rc;
    std::string all = out.str();
    // The "!" separates errors from output, so an empty result means the script ran through and
    // printed nothing.
    if (!err.str().empty()) {
      all += '!';
      all += err.str();
    }
    return all;
  }

  test::TempFolder data;
  Seen seen;
  std::unique_ptr<Driver> driver;
};

TEST_F(Drive, InputGoesThroughTheRealHitTesting) {
  // The button is found by its path, by its name alone and by a point: it covers 100 to 300 across
  // and 20 to 80 down, so 200 50 lies inside.
  EXPECT_EQ(run("tap menu.play\ntap play\ntap 200 50\n"), "");
  EXPECT_EQ(seen.clicks, 3);
  EXPECT_EQ(run("drag 100 500 300 600\n"), "");
  // A drag arrives as ten moves, the last at its end point. The three taps before it added none.
  EXPECT_EQ(seen.moves, 10);
  EXPECT_EQ(seen.lastMove, (Point{300, 600}));
  EXPECT_EQ(run("pinch 640 360 1.5\nback\ntap name\ntype Björn\n"), "");
  EXPECT_EQ(seen.pinches, (std::vector<double>{1.5}));
  EXPECT_EQ(seen.backs, 1);
  EXPECT_NE(run("tree\n").find("name [700 300"), std::string::npos);
  EXPECT_NE(run("tree\n").find("\"Björn\""), std::string::npos);
}

TEST_F(Drive, AFailingCommandNamesItsLineAndReasonAndStopsTheScript) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"tap under\n", "line 1: tap under: under is covered by cover\n"},
      {"tap hidden\n", "line 1: tap hidden: hidden is not shown\n"},
      {"# a comment\n\ntap menu.nothing\n", "line 3: tap menu.nothing: nothing named nothing under menu\n"},
      {"jump 3\ntap play\n", "line 1: jump 3: unknown command jump\n"},
      {"wait\n", "line 1: wait: wait takes 1 argument\n"},
      {"wait -1\n", "line 1: wait -1: wait takes seconds, 0 or more\n"},
      {"drag 1 2 3 x\n", "line 1: drag 1 2 3 x: not a number: x\n"},
      {"pinch 1 1 0\n", "line 1: pinch 1 1 0: a pinch factor is above 0\n"},
      {"set crest {oops\n", "line 1: set crest {oops: not JSON: {oops\n"},
      {"set crest {\"@alias\":\"Nobody\"}\n",
       "line 1: set crest {\"@alias\":\"Nobody\"}: no record class \"Nobody\"\n"},
  };
  for (const auto& c : cases) {
    int status = 0;
    std::string want = "!";
    want += c.error;
    EXPECT_EQ(run(c.script, &status), want) << c.script;
    EXPECT_EQ(status, 1) << c.script;
  }
  // The case with the unknown command has a tap on the play button after it, which would have
  // counted as a click.
  EXPECT_EQ(seen.clicks, 0) << "nothing after a failing line runs";
}

TEST_F(Drive, TimeMovesOnlyWhenTold) {
  // The game's call is due after 2 seconds: 1.9 falls short of it and 0.2 more passes it.
  EXPECT_EQ(run("wait 1.9\n"), "");
  EXPECT_FALSE(seen.delayedCallRan);
  EXPECT_EQ(run("wait 0.2\n"), "");
  EXPECT_TRUE(seen.delayedCallRan);
}

TEST_F(Drive, AwayDeactivatesMovesTheClockAndActivates) {
  // Read after the start, which took no simulated time, so the first activation is at offset 0.
  std::int64_t start = driver->clock().epochMs();
  EXPECT_EQ(run("away 600\naway -100\n"), "");
  auto at = [&](const char* what, std::int64_t ms) {
    std::string s = what;
    s += '@';
    s += std::to_string(start + ms);
    return s;
  };
  // The first absence runs from 0 to 600000 ms. 16 ms pass before the second, which sets the clock
  // back by 100 s: 600016 less 100000 is 500016.
  EXPECT_EQ(seen.lifecycle,
            (std::vector<std::string>{at("activate", 0), at("deactivate", 0), at("activate", 600000),
                                      at("deactivate", 600016), at("activate", 500016)}));
}

TEST_F(Drive, SavedStateIsReadAndArrangedAndOutlivesARestart) {
  EXPECT_EQ(run("get crest\n"), "null\n");
  // JSON has no NaN, so the strength reads back as null. Setting flags.intro creates flags, which
  // did not exist before.
  EXPECT_EQ(run("set crest {\"@alias\":\"DriveCrest\",\"motto\":\"Ever onward\",\"strength\":3}\n"
                "set crest.strength NaN\nset flags.intro \"YES\"\nget crest\nget crest.motto\nget flags\n"),
            "{\"@alias\":\"DriveCrest\",\"motto\":\"Ever onward\",\"strength\":null}\n\"Ever onward\"\n"
            "{\"intro\":\"YES\"}\n");
  // The new game opens the same data folder, so these values come from what was saved and not from
  // memory.
  EXPECT_EQ(run("restart\nget crest.motto\nget flags.intro\n"), "\"Ever onward\"\n\"YES\"\n");
  EXPECT_EQ(seen.games, 2);
}

TEST_F(Drive, ARecordDeepInsideASavedValueIsReadAndChangedInPlace) {
  // A number in a path picks an entry of a list. Only the strength changes, from 3 to 5, and the
  // motto beside it stays.
  EXPECT_EQ(
      run("set hall {\"banners\":[{\"@alias\":\"DriveCrest\",\"motto\":\"Ever onward\",\"strength\":3}]}\n"
          "set hall.banners.0.strength 5\nget hall.banners.0.strength\nget hall.banners.0.motto\n"
          "get hall.banners.1.motto\n"),
      "5\n\"Ever onward\"\nnull\n");
  int status = 0;
  // Reading past the end of the list gave null above, but writing there fails, as there is no
  // record to hold the field.
  EXPECT_EQ(run("set hall.banners.7.strength 1\n", &status),
            "!line 1: set hall.banners.7.strength 1: hall.banners.7 is no record\n");
  EXPECT_EQ(status, 1);
}

TEST_F(Drive, AShotIsTheFrameAsTheRendererDrawsIt) {
  std::string file = (data.path() / "frame.png").string();
  std::string line = "shot ";
  line += file;
  // The script's only line has no line break at its end and still has to run.
  EXPECT_EQ(run(line), "");
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PixelImage shot;
  std::string error;
  ASSERT_TRUE(decodePicture(bytes, shot, error)) << error;
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
  // Pixels are compared as red, green, blue and alpha, so each fill colour is followed by ff for
  // opaque.
  EXPECT_EQ(shot.pixel(200, 50), 0xe8b440ffu);   // the play button
  // This point lies inside both boxes, so the colour also shows that the later child is drawn on
  // top.
  EXPECT_EQ(shot.pixel(450, 350), 0xa5302affu);  // the cover over the other one
  EXPECT_EQ(shot.pixel(10, 10), 0x12303fffu);    // the menu bar
}

}  // namespace
}  // namespace rf
