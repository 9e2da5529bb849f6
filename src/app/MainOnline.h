#pragma once
// Online play's share of the document class as far as the shell calls it: the social poll, the
// immersive mode and the game server's requests. Online play comes with its own screens; until
// then these calls keep their places and do nothing.
#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;

class MainOnline : public Lifetime {
 public:
  explicit MainOnline(Main& main) : m_(main) {}

  void checkSocialEvents(Event* event = nullptr);
  void checkImmersive();
  void checkAp(Event& event);
  void sendPrivacySQL(Event* event = nullptr);
  void hideFacebook();
  void showSocial(Event* event = nullptr);
  void showUserEmpire(Event* event = nullptr);

 private:
  Main& m_;
};

}  // namespace rf
