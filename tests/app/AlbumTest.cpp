// The album check: new vikings counted into their slots, crystals for each target reached and an
// avatar at every second one.
#include "GameFixture.h"

#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "model/rules/GAMERULES.h"
#include "engine/display/DisplayEvents.h"
#include "screens/Cards/AlbumScreen.h"
#include "ui/lang/LangTool.h"
#include "engine/text/TextField.h"
#include "ui/popups/Dialog.h"

namespace rf {
namespace {

// Makes unit cards and reads the player's album counters, so the tests can compare state before
// and after checkAlbum.
struct AlbumTest : GameFixture {
  static std::shared_ptr<Card> viking(double tier, const char* tribe, const char* profession) {
    auto u = std::make_shared<UnitCard>();
    u->tier = tier;
    u->unitType = tribe;
    u->profession = profession;
    return u;
  }
  std::uint32_t slot(double tier, const char* tribe, const char* kind) {
    // The kind is a profession, "Z_DEFAULT" for the default vikings or "ALL" for complete sets.
    return player().albumAchievements->get(AlbumAchievements::nameOf(tier, tribe, kind));
  }
  int boxes() {
    int n = 0;
    // Each comparison adds 1 or 0, so n ends as the number of reward boxes on the main clip.
    for (const auto& c : main().children()) n += c->name() == "rewardBox";
    return n;
  }
};

TEST_F(AlbumTest, TheStartingVikingsReachNoTarget) {
  startAndPlay();
  EXPECT_EQ(player().numAchievements, 0u);
  std::uint32_t counted = 0;
  for (const char* tribe : {"UNIT1", "UNIT2", "UNIT3"}) counted += slot(1, tribe, "Z_DEFAULT");
  // The sum over the three tribes equals the deck size only if every starting card was counted in
  // a tier 1 default slot.
  EXPECT_EQ(counted, player().cards->unitCards.size()) << "they are counted all the same";
  EXPECT_EQ(boxes(), 0);
}

TEST_F(AlbumTest, TargetsPayCrystalsAndEverySecondOneAnAvatar) {
  startAndPlay();
  player().numAchievements = 0;
  // Fixes the default slot at one viking whatever the starting deck held; the complete set checked
  // below depends on it.
  player().albumAchievements->set(AlbumAchievements::nameOf(1, "UNIT2", "Z_DEFAULT"), 1);
  const auto crystals = player().crystals;
  const auto avatars = player().unlockedAvatars.size();
  // Two berserkers meet the first target of 2, which pays 2 crystals and makes one achievement.
  main().album.checkAlbum({viking(1, "UNIT2", "BERSERKER"), viking(1, "UNIT2", "BERSERKER")});
  EXPECT_EQ(player().crystals, crystals + 2);
  EXPECT_EQ(player().numAchievements, 1u);
  EXPECT_EQ(player().unlockedAvatars.size(), avatars) << "the first target makes the count odd";
  EXPECT_EQ(boxes(), 1);
  // Two of each other profession: with the one default viking the row holds a complete set,
  // for 4 crystals more; the targets 2 to 5 unlock the avatars of the even ones.
  main().album.checkAlbum({viking(1, "UNIT2", "CHIEFTAIN"), viking(1, "UNIT2", "CHIEFTAIN"),
                           viking(1, "UNIT2", "SHAMAN"), viking(1, "UNIT2", "SHAMAN"),
                           viking(1, "UNIT2", "ROGUE"), viking(1, "UNIT2", "ROGUE")});
  // 2 from the first call, 2 for each of three professions, and 4 for the complete set.
  EXPECT_EQ(player().crystals, crystals + 2 + 3 * 2 + 4);
  // One earlier target, three professions and the set make 5; the second and fourth each bring an
  // avatar.
  EXPECT_EQ(player().numAchievements, 5u);
  EXPECT_EQ(player().unlockedAvatars.size(), avatars + 2);
  // Each other profession has two cards but there is one default viking, so only one set is
  // complete.
  EXPECT_EQ(slot(1, "UNIT2", "ALL"), 1u);
  EXPECT_EQ(slot(1, "UNIT2", "ROGUE"), 2u);
}

TEST_F(AlbumTest, TwoTargetsAtOnceUnlockOneAvatarAndNoneOnceAllAreOpen) {
  startAndPlay();
  player().numAchievements = 0;
  const auto avatars = player().unlockedAvatars.size();
  const auto crystals = player().crystals;
  // Targets of 2 and then 3: five rogues pass both.
  std::vector<std::shared_ptr<Card>> rogues(5, viking(3, "UNIT1", "ROGUE"));
  // The vector repeats one shared card five times, so the album has to count entries, not distinct
  // objects.
  main().album.checkAlbum(rogues);
  // Two targets at 2 crystals each; the achievement count goes from 0 to 2 and passes one even
  // number.
  EXPECT_EQ(player().crystals, crystals + 4);
  EXPECT_EQ(player().unlockedAvatars.size(), avatars + 1);
  player().unlockedAvatars = GAMERULES::ICONS_AVATARS;
  // Four more make nine rogues, which is 2 + 3 + 4 and so reaches the third target.
  main().album.checkAlbum(std::vector<std::shared_ptr<Card>>(4, viking(3, "UNIT1", "ROGUE")));
  EXPECT_EQ(player().crystals, crystals + 6) << "the next target of 4 still pays";
  EXPECT_EQ(player().unlockedAvatars.size(), GAMERULES::ICONS_AVATARS.size());
}

TEST_F(AlbumTest, TheAlbumOpensWithItsHelpOnceAndItsSlotsTellWhatTheyNeed) {
  startAndPlay();
  main().progression.showAlbum();
  run(0.5);
  // An assertion that stops the test, because albumScreen is dereferenced below.
  ASSERT_TRUE(shown("albumScreen"));
  EXPECT_TRUE(shown("gameInfo")) << "the first opening explains the album";
  EXPECT_EQ(flag("help_ALBUM"), "OK");
  // The row belongs to the open album screen, so it is used only before that screen is closed.
  auto& row = main().album.albumScreen->row("UNIT1");
  row.slot("BERSERKER").dispatch(events::MouseDown);
  auto* dialog = dynamic_cast<Dialog*>(main().getChildByName("dialog"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->feedbackText().text(), LangTool::translateQuick("#album_not_collected"));
  main().back.closeByName("albumScreen");
  EXPECT_FALSE(shown("albumScreen"));
  // The dialog and the help are removed by hand; a help window left over from the first opening
  // would make the last check fail.
  for (auto* c : {main().getChildByName("dialog"), main().getChildByName("gameInfo")}) main().removeChild(c);
  main().progression.showAlbum();
  run(0.5);
  EXPECT_TRUE(shown("albumScreen")) << "it opens again";
  EXPECT_FALSE(shown("gameInfo")) << "and explains itself once";
}

}  // namespace
}  // namespace rf
