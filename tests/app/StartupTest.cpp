// The first screens of each kind of start, and what each leaves in the store.
#include "GameFixture.h"

#include "engine/store/SaveStore.h"
#include "engine/text/TextField.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/Tiles/Tile.h"
#include "ui/MenuItems/Menu.h"

namespace rf {
namespace {

using StartupTest = GameFixture;

// A first run from start to title. start() already writes the three board maps and the player,
// before the intro has finished. Finishing the video sets introPlayed, but firstLaunch stays
// absent and initReady false, because both wait for the press on Play.
TEST_F(StartupTest, FirstRunPlaysTheIntroThenTheTitleWithItsTheme) {
  start();
  EXPECT_EQ(fakes.video.played, (std::vector<std::string>{"intro.mp4"}));
  EXPECT_TRUE(main().startup.introPlaying);
  EXPECT_FALSE(main().menu->visible());
  for (int b = 1; b <= 3; ++b) EXPECT_TRUE(store().get(keys::boardTiles(b)).isMap()) << b;
  EXPECT_TRUE(store().has("player"));
  fakes.video.finish();
  run(0.05);
  // The two runs bracket the 0.1 s wait: 0.05 s after the intro is too early, 0.25 s in all is
  // enough.
  EXPECT_FALSE(main().titleScreen) << "the title waits 0.1 s after the intro";
  run(0.2);
  ASSERT_TRUE(main().titleScreen);
  EXPECT_TRUE(main().menu->visible());
  EXPECT_EQ(main().audio.currentTrack, "MusicTheme");
  EXPECT_EQ(flag("introPlayed"), "YES");
  EXPECT_FALSE(store().has("firstLaunch"));
  EXPECT_FALSE(main().initReady);
}

// Without video support there is nothing to finish, so fakes.video.finish() is not called and the
// title must come by itself within 0.2 s.
TEST_F(StartupTest, NoStageVideoSkipsTheIntro) {
  fakes.video.isSupported = false;
  start();
  run(0.2);
  EXPECT_TRUE(main().titleScreen);
}

// The Play press is where a first sitting really begins: firstLaunch becomes "NO", the theme gives
// way to the ambience track, and the timer, countdown and daily quest come alive.
TEST_F(StartupTest, PlayFromTheTitleBeginsPlayAndStartsTheTimers) {
  startAndPlay();
  EXPECT_TRUE(main().initReady);
  EXPECT_FALSE(main().titleScreen);
  EXPECT_FALSE(shown("titleScreen"));
  EXPECT_EQ(flag("firstLaunch"), "NO");
  EXPECT_EQ(main().audio.currentTrack, "MusicAmbience1");
  EXPECT_TRUE(main().isActive);
  ASSERT_TRUE(main().globalTimer);
  EXPECT_TRUE(main().globalTimer->running()) << "though the title screen already marked the game active";
  auto& countdown = main().menu->child<DisplayObjectContainer>("eventSymbol").child<TextField>("valueText");
  EXPECT_FALSE(countdown.text().empty()) << "the income countdown shows from the first sitting on";
  EXPECT_FALSE(player().dailyQuest->TYPE.empty()) << "the first social poll draws the day's quest";
  // The timer follows the application: it stops on deactivate and runs again on activate.
  // lastSeconds must be in the store by the end of that round trip.
  fakes.application.deactivate();
  EXPECT_FALSE(main().globalTimer->running());
  fakes.application.activate();
  EXPECT_TRUE(main().globalTimer->running());
  EXPECT_TRUE(store().has("lastSeconds"));
}

// Stopping at the title is not playing: the next start skips the intro but shows the title again
// and leaves initReady false.
TEST_F(StartupTest, SecondStartBeforePlayingShowsTheTitleAtOnce) {
  start();
  fakes.video.finish();
  run(0.5);
  restart();
  // The fakes outlive restart(), so the list covers both starts. A replayed intro would make it 2.
  EXPECT_EQ(fakes.video.played.size(), 1u) << "the intro plays once";
  EXPECT_TRUE(main().titleScreen);
  EXPECT_FALSE(main().initReady);
}

// The counterpart of the test above: once Play has been pressed, a restart goes straight to the
// board.
TEST_F(StartupTest, ReturningPlayerPlaysAtOnceWithoutTitlePictures) {
  startAndPlay();
  // The request list goes on growing across the restart, and the first start did show the title.
  // Remembering its length lets the loop look only at what the second start asked for.
  const auto asked = fakes.assets.requested().size();
  restart();
  EXPECT_FALSE(main().titleScreen);
  EXPECT_TRUE(main().initReady);
  EXPECT_EQ(main().audio.currentTrack, "MusicAmbience1");
  for (auto i = asked; i < fakes.assets.requested().size(); ++i) {
    EXPECT_EQ(fakes.assets.requested()[i].find("title/"), std::string::npos) << fakes.assets.requested()[i];
  }
  EXPECT_FALSE(shown("splash"));
  EXPECT_TRUE(shown("menu"));
}

TEST_F(StartupTest, AnUnreadableLanguageFileStillStartsTheGame) {
  // The text breaks off inside a closing tag, so it is not well-formed XML. The start must get
  // past it and reach the title.
  fakes.assets.putFile("lang/EN.xml", "<translations><expr id='#ok'>OK</expr");
  start();
  fakes.video.finish();
  run(0.5);
  EXPECT_TRUE(main().titleScreen);
}

// A round trip through the store: values are changed, saved with saveGame(), and compared after
// restart() with what was loaded. The name has letters outside ASCII, so a loss of encoding would
// show as well.
TEST_F(StartupTest, ASaveSurvivesARestartWhole) {
  startAndPlay();
  player().gold = 12345;
  player().crystals = 7;
  player().playerName = "Åsa Þórsdóttir";
  main().settings->music = false;
  main().settings->notifyNight = true;
  store().set("help_HAZARD", "OK");
  main().save.saveGame();
  // Plain copies, taken before the restart, because player() afterwards answers with the loaded
  // state.
  const auto guid = player().playerGUID;
  const auto deck = player().cardDeck;
  const auto cards = player().cards->unitCards.size();
  restart();
  EXPECT_EQ(player().gold, 12345);
  EXPECT_EQ(player().crystals, 7);
  EXPECT_EQ(player().playerName, "Åsa Þórsdóttir");
  EXPECT_EQ(player().playerGUID, guid);
  EXPECT_EQ(player().cardDeck, deck);
  EXPECT_EQ(player().cards->unitCards.size(), cards);
  // Guards the comparison above, which two empty card lists would also pass.
  EXPECT_GT(cards, 0u);
  EXPECT_FALSE(main().settings->music);
  EXPECT_TRUE(main().settings->notifyNight);
  EXPECT_EQ(flag("help_HAZARD"), "OK");
  EXPECT_EQ(store().get("VERSION").real(), 1);
}

// checkFriendObjects() takes the ally off an owned tile when that ally is no longer in
// main().friendObjects. It changes the Tile objects held by the stored map, so the result can be
// read through the pointers kept here.
TEST_F(StartupTest, AlliesThatLeftTheListLeaveTheirTilesEachOnItsOwn) {
  startAndPlay();
  // Each call makes a new object, so the "A" on tile 3 and the "A" in the friend list share only
  // their playerGUID, and the match has to go by that.
  auto ally = [](const char* guid) {
    auto f = std::make_shared<FriendObject>();
    f->playerGUID = guid;
    return f;
  };
  auto tile = [&](double id, const char* guid, bool owned) {
    auto t = std::make_shared<Tile>(id, "FARM", 1, 0, owned);
    t->friendObject = ally(guid);
    return t;
  };
  const auto kept = tile(3, "A", true), gone = tile(5, "B", true), unowned = tile(7, "C", false);
  // One tile for each case: tile3 is owned with a listed ally, tile5 is owned with a missing one,
  // tile7 is not owned and its ally is missing too.
  ValueMap tiles{{"tile3", kept}, {"tile5", gone}, {"tile7", unowned}};
  store().set("board2_tiles", tiles);
  main().friendObjects = {ally("A")};
  main().save.checkFriendObjects();
  EXPECT_TRUE(kept->friendObject);
  EXPECT_FALSE(gone->friendObject) << "found after an earlier tile's ally was found";
  EXPECT_TRUE(unowned->friendObject) << "a tile that is not the player's keeps its marker";
}

TEST_F(StartupTest, XpAboveTheTopLevelIsSavedAsTheCap) {
  startAndPlay();
  // The cap is applied to the player in memory as the game is saved, so no restart is needed to
  // see it. The second check rules out a cap of 0.
  player().xp = 1e12;
  main().save.saveGame();
  EXPECT_EQ(player().xp, main().maxXP);
  EXPECT_GT(main().maxXP, 0);
}

}  // namespace
}  // namespace rf
