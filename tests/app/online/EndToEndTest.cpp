// Two real games, one after the other on their own data folders, against the real game server
// on a loopback port: finding a player and becoming allies, a mining score in the highscores,
// raids and a revenge, an empire restored into an empty folder, and a server that stops halfway.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/GameFixture.h"
#include "core/FormEncoding.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "model/Cards/CardCollection.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "model/Tiles/Tile.h"
#include "platform/CurlHttpClient.h"
#include "screens/Cards/CardListPopup.h"
#include "screens/Empire/EmpireScreen.h"
#include "screens/MiniGame2/ItemCollection.h"
#include "screens/MiniGame2/MiniGame2.h"
#include "screens/Tiles/AllyItem.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/InvadeScreen.h"
#include "screens/Tiles/TileGraphics.h"
#include "screens/Social/HighscoresScreen.h"
#include "screens/Social/SocialScreen.h"
#include "screens/Social/UserItems.h"
#include "screens/Social/UserScreen.h"
#include "server/ServerProcess.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/ConfirmBuy.h"
#include "ui/popups/Dialog.h"

namespace rf {
namespace {

using test::kPassKey;
using test::ServerProcess;

struct TwoGames : GameFixture {
  std::filesystem::path base = dir;
  std::unique_ptr<ServerProcess> server;
  int port = 0;
  std::unique_ptr<CurlHttpClient> curl;  // one a game, as each run of the game has its own

