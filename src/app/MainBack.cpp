#include "app/MainBack.h"

#include <functional>

#include "app/Main.h"

namespace rf {
namespace {

struct Closer {
  std::string_view name;
  std::function<void(Main&)> hide;
};

// The screens whose hide function is here; the card lists, boxes and the card screen close
// through the cards' share first.
const Closer kClosers[] = {
    // A retake's panel shows again when its purchase is put away.
    {"confirmBuy", [](Main& m) { m.purchases.cancelBuy(); }},
    // The board's panels close with the board's zoom back.
    {"invadeScreen", [](Main& m) { m.tiles.hideInvadeScreen(); }},
    {"retakeScreen", [](Main& m) { m.retake.hideRetakeScreen(); }},
    {"masteryScreen", [](Main& m) { m.masteries.hideMasteryScreen(); }},
    {"upgradeScreen", [](Main& m) { m.upgrades.hideStoreUpgrades(); }},
    {"captainScreen", [](Main& m) { m.captains.hideCaptains(); }},
    {"empireScreen", [](Main& m) { m.empire.hideEmpire(); }},
    {"highscoresScreen", [](Main& m) { m.highscores.hideHighscores(); }},
    {"albumScreen", [](Main& m) { m.album.hideAlbum(); }},
};

}  // namespace

void MainBack::closeByName(std::string_view name) {
  for (const auto& closer : kClosers) {
    if (closer.name != name) continue;
    closer.hide(m_);
    return;
  }
  m_.stack.close(name);
}

void MainBack::navigateBackFromUser() {
  if (m_.isShown("board")) {
    m_.online.showUserEmpire();
    return;
  }
  if (m_.isShown("empireScreen")) m_.empire.hideEmpireMouse();
}

}  // namespace rf
