#include "app/MainOnline.h"

#include "app/Main.h"
#include "engine/services/Immersive.h"

namespace rf {

void MainOnline::checkImmersive() {
  if (m_.services.immersive && m_.services.immersive->supported()) m_.services.immersive->enter();
}

// TODO: online play fills these: polling the game server for social events, the "PRIVACY"
// request, the ally and social screens and the social network box.
void MainOnline::checkSocialEvents(Event*) {}
void MainOnline::checkAp(Event&) {}
void MainOnline::sendPrivacySQL(Event*) {}
void MainOnline::hideFacebook() {}
void MainOnline::showSocial(Event*) {}
void MainOnline::showUserEmpire(Event*) {}

}  // namespace rf
