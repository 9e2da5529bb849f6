/*
 * Records what the game asks for and leaves the outcome to the test: signIn() only notes the
 * permissions, and the user counts as signed in after completeSignIn(). Events reach onEvent
 * inside the call that causes them, with no poll between.
 */
#pragma once
// The social network for tests: the test signs the user in or out and sends dialog results.
#include <vector>

#include "engine/services/SocialNetwork.h"

namespace rf {

class FakeSocialNetwork final : public SocialNetwork {
 public:
  bool isSupported = true;
  std::string appId;
  std::vector<std::string> permissionsAsked, invites, shares;
  int signOuts = 0;

  bool supported() const override { return isSupported; }
  bool start(const std::string& id) override {
    appId = id;
    return isSupported;
  }
  void signIn(const std::vector<std::string>& perms) override {
    permissionsAsked.insert(permissionsAsked.end(), perms.begin(), perms.end());
  }
  void signOut() override {
    ++signOuts;
    // Changed before the event goes out, so a handler that asks signedIn() or userId() sees the
    // new state.
    signedIn_ = false;
    emit(SocialEventKind::SignedOut);
  }
  bool signedIn() const override { return signedIn_; }
  // The stored id outlives a sign-out; this check hides it.
  std::string userId() const override { return signedIn_ ? id_ : ""; }
  std::string userName() const override { return signedIn_ ? name_ : ""; }
  void showInvite(const std::string& message) override { invites.push_back(message); }
  // Only the address is kept; the second argument is dropped.
  void showShareLink(const std::string& url, const std::string&) override { shares.push_back(url); }

  void completeSignIn(std::string id, std::string name) {
    signedIn_ = true;
    id_ = std::move(id);
    name_ = std::move(name);
    emit(SocialEventKind::SignedIn);
  }
  void emit(SocialEventKind kind, std::string message = "") {
    if (onEvent) onEvent(SocialEvent{kind, std::move(message)});
  }

 private:
  bool signedIn_ = false;
  std::string id_, name_;
};

}  // namespace rf
