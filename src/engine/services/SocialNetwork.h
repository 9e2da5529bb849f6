#pragma once
// Sign-in to the social network with read permissions, the user's id and name, and the
// invite and share dialogs. Events come back through onEvent on the game thread.
#include <functional>
#include <string>
#include <vector>

namespace rf {

enum class SocialEventKind {
  SignedIn,
  SignedOut,
  SignInCancelled,
  SignInError,
  PermissionsDone,
  PermissionsCancelled,
  PermissionsError,
  DialogDone,
  DialogCancelled,
  DialogError,
};

struct SocialEvent {
  SocialEventKind kind = SocialEventKind::SignInError;
  std::string message;
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  virtual bool supported() const = 0;
  virtual bool start(const std::string& appId) = 0;
  virtual void signIn(const std::vector<std::string>& readPermissions) = 0;
  virtual void signOut() = 0;
  virtual bool signedIn() const = 0;
  virtual std::string userId() const = 0;
  virtual std::string userName() const = 0;
  virtual void showInvite(const std::string& message) = 0;
  virtual void showShareLink(const std::string& url, const std::string& text) = 0;

  std::function<void(const SocialEvent&)> onEvent;
};

}  // namespace rf
