#pragma once
// The desktop's stand-in for the social network: an account is a long random code kept on this
// machine. Signing in opens a sheet that makes a new account (and shows its code) or takes the
// code of an existing one, which is how an empire moves to another machine. Every sign-in ends
// in exactly one of signed in, cancelled and failed, sent on the next poll. The invite sheet
// shows the link to pass on. The code is the account's only key: it lives in a file readable by
// the user alone and is never logged.
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/SocialNetwork.h"

namespace rf {

class DisplayObject;

class DesktopSocialNetwork final : public SocialNetwork {
 public:
  static constexpr const char* kFile = "desktop-account.txt";
  static constexpr const char* kSignInSheet = "social_SignInSheet";
  static constexpr const char* kInviteSheet = "social_InviteSheet";
  static constexpr std::size_t kCodeGroups = 5;
  static constexpr std::size_t kGroupLength = 4;

  // Where the account file lives; until set, nothing outlives the run.
  void setFolder(const std::filesystem::path& folder);

  bool supported() const override { return true; }
  bool start(const std::string& appId) override;
  void signIn(const std::vector<std::string>& readPermissions) override;
  void signOut() override;
  bool signedIn() const override { return signedIn_; }
  std::string userId() const override { return signedIn_ ? code_ : std::string(); }
  std::string userName() const override { return signedIn_ ? kAccountName : std::string(); }
  void showInvite(const std::string& link) override;
  void showShareLink(const std::string&, const std::string&) override {}

  // Sends what is due.
  void poll();
  bool busy() const { return !queue_.empty(); }

  // The sheet's answers, also for tests and the driver.
  void makeAccount();
  void useCode(const std::string& typed);
  void cancel();
  void closeInvite();

  bool asking() const { return asking_; }
  // A fresh code: kCodeGroups groups of kGroupLength letters and digits, 100 random bits.
  static std::string newCode();
  // The code as typed, in its canonical form, or empty when it is not a code.
  static std::string canonicalCode(const std::string& typed);

 private:
  static constexpr const char* kAccountName = "Desktop player";

  void finish(SocialEventKind kind, const std::string& message = {});
  void load();
  void store() const;
  void openSignInSheet();
  void showCode();
  void closeSheet(std::shared_ptr<DisplayObject>& sheet);

  std::filesystem::path file_;
  std::string code_;  // the account last used on this machine
  bool signedIn_ = false;
  bool asking_ = false;
  std::string pendingCode_;  // made, shown, not yet taken
  std::deque<SocialEvent> queue_;
  std::shared_ptr<DisplayObject> sheet_;
  std::shared_ptr<DisplayObject> invite_;
};

}  // namespace rf
