/*
 * Drives the game's Facebook link through sign-in, sign-out, invites and backup, with fakes in
 * place of the social service, the web server and analytics. A test calls the link's entry points,
 * feeds in the service's answer as an event, and reads the outcome from the player, the saved
 * flags, the message on screen and the requests sent. checkFbLogin() both starts a sign-in and
 * signs out, so its effect depends on the calls before it.
 */
#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "core/FormEncoding.h"
#include "model/Settings.h"
#include "screens/Social/FBMenu.h"
#include "engine/text/TextField.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

struct LinkFixture : GameFixture {
  void SetUp() override {
    startAndPlay();
    main().isAndroid = true;
  }
  // Reads the "action" field of each request body in sending order, from the start of the test on.
  // A test that cares only about later requests notes the size first and searches from there.
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (const auto& s : fakes.http.sent()) out.push_back(formGet(formDecode(s.request.body), "action"));
    return out;
  }
  std::string messageText() {
    return main().link.facebookScreen->child<MovieClip>("messageBox").child<TextField>("textValue").text();
  }
  // Answers every request in turn, as an empty reply of its kind.
  void idle() {
    // Checks again after each settle, since handling one reply may put the next request in flight.
    while (main().online.server().awaitingSQL()) {
      fakes.http.reply(200, "TYPE=" + main().online.server().inFlight());
      fakes.http.poll();
      settle();
    }
  }
  void signIn(const std::string& id = "ACCOUNT-ONE", const std::string& name = "Astrid") {
    // Must be called while signed out, because the same call on a signed-in account signs it out.
    // facebookActive then stays true until the service answers.
    main().link.checkFbLogin();
    EXPECT_TRUE(main().facebookActive);
    fakes.social.completeSignIn(id, name);
    run(1.5);
    idle();
  }
};

TEST_F(LinkFixture, FirstSignInPaysOnceAndEverySignInTellsTheServer) {
  const double crystals = player().crystals;
  main().link.showFacebook();
  ASSERT_TRUE(shown("facebookScreen"));
  signIn();
  EXPECT_FALSE(main().facebookActive);
  EXPECT_EQ(player().crystals, crystals + 6);
  EXPECT_EQ(messageText(), LangTool::translateQuick("#facebook_reward2"));
  EXPECT_EQ(flag("facebookID"), "ACCOUNT-ONE");
  EXPECT_EQ(flag("facebookName"), "Astrid");
  EXPECT_NE(std::find(fakes.analytics.events.begin(), fakes.analytics.events.end(), "design:Facebook:Linked:0.000000"),
            fakes.analytics.events.end());
  auto sent = kinds();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "FB_STATUS"), sent.end());

  // Out and in again with another account: no reward, the first account stays, the server hears again.
  main().link.checkFbLogin();
  EXPECT_EQ(messageText(), LangTool::translateQuick("#facebook_message1"));
  EXPECT_FALSE(store().has("LOGGED_IN"));
  // FB_STATUS is already in the list from the first account, so only entries past this count can
  // prove that the second sign-in told the server.
  const auto before = kinds().size();
  signIn("ACCOUNT-TWO", "Bjorn");
  EXPECT_EQ(player().crystals, crystals + 6);
  EXPECT_EQ(messageText(), LangTool::translateQuick("#facebook_message3"));
  EXPECT_EQ(flag("facebookID"), "ACCOUNT-ONE");
  EXPECT_EQ(flag("facebookName"), "Astrid");
  sent = kinds();
  EXPECT_NE(std::find(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end(), "FB_STATUS"), sent.end());
  EXPECT_NE(std::find(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end(), "UPDATE_EMPIRE"), sent.end());
}

TEST_F(LinkFixture, ARestoredSessionSendsNothingAndFailuresEndTheSignIn) {
  signIn();
  const auto before = kinds().size();
  // No checkFbLogin() comes before this event, which is what sets a restored session apart from a
  // sign-in the player asked for.
  fakes.social.emit(SocialEventKind::SignedIn);  // the service restored the session by itself
  run(1.5);
  idle();
  EXPECT_EQ(kinds().size(), before);

  main().link.checkFbLogin();  // out
  main().link.showFacebook();
  main().link.checkFbLogin();
  EXPECT_TRUE(main().facebookActive);
  main().link.checkFbLogin();  // a second sign-in while one runs asks nothing more
  // The count runs over the whole test, so it holds the entries of the sign-in at the top as well
  // as those of the one still running.
  EXPECT_EQ(fakes.social.permissionsAsked.size(), 4u);
  fakes.social.emit(SocialEventKind::SignInError);
  EXPECT_FALSE(main().facebookActive);
  EXPECT_FALSE(shown("loadingArea"));
  main().link.showFacebook();
  main().link.checkFbLogin();
  fakes.social.emit(SocialEventKind::SignInCancelled);
  EXPECT_FALSE(main().facebookActive);
}

TEST_F(LinkFixture, InvitesNeedASignInAndAnUnsupportedServiceOnlyExplains) {
  main().link.inviteFriendsFacebook();
  EXPECT_TRUE(fakes.social.invites.empty());
  signIn();
  main().link.inviteFriendsFacebook();
  EXPECT_EQ(fakes.social.invites.size(), 1u);

  fakes.social.isSupported = false;
  main().link.hideFacebook();
  main().link.showFacebook();
  EXPECT_FALSE(shown("facebookScreen"));
  EXPECT_TRUE(shown("dialog"));
}

TEST_F(LinkFixture, FullBackupComesWithASignInOrLevelTen) {
  EXPECT_FALSE(main().link.storeFacebook());
  // Far past level ten while signed out, so the level alone must allow the backup; the reset to 0
  // below leaves the sign-in as the only reason.
  player().xp = 1e9;
  EXPECT_TRUE(main().link.storeFacebook());
  player().xp = 0;
  signIn();
  EXPECT_TRUE(main().link.storeFacebook());
}

}  // namespace
}  // namespace rf
