/*
 * Runs the whole game on a fake HTTP client and checks what its online part sends, and what it
 * does with the answers. A test triggers a request through the game, then answers or fails the one
 * in flight and lets the game settle. The effect is read from the save store's flags, the player,
 * the screens shown and the requests recorded so far. Play is already started when a test begins,
 * so requests of its own are under way, and tests first let these finish before they look at
 * theirs.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "core/FormEncoding.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "screens/MiniGame2/ItemCollection.h"
#include "screens/MiniGame2/MiniGame2.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

constexpr const char* kUrl = "http://127.0.0.1:9/BrakmoorHandler.ashx";

// The address and key are set after the start but before play is pressed, so the upload that
// pressing play causes is the first request on record.
struct OnlineFixture : GameFixture {
  void SetUp() override {
    start();
    fakes.video.finish();
    run(0.5);
    main().services.settings.serverUrl = kUrl;
    main().services.settings.passKey = "Key0Of1Twenty2Three3!ab";
    pressPlay();
  }
  // This lists each request sent since the fixture began, the one still in flight included, but
  // not those waiting in the queue.
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (const auto& s : fakes.http.sent()) out.push_back(formGet(formDecode(s.request.body), "action"));
    return out;
  }
  // At least one request must have been sent. An absent field gives a marker text, which keeps it
  // apart from a field sent empty.
  std::string lastField(std::string_view name) const {
    return formGet(formDecode(fakes.http.sent().back().request.body), name, "<absent>");
  }
  // The poll hands the reply to the request in flight, and settling lets the game act on it before
  // the test looks at the screens.
  void answer(const std::string& body) {
    fakes.http.reply(200, body);
    fakes.http.poll();
    settle();
  }
  void fail() {
    fakes.http.fail("connection refused");
    fakes.http.poll();
    settle();
  }
  // Each request gets the barest success, a reply with nothing but its own kind. An answer may
  // send the next request, so this repeats until the queue is empty.
  void idle() {
    while (main().online.server().awaitingSQL()) answer("TYPE=" + main().online.server().inFlight());
  }
};

TEST_F(OnlineFixture, StartOfPlayResendsFailedUploadsThenTheUserAndThePoll) {
  EXPECT_EQ(kinds(), std::vector<std::string>{"UPDATE_USER"});
  ASSERT_EQ(main().online.server().sqlQueue().size(), 1u);  // the poll waits its turn
  idle();
  // The two marks stand for uploads that failed earlier. Starting play sends those first, the
  // sign-in status before the empire, then the usual user upload and poll, and each success sets
  // its mark back to NO.
  store().set("error_empire", "YES");
  store().set("error_fb", "YES");
  main().online.startPlay();
  idle();
  EXPECT_EQ(kinds(), (std::vector<std::string>{"UPDATE_USER", "GET_EVENTS", "FB_STATUS", "UPDATE_EMPIRE",
                                               "UPDATE_USER", "GET_EVENTS"}));
  EXPECT_EQ(flag("error_empire"), "NO");
  EXPECT_EQ(flag("error_fb"), "NO");
  // With the social switch off the poll sends nothing, not even a failed upload.
  main().settings->social = false;
  store().set("error_empire", "YES");
  // The earlier requests stay on record, so sending nothing means that this count does not change.
  const auto before = fakes.http.sent().size();
  main().online.checkSocialEvents();
  EXPECT_EQ(fakes.http.sent().size(), before);
}

TEST_F(OnlineFixture, FailedUploadsAreRememberedAndTheRaidStartIsReported) {
  idle();
  main().settings->social = true;
  // The failure leaves its mark in the save store, and the next poll reads that mark to send the
  // upload again.
  main().online.sendEmpireSQL();
  fail();
  EXPECT_EQ(flag("error_empire"), "YES");
  main().online.sendFacebookSQL();
  fail();
  EXPECT_EQ(flag("error_fb"), "YES");
  // The poll sends the empire again.
  main().online.checkSocialEvents();
  // The upload is in flight directly after the call, so it goes ahead of the poll itself.
  EXPECT_EQ(main().online.server().inFlight(), "UPDATE_EMPIRE");
  idle();
  EXPECT_EQ(flag("error_empire"), "NO");

  // The loading screen is put up by hand, as no confirmation is played through here. The refused
  // start must take it down and tell the player in a dialog.
  main().board.showLoadingScreen("RAID");
  main().online.startRaidSQL();
  fakes.http.reply(404, "no such player");
  fakes.http.poll();
  settle();
  EXPECT_FALSE(shown("loadingArea"));
  EXPECT_TRUE(shown("dialog"));
}

// A reply that answers another kind is a failure of the upload in flight, not its success.
TEST_F(OnlineFixture, AWrongReplyIsNoSuccess) {
  idle();
  main().settings->social = true;
  main().online.sendEmpireSQL();
  answer("TYPE=GET_HIGHSCORES");
  EXPECT_EQ(flag("error_empire"), "YES");
}

// The penalty drops the request inside the call, so no reply will ever come to close the loading
// screen; the drop has to do it.
TEST_F(OnlineFixture, ARestoreDroppedByThePenaltyTakesDownItsLoadingScreen) {
  idle();
  main().board.showLoadingScreen("RESTORE", true);
  main().penaltyActive = true;
  main().online.sendFacebookRestoreSQL();
  EXPECT_FALSE(shown("loadingArea"));
  EXPECT_FALSE(main().online.server().awaitingSQL());
}

TEST_F(OnlineFixture, AServerMessageShowsOnceAndOnlyAboveLevelOne) {
  idle();
  main().online.sendPrivacySQL();
  answer("TYPE=PRIVACY&user_msg=feast+at+dawn&user_msg_ID=7");
  EXPECT_FALSE(shown("messageBox"));  // level 1: not remembered either
  EXPECT_FALSE(store().has("message_7"));
  // This lifts the player above level one. The first round then shows the message and stores its
  // id, and the second finds the id and stays quiet.
  player().xp = 5000;
  for (int i = 0; i < 2; ++i) {
    main().online.sendPrivacySQL();
    answer("TYPE=PRIVACY&user_msg=feast+at+dawn&user_msg_ID=7");
    EXPECT_EQ(shown("messageBox"), i == 0);
    main().popups.removeMessageBox();
  }
  EXPECT_EQ(flag("message_7"), "OK");
}

TEST_F(OnlineFixture, UpdateNoticeByType) {
  idle();
  struct Case {
    const char* fields;
    bool shows;
  };
  // The rows run in order on one game, and the third depends on the second having shown the
  // optional notice. A version that is not a number must not pass for a newer one.
  const Case cases[] = {
      {"ver_num=1&ver_type=2", false},  // not newer than this build
      {"ver_num=2&ver_type=1", true},
      {"ver_num=2&ver_type=1", false},  // the optional notice once a run
      {"ver_num=2&ver_type=2", true},   // the important one every time
      {"ver_num=nan&ver_type=2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    main().online.sendPrivacySQL();
    answer(std::string("TYPE=PRIVACY&") + c.fields);
    EXPECT_EQ(shown("messageBox"), c.shows);
    main().popups.removeMessageBox();
  }
  EXPECT_EQ(flag("UPDATE_VERSION"), "2");
}

// The offer is made through the purchase confirmation, with the experience of the stored empire,
// 4200, in the place of the price. Once the save store holds the restored mark, the same reply
// offers nothing.
TEST_F(OnlineFixture, AnExistingEmpireIsOfferedUntilOneWasRestored) {
  idle();
  main().online.sendFacebookSQL();
  answer("TYPE=FB_STATUS&fbStatus=EXISTING&xp=4200");
  EXPECT_TRUE(shown("confirmBuy"));
  EXPECT_EQ(main().currentItem, "FB_RESTORE");
  EXPECT_EQ(main().currentPrice, 4200u);
  main().purchases.hideBuyConfirm();
  store().set("restored", "OK");
  main().online.sendFacebookSQL();
  answer("TYPE=FB_STATUS&fbStatus=EXISTING&xp=4200");
  EXPECT_FALSE(shown("confirmBuy"));
  // The reply has the right kind, so the request itself succeeds. The status inside it still has
  // to mark the upload as failed.
  main().online.sendFacebookSQL();
  answer("TYPE=FB_STATUS&fbStatus=ERROR");
  EXPECT_EQ(flag("error_fb"), "YES");
}

TEST_F(OnlineFixture, TheRaidEndNamesThePlayerTheRaidStartedOn) {
  idle();
  auto first = std::make_shared<Player>();
  first->playerGUID = "DEFENDER-ONE";
  auto second = std::make_shared<Player>();
  second->playerGUID = "SOMEONE-VIEWED-LATER";
  main().online.targetPlayer = first;
  main().online.startRaidSQL();
  EXPECT_EQ(lastField("defenderID"), "DEFENDER-ONE");
  answer("TYPE=RAID_START");
  // The player looks at someone else between the start and the end of the raid. The end must still
  // name the defender kept from the start.
  main().online.targetPlayer = second;
  main().raidStatus = "DEFEAT";
  // With this mark set, the acknowledged defeat adds one lost raid and clears the mark. The count
  // is read before the end is sent, so that the rise can be checked.
  store().set("raid_quit", "YES");
  const double lost = player().raidsLost;
  main().online.endRaidSQL("DEFEAT");
  EXPECT_EQ(lastField("defenderID"), "DEFENDER-ONE");
  // A defeat sends no loot field at all, while the victory after the restart sends it as 0.
  EXPECT_EQ(lastField("r_gold"), "<absent>");
  answer("TYPE=RAID_END");
  EXPECT_EQ(player().raidsLost, lost + 1);
  EXPECT_EQ(flag("raid_quit"), "NO");

  // After a restart the defender comes from the save store, with no loot.
  restart();
  fakes.http.poll();  // the start-up's requests, without an address in this fixture
  // The restart makes a new game whose address is not set, so it is given again before requests
  // can be answered.
  main().services.settings.serverUrl = kUrl;
  idle();
  main().online.endRaidSQL("VICTORY");
  EXPECT_EQ(lastField("defenderID"), "DEFENDER-ONE");
  EXPECT_EQ(lastField("r_gold"), "0");
}

TEST_F(OnlineFixture, AFailedRaidEndIsSentAgainOnceAfterTwentySeconds) {
  idle();
  Scheduler* s = Scheduler::current();
  ASSERT_NE(s, nullptr);
  // The game may have delayed calls of its own, so the test compares with this count instead of
  // zero.
  const int before = s->pendingDelayedCalls();
  // Two failures in a row must leave one retry waiting, not two.
  for (int i = 0; i < 2; ++i) {
    main().online.endRaidSQL("DEFEAT");
    fail();
  }
  EXPECT_EQ(s->pendingDelayedCalls(), before + 1);
  // An end that gets through takes the waiting retry away, so the same raid is not reported again
  // later.
  main().online.endRaidSQL("DEFEAT");
  answer("TYPE=RAID_END");
  EXPECT_EQ(s->pendingDelayedCalls(), before);
}

TEST_F(OnlineFixture, ThePollMergesRaidsAndAlliesAndAnnouncesEachIdOnce) {
  idle();
  const std::string ally = "AAAAAAAA-0000-1111-2222-333344445555";
  // Each count tells how many numbered fields belong to it: nRR=2 goes with IDR0 and IDR1,
  // nRaids=1 with the fields ending in 0.
  const std::string poll = "TYPE=GET_EVENTS&nRaids=1&raID0=8&raA0=" + ally + "&raAN0=Ulf&nRF=1&uIDF0=" + ally +
                           "&uNF0=Ulf&aF0=Avatar_2&xF0=300&IDF0=41&nRR=2&IDR0=5&IDR1=6&rWI=3&rLO=7";
  // The same poll is answered twice. The first round announces the raid, the two requests and the
  // alliance, four entries in all, and the second adds none. Other requests sent along with the
  // poll get a bare success.
  for (int i = 0; i < 2; ++i) {
    main().online.checkSocialEvents();
    while (main().online.server().awaitingSQL()) {
      const std::string kind = main().online.server().inFlight();
      answer(kind == "GET_EVENTS" ? poll : "TYPE=" + kind);
    }
  }
  ASSERT_EQ(main().raidObjects.size(), 1u);
  EXPECT_EQ(main().raidObjects[0]->attackerName, "Ulf");
  ASSERT_EQ(main().friendObjects.size(), 1u);
  EXPECT_EQ(main().friendObjects[0]->xp, 300);
  // The raid is new once, like each request and alliance.
  EXPECT_EQ(main().online.newSocialEvents, (std::vector<std::string>{"RAIDS", "REQUESTS", "REQUESTS", "FRIENDS"}));
  EXPECT_EQ(player().raidsWon, 3);
  EXPECT_EQ(player().raidsLost, 3);
  // The two request ids, 5 and 6, are kept once each although they arrived twice.
  EXPECT_EQ(store().get("REQUESTS_users").list().size(), 2u);

  // The full social load merges the same lists and counts the allies, without the raid counts.
  main().online.loadSocial();
  // The zero counts empty both lists, so entries the server no longer names are removed. The raid
  // counts in this reply are ignored and the wins stay at 3.
  answer("TYPE=GET_SOCIAL&nRF=0&nRaids=0&nRR=0&rWI=9&rLO=9");
  EXPECT_EQ(main().online.numFriends, 0u);
  EXPECT_TRUE(main().friendObjects.empty());
  EXPECT_TRUE(main().raidObjects.empty());
  EXPECT_EQ(player().raidsWon, 3);
}

TEST_F(OnlineFixture, ALateProfileReplyDoesNotFillTheProfilePickedSince) {
  idle();
  const std::string first = "AAAAAAAA-0000-1111-2222-333344445555";
  const std::string second = "BBBBBBBB-0000-1111-2222-333344445555";
  main().online.targetUser = {first, "First", "Avatar_2", nullptr};
  main().online.loadUser(first);
  main().online.targetUser = {second, "Second", "Avatar_3", nullptr};  // picked while the first loads
  // This answers the first player's request while the second is the one picked, so its gold of 111
  // must not be stored.
  answer("TYPE=GET_USER&gold=111");
  EXPECT_FALSE(main().online.targetPlayer);
  main().online.loadUser(second);
  answer("TYPE=GET_USER&gold=222");
  ASSERT_TRUE(main().online.targetPlayer);
  EXPECT_EQ(main().online.targetPlayer->playerGUID, second);
  // The reply holds no name, so this one comes from the picked user and not from the server.
  EXPECT_EQ(main().online.targetPlayer->playerName, "Second");
  EXPECT_EQ(main().online.targetPlayer->gold, 222);
}

TEST_F(OnlineFixture, TheMiningGamePostsANewDailyBestShowsItsRankAndSendsTrainedCards) {
  idle();
  main().settings->highscores = true;
  auto open = [&] {
    main().mining.showMiningGame();
    settle();
    run(0.5);
    return main().mining.miningGame;
  };
  // The count runs over the whole record, so the loop below goes through the untrained round
  // first: 0 card uploads after it, then 1 after the trained one.
  auto sends = [&](std::string_view kind) {
    const auto all = kinds();
    return std::count(all.begin(), all.end(), kind);
  };
  for (const bool trained : {false, true}) {
    open()->updateCards = trained;
    main().mining.hideMiningGame();
    idle();
    EXPECT_EQ(sends("UPDATE_CARDS"), trained ? 1 : 0);
  }
  auto game = open();
  game->isPractice = false;
  game->score = 50;
  // This event ends the round. The score of 50 is the first of the day and no practice, so it is
  // posted at once, and the rank appears when the reply arrives.
  game->itemCollection->dispatch(miningEvents::GameOver);
  ASSERT_EQ(kinds().back(), "STORE_RESULT");
  EXPECT_EQ(lastField("result"), "50");
  answer("TYPE=STORE_RESULT&rPos=17");
  EXPECT_EQ(game->rankText.text(), LangTool::translateQuick("#world_rank") + ": 17");
  // A lower score is no best of the day: nothing is posted and the retry screen shows no rank.
  game->startGame();
  // With 20 against the day's 50 the count of posted results stays at 1, and the rank text of the
  // round before must be gone.
  game->score = 20;
  game->itemCollection->dispatch(miningEvents::GameOver);
  EXPECT_EQ(sends("STORE_RESULT"), 1);
  EXPECT_EQ(game->rankText.text(), "");
}

}  // namespace
}  // namespace rf
