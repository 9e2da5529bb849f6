/*
 * Restores an empire from a server reply inside a running game and checks the player, the
 * settings, the store and the dialog shown. payload gives a complete, valid reply, and changed
 * swaps one piece of it, so each bad case differs from a good reply in a single point. A restore
 * is all or nothing: either everything is taken over and later starts open it, or the current game
 * goes on untouched. The restarts at the end of the tests prove this for the saved state too.
 */
#include <gtest/gtest.h>

#include "app/GameFixture.h"
#include "core/FormEncoding.h"
#include "engine/store/SaveFolder.h"
#include "model/AlbumAchievements.h"
#include "model/Cards/CardCollection.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/Tiles/Tile.h"
#include "ui/lang/LangTool.h"
#include "engine/text/TextField.h"
#include "ui/popups/Dialog.h"

namespace rf {
namespace {

const std::string kId = "0A1B2C3D-0000-4000-8000-123456789ABC";

// An empire as the server sends it back.
std::string payload(const std::string& extra = "") {
  return "TYPE=FB_RESTORE&fbStatus=RESTORED&uID=" + kId +
         "&uN=Gudrun&uA=Avatar_4&vXP=5000&vC=33&vG=1234&vF=7&vM=3&vuB=2&vuG=1&u1=4&vtA=3&m2P=5&mM=900&vNA=6"
         "&cap1_UNIT2=2&vRw=5&vRl=1&vBo=2&vAv=5&nRest=1&uT=10"
         "&nC=2&c0ID=UA&c0uT=UNIT1&c0t=2&c0p=SHAMAN&c0n=Ulf&c0X=40&c0e=1&c1ID=UB&c1uT=UNIT3&c1t=1&c1e=0"
         "&nB=1&b0ID=BA&b0t=1&b0eT=HP&nA=1&a0=TIER1_UNIT1_Z_DEFAULT&a0l=4"
         "&nF=1&uIDF0=AAAAAAAA-0000-1111-2222-333344445555&uNF0=Ulf&aF0=Avatar_2&xF0=300"
         "&nRaids=1&raID0=17&raA0=BBBBBBBB-0000-1111-2222-333344445555&raAN0=Bo"
         "&uPr=0&uPe=1&uPu=1"
         "&nT=2&t0bI=1&t0tI=0&t0t=BASE&t0o=1&t0o1=1&t0o2=1&t0o3=1"
         "&t1bI=2&t1tI=44&t1t=BOOSTER2&t1o=1&t1o1=1&t1o2=1&t1o3=1&t1d=2&t1sI=3" +
         extra;
}

// The payload with one part written another way.
std::string changed(const std::string& from, const std::string& to) {
  // Replaces the first match only. The text in from must occur in the payload, because find would
  // otherwise return npos and replace would throw.
  std::string body = payload();
  body.replace(body.find(from), from.size(), to);
  return body;
}

struct RestoreFixture : GameFixture {
  void SetUp() override { startAndPlay(); }
  bool restore(const std::string& body) {
    const bool done = main().restore.restoreEmpire(formDecode(body));
    // The game runs on before the checks; the result was taken beforehand, so it is that of the
    // restore itself.
    run(2);
    return done;
  }
  std::string dialogText() {
    // With no dialog open the cast yields null and the text is empty, so a comparison fails
    // instead of crashing.
    auto* d = dynamic_cast<Dialog*>(main().getChildByName("dialog"));
    return d ? d->feedbackText().text() : std::string();
  }
};

TEST_F(RestoreFixture, TheEmpireComesBackIntoTheRestoredStoreWhichEveryStartOpens) {
  ASSERT_TRUE(restore(payload()));
  const Player& p = player();
  EXPECT_EQ(p.playerGUID, kId);
  EXPECT_EQ(p.playerName, "Gudrun");
  EXPECT_EQ(p.crystals, 33);
  EXPECT_EQ(p.upgradeBOOSTER, 2u);
  EXPECT_EQ(p.masteryUNIT2_PROFESSION, 5u);
  EXPECT_EQ(p.numAchievements, 6u);
  EXPECT_EQ(p.captainsDefeated.at("1_UNIT2"), 2);
  EXPECT_EQ(p.ap, 100);  // a first restore fills the invasion points
  // Both cards are restored, but only UA carries the flag c0e=1; UB has c1e=0 and stays out of the
  // deck.
  EXPECT_EQ(p.cardDeck, std::vector<std::string>{"UA"});
  EXPECT_EQ(p.albumAchievements->get("TIER1_UNIT1_Z_DEFAULT"), 4u);
  EXPECT_EQ(p.unlockedAvatars.size(), 5u);
  // The reply sends just the count vBo=2, which is spread into the list of boards 1 and 2.
  EXPECT_EQ(p.unlockedBoards, (std::vector<double>{1, 2}));
  ASSERT_EQ(p.tileBoosters.size(), 1u);
  EXPECT_EQ(p.tileBoosters[0]->TYPE, "BOOSTER2");
  ASSERT_EQ(main().friendObjects.size(), 1u);
  EXPECT_EQ(main().friendObjects[0]->boardID, -1);
  // uPr=0 is the one switch sent as off.
  EXPECT_FALSE(main().settings->highscores);
  EXPECT_TRUE(main().settings->empire);
  EXPECT_TRUE(main().settings->social);  // absent: left on
  EXPECT_EQ(flag("isUnlocked"), "OK");
  EXPECT_EQ(store().get("parsedRaids").list().size(), 1u);
  EXPECT_EQ(store().get("board2_tiles").get("tile44").as<Tile>()->TYPE, "BOOSTER2");
  EXPECT_TRUE(store().get("board3_tiles").map().empty());
  EXPECT_EQ(dialogText(), LangTool::translateQuick("#empire_restored"));

  // Every later start opens the restored empire.
  restart();
  fakes.video.finish();
  run(0.5);
  // Read anew through main(), since p above refers to the player from before the restart.
  EXPECT_EQ(main().player->playerGUID, kId);
  EXPECT_EQ(main().player->crystals, 33);
}

TEST_F(RestoreFixture, ARestoredEmpireRestoredBeforeComesWithoutInvasionPoints) {
  // The only change is nRest from 1 to 2, which turns the 100 points of a first restore into 0.
  ASSERT_TRUE(restore(changed("&nRest=1", "&nRest=2")));
  EXPECT_EQ(player().ap, 0);
}

TEST_F(RestoreFixture, ABadPayloadLeavesTheGameAsItWas) {
  const struct {
    const char* what;
    std::string body;
  } kBad[] = {
      {"no identity", "TYPE=FB_RESTORE&vXP=1&vC=1&vG=1"},
      {"an identity that is no player id", "TYPE=FB_RESTORE&uID=../x&vXP=1&vC=1&vG=1"},
      {"a value that is not a number", changed("&vF=7", "&vF=nan")},
      {"a viking of no tribe", changed("c1uT=UNIT3", "c1uT=UNIT9")},
      {"a count beyond its rows' names", changed("&nC=2", "&nC=3")},
      {"a tile type that is no tile", changed("t1t=BOOSTER2", "t1t=../../x")},
  };
  const auto before = main().player;
  const std::string guid = before->playerGUID;
  for (const auto& bad : kBad) {
    EXPECT_FALSE(restore(bad.body)) << bad.what;
    // Both checks are needed: the pointer shows that the player was not replaced, the GUID that it
    // was not overwritten in place.
    EXPECT_EQ(main().player, before) << bad.what;
    EXPECT_EQ(main().player->playerGUID, guid) << bad.what;
    EXPECT_FALSE(store().has("restored")) << bad.what;
    EXPECT_EQ(dialogText(), LangTool::translateQuick("#restore_error")) << bad.what;
    // Closed each time, so that the next case reads the text of its own dialog and not this one's.
    main().stack.close("dialog");
  }
  // A fresh start must still find the old player, so the refused payloads left nothing behind that
  // it would open.
  restart();
  EXPECT_EQ(main().player->playerGUID, guid);
}

}  // namespace
}  // namespace rf
