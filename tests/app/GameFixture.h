#pragma once
// The real game on fakes: an engine on a simulated clock with box glyphs and blank pictures, the
// platform's fake services, and a save folder of its own. start() builds the game and lets the
// start-up run; restart() quits and starts again on the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/Main.h"
#include "core/Log.h"
#include "app/RunefellGame.h"
#include "engine/Engine.h"
#include "engine/services/fakes/FakeServices.h"
#include "engine/store/SaveFolder.h"
#include "engine/text/FakeFontBackend.h"
#include "model/Player.h"
#include "ui/MenuItems/Menu.h"
#include "ui/Title/TitleScreen.h"

namespace rf {

inline std::string sourceFile(const std::string& relative) {
  const char* root = std::getenv("RUNEFELL_SOURCE");
  std::ifstream in(std::filesystem::path(root ? root : ".") / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct GameFixture : ::testing::Test {
  FakeServices fakes;
  FakeFontBackend fonts;
  MemoryImages images;
  std::unique_ptr<Engine> engine;
  std::filesystem::path dir;
  std::unique_ptr<SaveFolder> folder;
  std::unique_ptr<RunefellGame> game;

  std::vector<std::string> logged;
  log::Sink oldSink;

  GameFixture() {
    oldSink = log::setSink([this](log::Level, std::string_view line) { logged.emplace_back(line); });
    images.setFallback(4, 4);
    dir = std::filesystem::temp_directory_path() /
          ("runefell-app-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    fakes.assets.putFile("lang/EN.xml", sourceFile("assets/lang/EN.xml"));
    for (const char* track : {"MusicTheme", "MusicAmbience1", "MusicAmbience2", "MusicAmbience3", "TapSound",
                              "SoundThunder1", "SoundThunder2", "SoundThunder3", "SoundSuccess2"}) {
      fakes.sound.addSound(track, 60000);
    }
    fakes.application.activate();
  }
  ~GameFixture() override {
    game.reset();
    folder.reset();
    engine.reset();
    std::filesystem::remove_all(dir);
    log::setSink(oldSink);
  }

  void start() {
    const auto root = std::getenv("RUNEFELL_SOURCE");
    engine = std::make_unique<Engine>(fakes.clock, fonts, images,
                                      std::filesystem::path(root ? root : ".") / "assets/clips");
    folder = std::move(SaveFolder::open(dir).folder);
    game = std::make_unique<RunefellGame>(fakes.services(), engine->stage(), engine->clips(), *folder);
    settle();
  }
  void restart() {
    game.reset();
    folder.reset();
    engine.reset();
    start();
  }
  // Delivers loads and lets everything due run.
  void settle() {
    for (int i = 0; i < 50 && (fakes.assets.pending() > 0 || i < 2); ++i) {
      fakes.assets.poll();
      fakes.video.poll(0);
      engine->update();
    }
  }
  void run(double seconds) {
    for (double left = seconds * 1000; left > 0; left -= 100) {
      fakes.clock.advance(std::min(left, 100.0));
      fakes.assets.poll();
      fakes.video.poll(0);
      fakes.sound.poll();
      engine->update();
    }
  }
  // Suspends, moves the wall clock by `seconds` (back when negative) and resumes.
  void away(double seconds) {
    fakes.application.deactivate();
    fakes.clock.jumpWall(static_cast<std::int64_t>(seconds * 1000));
    fakes.application.activate();
    settle();
  }
  Main& main() { return game->main(); }
  Player& player() { return *main().player; }
  SaveStore& store() { return game->store(); }
  std::string flag(std::string_view key) { return store().get(key).text(); }
  bool shown(std::string_view name) { return main().isShown(name); }

  // Whether play begins with the guided tutorial; the tests of other subjects play without it.
  bool guidedTutorial = false;

  // From a fresh store to the board: the intro ends, the title shows and PLAY is pressed.
  void startAndPlay() {
    start();
    fakes.video.finish();
    run(0.5);
    pressPlay();
  }
  void pressPlay() {
    ASSERT_TRUE(main().titleScreen);
    if (!guidedTutorial) store().set("tutorial_SKIP", "OK");
    main().titleScreen->dispatch(TitleScreen::kPlay);
    run(1);
  }
};

}  // namespace rf