  void SetUp() override {
    server = std::make_unique<ServerProcess>(base / "server.db", kPassKey);
    port = server->port();
    ASSERT_GT(port, 0);
  }
  // The game of one data folder, from its start to the board.
  void play(const std::string& name) {
    if (game) main().handleClose();  // the game is quit as the desktop quits it
    game.reset();
    folder.reset();
    engine.reset();
    curl = std::make_unique<CurlHttpClient>();
    dir = base / name;
    std::filesystem::create_directories(dir);
    // The game talks to the server from its first moment: a raid left open is reported at start.
    Services services = fakes.services();
    services.http = curl.get();
    services.settings.serverUrl = "http://127.0.0.1:" + std::to_string(port) + "/BrakmoorHandler.ashx";
    services.settings.passKey = kPassKey;
    const auto root = std::getenv("RUNEFELL_SOURCE");
    engine = std::make_unique<Engine>(fakes.clock, fonts, images,
                                      std::filesystem::path(root ? root : ".") / "assets/clips");
    folder = std::move(SaveFolder::open(dir).folder);
    game = std::make_unique<RunefellGame>(services, engine->stage(), engine->clips(), *folder);
    settle();
    fakes.video.finish();
    run(0.5);
    main().isAndroid = false;
    if (main().titleScreen) pressPlay();
    player().playerName = name;
    main().online.sendUpdateSQL();
    pump();
  }
  // Runs the game until no request waits, as the game's loop would.
  bool pump(double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      curl->poll();
      run(0.05);
      if (!main().online.server().awaitingSQL() && curl->inFlight() == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  template <typename T>
  std::shared_ptr<T> rowNamed(const UserList::Rows& rows, const std::string& name) {
    for (const auto& r : rows) {
      auto row = std::dynamic_pointer_cast<T>(r);
      if (row && row->playerName == name) return row;
    }
    return nullptr;
  }
  // A tap on the row; false when the list has none of that name.
  bool pick(const std::shared_ptr<PickedRow>& row) {
    if (!row) return false;
    row->dispatch(kProfileSelected, true);
    pump();
    return main().user.isOpen() || main().profile.isOpen();
  }
  // The confirmation's yes, as its button answers it.
  void confirm() {
    ASSERT_TRUE(main().confirmBuy);
    main().purchases.buyItem();
    main().purchases.hideBuyConfirm();
  }
  std::string dialogText() {
    auto* d = dynamic_cast<Dialog*>(main().getChildByName("dialog"));
    return d ? d->feedbackText().text() : std::string();
  }
  // Bera posts a level-10 empire; Arn, level 10 with full points, opens Bera's profile from the
  // social screen, ready to raid.
  void openBerasProfileAsRaider() {
    play("Bera");
    player().xp = xpOfLevel(10);
    main().online.sendUpdateSQL();
    pump();
    play("Arn");
    player().xp = xpOfLevel(10);
    player().ap = 100;
    main().social.showSocial();
    pump();
    ASSERT_TRUE(pick(rowNamed<UserItem>(main().social.socialScreen->rows("PROFILES"), "Bera")));
  }
  static double xpOfLevel(double level) {
    double xp = 0;
    while (LevelManager::getLevel("player", xp).lvl < level) xp += 25;
    return xp;
  }
};

TEST_F(TwoGames, FindAPlayerAskAndAcceptTheAllianceThenStationTheAlly) {
  play("Bera");
  play("Arn");
  main().social.showSocial();
  pump();
  auto& social = *main().social.socialScreen;
  ASSERT_TRUE(pick(rowNamed<UserItem>(social.rows("PROFILES"), "Bera")));
  ASSERT_TRUE(main().user.isOpen());
  ASSERT_TRUE(main().user.userScreen->loaded);
  main().user.userScreen->dispatch("REQUEST_FRIEND", true);
  pump();

  EXPECT_TRUE(main().user.userScreen->profile.requestSent);

  play("Bera");
  main().social.showSocial();
  pump();
  ASSERT_TRUE(pick(rowNamed<UserItem>(main().social.socialScreen->rows("REQUESTS"), "Arn")));
  auto& user = *main().user.userScreen;
  ASSERT_TRUE(user.profile.requestIncoming);
  ASSERT_TRUE(user.child("confirmBox").visible());  // the question comes at once
  user.child("confirmBox").dispatch("ACCEPT_FRIEND", true);
  pump();
  EXPECT_TRUE(main().user.userScreen->profile.isFriend);
  main().user.hideUser();  // an accepted alliance reloads the lists
  pump();
  ASSERT_EQ(main().friendObjects.size(), 1u);
  EXPECT_EQ(main().friendObjects[0]->playerName, "Arn");
  EXPECT_EQ(main().social.socialScreen->rows("FRIENDS").size(), 1u);

  // Stationed through the ally slot of a held tile, the ally stays there through the next load
  // and a restart.
  main().social.hideSocial();
  auto& view = *main().boardView.currentBoard->tileView(1);
  view.tile->isOwned = true;
  view.tile->scoutingPoints = 12;
  view.tile->objectives = {1, 2, 3};
  view.init(view.tile, false, main().player);
  main().tiles.showInvadeScreen(view.tile);
  run(0.5);
  main().invadeScreen->tileGraphics.allyItem.dispatch(events::MouseDown);
  run(0.1);
  ASSERT_TRUE(main().battle.cardListPopup);
  ASSERT_EQ(main().battle.cardListPopup->cardList.items.size(), 1u);
  main().battle.cardListPopup->cardList.items[0]->dispatch(kAllySelected, true);
  main().tiles.hideInvadeScreen(true);
  run(0.5);
  EXPECT_EQ(main().friendObjects[0]->tileID, 1);
  main().social.refreshSocial();
  pump();
  play("Bera");
  ASSERT_EQ(main().friendObjects.size(), 1u);
  EXPECT_EQ(main().friendObjects[0]->tileID, 1);
  ASSERT_TRUE(main().boardTiles.get("tile1").as<Tile>()->friendObject);
  EXPECT_EQ(main().boardTiles.get("tile1").as<Tile>()->friendObject->playerName, "Arn");
}

TEST_F(TwoGames, AMiningScoreReachesTheHighscores) {
  play("Arn");
  // A scored round of the mining game ends with a new best: its retry screen shows the world rank.
  main().mining.showMiningGame();
  settle();
  run(0.5);
  auto game = main().mining.miningGame;
  ASSERT_TRUE(game);
  game->isPractice = false;
  game->score = 4321;
  game->itemCollection->dispatch(miningEvents::GameOver);
  pump();
  EXPECT_TRUE(game->newHigh);
  EXPECT_EQ(main().online.resultPosition, 1u);
  EXPECT_EQ(game->rankText.text(), LangTool::translateQuick("#world_rank") + ": 1");
  main().mining.hideMiningGame();
  main().highscores.showHighscores();
  pump();
  auto& screen = *main().highscores.highscoresScreen;
  ASSERT_FALSE(screen.rows[0].empty());
  auto top = std::dynamic_pointer_cast<UserItemHighscores>(screen.rows[0][0]);
  EXPECT_EQ(top->playerName, "Arn");
  EXPECT_EQ(top->GUID, player().playerGUID);  // the own row carries the own id
  EXPECT_FALSE(screen.isRefreshing);
}

TEST_F(TwoGames, ARaidIsSufferedAndAvengedOnce) {
  ASSERT_NO_FATAL_FAILURE(openBerasProfileAsRaider());
  ASSERT_EQ(main().user.userScreen->raidEvent(), "RAID_START");
  main().user.userScreen->dispatch("RAID_START");
  ASSERT_TRUE(main().confirmBuy);
  const std::string question = main().confirmBuy->child<TextField>("infoText").text();
  EXPECT_EQ(question.substr(question.size() - 5), "Bera?") << "the name, without a blank before the mark";
  confirm();
  pump();
  EXPECT_TRUE(main().isRaiding);
  EXPECT_EQ(player().ap, 75);  // paid once the server accepted
  // The battle is won; its end is reported until the server acknowledges it.
  main().isRaiding = false;
  main().save.set(keys::RaidQuit, std::string(keys::No));
  main().save.set(keys::RaidPending, std::string(keys::Yes));
  main().raidStatus = "VICTORY";
  main().battle.raidEnd();
  pump();
  EXPECT_EQ(flag("raid_pending"), "NO");

  play("Bera");
  main().online.checkSocialEvents();
  pump();
  ASSERT_EQ(main().raidObjects.size(), 1u);
  EXPECT_EQ(main().raidObjects[0]->attackerName, "Arn");
  EXPECT_EQ(player().raidsLost, 0);  // a raid suffered is not one lost
  main().social.showSocial();
  pump();
  ASSERT_TRUE(pick(rowNamed<UserItem>(main().social.socialScreen->rows("RAIDS"), "Arn")));
  auto& user = *main().user.userScreen;
  ASSERT_TRUE(user.isRevenge);
  player().ap = 0;
  EXPECT_EQ(user.raidEvent(), "RAID_START");  // a revenge skips the rules, points included
  user.dispatch("RAID_START");
  confirm();
  pump();
  EXPECT_FALSE(main().user.userScreen->isRevenge);  // offered once
  main().isRaiding = false;
  main().save.set(keys::RaidPending, std::string(keys::Yes));
  main().raidStatus = "REVENGE";
  main().battle.raidEnd();
  pump();
  main().social.refreshSocial();
  pump();
  EXPECT_TRUE(main().raidObjects.empty());  // avenged, the raid is not reported again
}

TEST_F(TwoGames, AnotherPlayersEmpireOpensFromTheirProfileAndLeadsBackToIt) {
  play("Bera");
  main().settings->empire = true;  // a public empire
  main().online.sendPrivacySQL();
  main().online.sendEmpireSQL();
  pump();
  play("Arn");
  main().social.showSocial();
  pump();
  main().stack.close("gameInfo");  // the first opening's help
  ASSERT_TRUE(pick(rowNamed<UserItem>(main().social.socialScreen->rows("PROFILES"), "Bera")));
  auto user = main().user.userScreen;
  ASSERT_TRUE(user->profile.isPublic && user->profile.hasTiles);
  {  // a tap on the button, through the hit testing
    const Rect box = user->child("empireBtn").getBounds(&engine->stage());
    engine->input().press(box.x + box.width / 2, box.y + box.height / 2);
    engine->input().release(box.x + box.width / 2, box.y + box.height / 2);
  }
  settle();
  run(1);
  ASSERT_TRUE(shown("empireScreen"));
  EXPECT_TRUE(main().isUser);
  EXPECT_FALSE(shown("gameInfo")) << "the first overview's help is about the player's own empire";

  // One of their boards: the profile and the lists step aside, and the close button leads back.
  main().empire.empireScreen->boards.board(1).dispatch(EmpireObjects::kChangeBoard, true);
  settle();
  run(1);
  ASSERT_TRUE(shown("board"));
  EXPECT_FALSE(user->visible());
  EXPECT_FALSE(main().social.socialScreen->visible());
  ASSERT_TRUE(main().getChildByName("closeBtn")->visible());
  main().getChildByName("closeBtn")->dispatch(events::MouseDown);
  run(0.5);
  EXPECT_FALSE(shown("board"));
  EXPECT_EQ(main().getChildAt(main().numChildren() - 2), main().getChildByName("empireScreen"))
      << "the overview on top, under the input blocker";

  // Leaving their empire brings the profile back; the player's own board is made again but
  // stays off the display, menu bar included, until the profile and the lists close.
  main().empire.hideEmpireMouse();
  settle();
  run(1);
  EXPECT_FALSE(main().isUser);
  EXPECT_FALSE(shown("empireScreen"));
  EXPECT_FALSE(shown("board"));
  EXPECT_FALSE(shown("menu"));
  EXPECT_TRUE(main().user.isOpen());
  EXPECT_TRUE(user->visible());
  EXPECT_TRUE(main().social.socialScreen->visible());
  EXPECT_GT(main().getChildIndex(user.get()), main().getChildIndex(main().social.socialScreen.get()));
  main().user.hideUser();
  main().social.hideSocial();
  EXPECT_TRUE(shown("board"));
  ASSERT_TRUE(shown("menu"));
  EXPECT_TRUE(main().menu->visible());
  main().empire.showEmpire();
  settle();
  run(1);
  EXPECT_TRUE(shown("gameInfo")) << "the help waits for the player's own overview";
}

TEST_F(TwoGames, AnEmpireComesBackIntoAnEmptyDataFolder) {
  play("Arn");
  player().gold = 777;
  player().crystals = 21;
  fakes.social.completeSignIn("ACCOUNT-OF-ARN", "Arn");
  run(1.5);
  pump();
  const std::string guid = player().playerGUID;
  const auto cards = player().cards->unitCards.size();
  const double xp = player().xp;

  play("Elsewhere");
  ASSERT_NE(player().playerGUID, guid);
  fakes.social.emit(SocialEventKind::SignedOut);
  main().save.set("LOGGED_IN", Value{});
  fakes.social.completeSignIn("ACCOUNT-OF-ARN", "Arn");
  run(1.5);
  pump();
  ASSERT_TRUE(main().confirmBuy) << "the restore is offered";
  confirm();
  pump();
  run(2);
  EXPECT_EQ(player().playerGUID, guid);
  EXPECT_EQ(player().gold, 777);
  EXPECT_EQ(player().crystals, 21 + 6);  // the first link's reward came with the upload
  EXPECT_EQ(player().xp, xp);
  EXPECT_EQ(player().cards->unitCards.size(), cards);
  play("Elsewhere");
  EXPECT_EQ(player().playerGUID, guid);
}

TEST_F(TwoGames, AServerThatStopsCostsNothingAndHangsNoScreen) {
  ASSERT_NO_FATAL_FAILURE(openBerasProfileAsRaider());
  main().user.userScreen->dispatch("RAID_START");
  server->kill();
  confirm();
  pump();
  EXPECT_FALSE(main().isRaiding);
  EXPECT_EQ(player().ap, 100);  // nothing paid
  EXPECT_FALSE(shown("loadingArea"));
  EXPECT_EQ(dialogText(), LangTool::translateQuick("#error_raid"));
  while (shown("dialog")) main().stack.close("dialog");

  // A raid's end is kept and sent again until the server is back.
  main().save.set(keys::RaidPending, std::string(keys::Yes));
  main().raidStatus = "VICTORY";
  main().battle.raidEnd();
  pump();
  EXPECT_EQ(flag("raid_pending"), "YES");
  server = std::make_unique<ServerProcess>(base / "server.db", kPassKey, port);
  run(21);
  pump();
  EXPECT_EQ(flag("raid_pending"), "NO");

  // A restore with the server gone leaves the game as it was and its loading screen closes.
  const std::string guid = player().playerGUID;
  server->kill();
  main().currentItem = "FB_RESTORE";
  main().currentPrice = 0;
  main().popups.showBuyConfirm();
  confirm();
  pump();
  EXPECT_FALSE(shown("loadingArea"));
  EXPECT_EQ(dialogText(), LangTool::translateQuick("#error_restore"));
  EXPECT_EQ(player().playerGUID, guid);
  EXPECT_FALSE(store().has("restored"));
  // The lists show their retry rather than a spinner for good.
  main().social.refreshSocial();
  pump();
  EXPECT_TRUE(main().social.socialScreen->child("loadingBox").asContainer()->child("errorBox").visible());
}

}  // namespace
}  // namespace rf
