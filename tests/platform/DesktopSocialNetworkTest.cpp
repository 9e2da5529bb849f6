/*
 * Checks the desktop's sign-in by code and its analytics log, both of which keep their data in a
 * folder given to them. A sign-in opens a sheet that is answered by a code or a cancel, and the
 * outcome goes to a listener. The code also serves as the user id, and it is stored, so a new
 * object on the same folder signs in again until signOut() is called. The analytics test writes
 * more than the log may hold, then reads the file to see what was kept and what was left out.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/DesktopAnalytics.h"
#include "platform/DesktopSocialNetwork.h"
#include "TempFolder.h"

namespace rf {
namespace {

// Keeps only the kind of each event, in order of arrival. The listener points back at this object,
// so it has to exist while events can come.
struct Outcomes {
  std::vector<SocialEventKind> seen;
  void listen(DesktopSocialNetwork& s) {
    s.onEvent = [this](const SocialEvent& e) { seen.push_back(e.kind); };
  }
};

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DesktopSocialNetwork, CodesAreLongRandomAndReadAsTyped) {
  const std::string a = DesktopSocialNetwork::newCode();
  // Five groups of four characters and the four dashes between them make 24.
  EXPECT_EQ(a.size(), 24u);
  EXPECT_NE(a, DesktopSocialNetwork::newCode());
  EXPECT_EQ(DesktopSocialNetwork::canonicalCode(a), a);
  // The code as a player might type it: lower case, no dashes, spaces around it. canonicalCode()
  // has to bring back the stored form.
  std::string typed;
  for (char c : a) {
    if (c != '-') typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  EXPECT_EQ(DesktopSocialNetwork::canonicalCode(" " + typed + " "), a);
  // In turn: nothing, one group only, a group too many, the letter I, and a semicolon in place of
  // a dash. Each gives an empty string, which is how a refusal is told.
  for (const char* bad : {"", "ABCD", "ABCD-EFGH-JKMN-PQRS-TVWX-YZ01", "ABCD-EFGH-JKMN-PQRS-TVWI", "ABCD;EFGH-JKMN-PQRS-TVWX"}) {
    EXPECT_EQ(DesktopSocialNetwork::canonicalCode(bad), "") << bad;
  }
}

TEST(DesktopSocialNetwork, EverySignInEndsInExactlyOneOutcome) {
  test::TempFolder dir;
  DesktopSocialNetwork s;
  s.setFolder(dir.path());
  Outcomes o;
  o.listen(s);
  ASSERT_TRUE(s.start("app"));

  s.signIn({"public_profile"});
  s.cancel();
  s.cancel();  // a second answer to the same sheet is ignored
  s.signIn({});
  s.useCode("not a code");
  s.signIn({});
  s.makeAccount();
  s.signIn({});  // while the sheet is open the running sign-in goes on
  s.useCode(DesktopSocialNetwork::newCode());
  s.poll();
  // Four calls of signIn() but three outcomes: the first is cancelled, the second fails on its
  // code, and the fourth joins the third, which succeeds.
  EXPECT_EQ(o.seen, (std::vector<SocialEventKind>{SocialEventKind::SignInCancelled, SocialEventKind::SignInError,
                                                  SocialEventKind::SignedIn}));
  EXPECT_TRUE(s.signedIn());
  EXPECT_FALSE(s.asking());
}

TEST(DesktopSocialNetwork, TheAccountOutlivesTheRunInAFileOfTheUserAlone) {
  test::TempFolder dir;
  std::string code;
  {
    // This object is gone before the next one opens the folder, so the account can come only from
    // the file. It is never polled, so storing must not depend on a poll.
    DesktopSocialNetwork s;
    s.setFolder(dir.path());
    s.signIn({});
    code = DesktopSocialNetwork::newCode();
    s.useCode(code);
    EXPECT_EQ(s.userId(), code);
  }
  const auto file = dir.path() / DesktopSocialNetwork::kFile;
  const auto perms = std::filesystem::status(file).permissions();
  // The mask keeps only the bits of the group and of others: 0600 gives none, 0644 would leave the
  // two read bits.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);

  DesktopSocialNetwork again;
  again.setFolder(dir.path());
  Outcomes o;
  o.listen(again);
  again.start("app");
  again.poll();
  EXPECT_EQ(o.seen, std::vector<SocialEventKind>{SocialEventKind::SignedIn});  // restored by itself
  EXPECT_EQ(again.userId(), code);
  again.signOut();
  EXPECT_EQ(again.userId(), "");

  // A fresh object shows that signing out cleared the stored account as well, and not just the one
  // in memory.
  DesktopSocialNetwork third;
  third.setFolder(dir.path());
  EXPECT_FALSE(third.signedIn());
}

TEST(DesktopAnalytics, TheLogStaysBoundedAndHoldsNoKeysOrIds) {
  test::TempFolder dir;
  DesktopAnalytics a;
  a.setFolder(dir.path());
  a.start("1", "0123456789abcdef0123456789abcdef", "SECRET0123456789012345678901234567890123");
  a.setUserId("8A1B2C3D-0000-4000-8000-123456789ABC");
  a.design("LvlUp:\n5", 0);
  // At 35 bytes for a line with a four-digit value, this comes to some 170 kB, enough to push the
  // first entries out of the log.
  for (int i = 0; i < 5000; ++i) a.progression(ProgressionStatus::Complete, "Boss:1:2", i);
  a.business({"USD", 500, "gold", "gold4", "store", "RECEIPT-0042", "SIGNED-0042"});
  const std::string log = readAll(a.file());
  EXPECT_LE(log.size(), DesktopAnalytics::kMaxBytes);
  EXPECT_EQ(log.find("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(log.find("SECRET"), std::string::npos);
  EXPECT_EQ(log.find("8A1B2C3D"), std::string::npos);
  // The newest entries are the ones kept: 4999 is the value of the last round.
  EXPECT_NE(log.find("progression\tcomplete\tBoss:1:2\t4999\n"), std::string::npos);
  // The receipt and its signature are reduced to one word that says there was a receipt.
  EXPECT_NE(log.find("business\tUSD\t500\tgold\tgold4\tstore\treceipted\n"), std::string::npos);
  EXPECT_EQ(log.find("0042"), std::string::npos) << "neither receipt nor signature";
  EXPECT_EQ(log.front(), 'p');  // cut at a whole line
}

}  // namespace
}  // namespace rf
