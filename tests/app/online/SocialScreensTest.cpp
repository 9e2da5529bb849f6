/*
 * Checks the social screens in two ways: pure rules, such as the wanted bonus and the cutting of
 * names, are called directly, while screens run inside a started game with a fake web server. In
 * the screen tests a call puts a request in flight, answer() delivers a hand-written form reply
 * for it, and the test reads the screen's state. The replies have to come in the order of the
 * requests, because each one answers the request then in flight.
 */
#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "core/FormEncoding.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/text/TextField.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "screens/Social/Profile.h"
#include "screens/Social/SocialScreen.h"
#include "screens/Social/UserItems.h"
#include "screens/Social/UserScreen.h"
#include "screens/Social/WantedIcons.h"

namespace rf {
namespace {

// The parts add up: {0, 2} gives 150 and {1, 2} gives 160, so wanted level 1 is worth 10. The
// wanted part does not grow evenly, as level 5 alone gives 100.
TEST(SocialRules, WantedBonusAddsTheWantedAndTheDifficultyParts) {
  const struct {
    std::uint32_t level, difficulty;
    double percent;
  } kCases[] = {{0, 0, 0}, {2, 1, 95}, {0, 2, 150}, {5, 0, 100}, {1, 2, 160}};
  for (const auto& c : kCases) EXPECT_DOUBLE_EQ(WantedIcons::bonusPercent(c.level, c.difficulty), c.percent);
}

TEST(SocialRules, NamesAreCutToWholeCharacters) {
  EXPECT_EQ(Profile::cutName("Abcdefghijklmn"), "Abcdefghijklmn");    // 14 stay whole
  EXPECT_EQ(Profile::cutName("Abcdefghijklmno"), "Abcdefghijklm");    // 15 keep 13
  EXPECT_EQ(Profile::cutName("ÅÄÖÆØÞÐåäöæøþð"), "ÅÄÖÆØÞÐåäöæøþð");    // letters, not bytes
  EXPECT_EQ(Profile::cutName("Åsa Ragnhildurx"), "Åsa Ragnhildu");
  // A character of two units does not fit in the thirteenth place: it goes whole.
  EXPECT_EQ(Profile::cutName("Abcdefghijkl\xF0\x9F\x90\xBAxy"), "Abcdefghijkl");
  // Ally rows have a tighter limit and show the cut: 11 letters stay whole, while the 12 of
  // "Þorbjörnsson" become 8 letters and two dots.
  EXPECT_EQ(UserItemAlly::shortName("Thorbjornss"), "Thorbjornss");
  EXPECT_EQ(UserItemAlly::shortName("Þorbjörnsson"), "Þorbjörn..");
}

struct ScreensFixture : GameFixture {
  void SetUp() override {
    start();
    fakes.video.finish();
    run(0.5);
    // The server settings go in before play is pressed, and idle() then answers whatever play has
    // started, so each test begins with no request in flight.
    main().services.settings.serverUrl = "http://127.0.0.1:9/BrakmoorHandler.ashx";
    main().services.settings.passKey = "Key0Of1Twenty2Three3!ab";
    pressPlay();
    idle();
  }
  void answer(const std::string& body) {
    fakes.http.reply(200, body);
    fakes.http.poll();
    settle();
  }
  void idle() {
    while (main().online.server().awaitingSQL()) answer("TYPE=" + main().online.server().inFlight());
  }
  // Looks at the latest request only, so at least one must have been sent. The "<absent>" fallback
  // tells a field that was left out from one sent empty.
  std::string sentField(std::string_view name) const {
    return formGet(formDecode(fakes.http.sent().back().request.body), name, "<absent>");
  }
  // Climbs in steps of 25 and returns the first step at which the level is reached, so the result
  // depends on the game's own level table. The level asked for must exist there, since nothing
  // else ends the loop.
  static double xpOfLevel(double level) {
    double xp = 0;
    while (LevelManager::getLevel("player", xp).lvl < level) xp += 25;
    return xp;
  }
};

TEST_F(ScreensFixture, TheRaidButtonAnswersByTheFirstRuleThatApplies) {
  auto screen = std::dynamic_pointer_cast<UserScreen>(ClipLibrary::current()->make(UserScreen::kSymbol));
  ASSERT_TRUE(screen);
  // The rows fix the order of the rules as well as their limits. An ally is refused first, even at
  // own level 3 or with a revenge open. A revenge then passes every other rule: 28 against 3 with
  // five raids and 0 ap still starts. The level gap may be 7 (27 on 20) but not 8 (28 on 20), and
  // it is judged before the other player's minimum, so 20 on 3 gives RAID_LEVEL while 4 on 3 gives
  // RAID_LVL_MIN.
  const struct {
    double own, other;
    std::uint32_t raids;
    bool revenge, ally;
    double ap;
    std::string_view event;
  } kCases[] = {
      {3, 10, 0, false, false, 100, "RAID_LVL_MIN_PLAYER"}, {3, 10, 0, false, true, 100, "RAID_FRIEND"},
      {28, 20, 0, false, false, 100, "RAID_LEVEL"},         {27, 20, 0, false, false, 100, "RAID_START"},
      {20, 3, 0, false, false, 100, "RAID_LEVEL"},          {10, 10, 5, false, false, 100, "RAID_MAX"},
      {4, 3, 0, false, false, 100, "RAID_LVL_MIN"},         {10, 10, 2, false, false, 44, "RAID_AP"},
      {28, 3, 5, true, false, 0, "RAID_START"},             {10, 10, 3, true, true, 100, "RAID_FRIEND"},
  };
  for (const auto& c : kCases) {
    player().xp = xpOfLevel(c.own);
    player().ap = c.ap;
    auto other = std::make_shared<Player>();
    other->setPlayer(true);
    other->xp = xpOfLevel(c.other);
    // One screen serves all rows, so revenge, profile and both players are set anew each round; a
    // value left from the row before would show up as a wrong event.
    screen->isRevenge = c.revenge;
    UserScreen::Profile p;
    p.isFriend = c.ally;
    p.numRaids = c.raids;
    screen->init(player(), other, p);
    EXPECT_EQ(screen->raidEvent(), c.event) << c.own << " on " << c.other << " raids " << c.raids;
  }
  EXPECT_EQ(screen->raidCost, 55u);  // three raids counted at most
}

TEST_F(ScreensFixture, TheFirstSocialHelpStaysOverAProfileOpenedBeneathIt) {
  main().social.showSocial();
  // The order checks look the help up by name, so the test stops here if it did not open.
  ASSERT_TRUE(main().isShown("gameInfo"));
  // A child with a higher index is drawn later, so a greater index means lying on top.
  const auto index = [&](const char* name) { return main().getChildIndex(main().getChildByName(name)); };
  main().user.showUser();
  EXPECT_GT(index("gameInfo"), index("userScreen"));
  main().profile.profileReady();
  EXPECT_GT(index("gameInfo"), index("profileScreen"));
  EXPECT_GT(index("blackMass"), index("gameInfo"));  // the input blocker stays the top
}

TEST_F(ScreensFixture, PlayerRowsShowTheNameInUpperCase) {
  auto& clips = *ClipLibrary::current();
  auto profile = std::dynamic_pointer_cast<UserItem>(clips.make("UserItem"));
  auto score = std::dynamic_pointer_cast<UserItemHighscores>(clips.make("UserItemHighscores"));
  ASSERT_TRUE(profile && score);
  // The small å and ó would stay as they are if only ASCII letters were raised; the Þ of the
  // second name is a capital already and must remain one.
  profile->init(0, "G1", "åsa ulfsdóttir", "Avatar_1", false, nullptr);
  score->init(0, "G2", "Þorvald", "Avatar_1", 120, 1, true, nullptr);
  EXPECT_EQ(profile->child<TextField>("profileNameText").text(), "ÅSA ULFSDÓTTIR");
  EXPECT_EQ(score->child<TextField>("profileNameText").text(), "ÞORVALD");
  EXPECT_EQ(profile->playerName, "åsa ulfsdóttir");  // the name itself is kept as sent
}

TEST_F(ScreensFixture, SearchPagesContinueTheSearchAndNoPageStaysLoading) {
  main().social.showSocial();
  auto& s = *main().social.socialScreen;
  ASSERT_EQ(main().online.server().inFlight(), "GET_SOCIAL");
  answer("TYPE=GET_SOCIAL&nR=0&nRF=0&nRR=0&nRaids=0&moreRows=TRUE&endIndex=10");
  EXPECT_FALSE(s.isRefreshing);
  s.child<TextField>("searchTextField").setText("Ulf");
  s.hasSearched = true;
  main().online.searchProfiles(s.searchText());
  answer("TYPE=SEARCH_PROFILES&nR=0&startIndex=0&endIndex=8&moreRows=TRUE");
  // The second round shows that the reply to a further page leaves the search in place, so the
  // next page still sends "Ulf".
  for (int page = 0; page < 2; ++page) {
    // Puts the list into its loading state first; otherwise a false isRefreshing after the reply
    // would prove nothing.
    s.refreshStart();
    main().social.checkLoadMore();
    EXPECT_EQ(main().online.server().inFlight(), "SEARCH_MORE_PROFILES");
    EXPECT_EQ(sentField("searchString"), "Ulf");
    answer("TYPE=SEARCH_MORE_PROFILES&nR=0&startIndex=8&endIndex=16&moreRows=TRUE");
    EXPECT_FALSE(s.isRefreshing);
  }
  // A further page that starts at 0 is no page: the loading ends all the same.
  s.refreshStart();
  main().social.checkLoadMore();
  answer("TYPE=SEARCH_MORE_PROFILES&nR=0&startIndex=0&endIndex=0");
  EXPECT_FALSE(s.isRefreshing);
  // The reply carries no moreRows field, and the TRUE of the page before must not survive it.
  EXPECT_FALSE(s.moreRows);
  // A failed page offers the retry instead of the spinner for good.
  s.refreshStart();
  main().social.checkLoadMore();
  fakes.http.fail("connection refused");
  fakes.http.poll();
  settle();
  EXPECT_TRUE(s.child("loadingBox").asContainer()->child("errorBox").visible());
}

}  // namespace
}  // namespace rf
