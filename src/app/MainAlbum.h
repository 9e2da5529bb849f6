#pragma once
// The card album, the document class's share: counting new vikings into the album's slots per
// tier, tribe and profession, paying crystals for each target a slot reaches, unlocking an avatar
// at every second target, and the help and dialogs of the album screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class Card;
class AlbumScreen;

class MainAlbum : public Lifetime {
 public:
  static constexpr std::uint32_t kTiers = 3;

  explicit MainAlbum(Main& main) : m_(main) {}

  // Counts the vikings among `cards` into the album. With `hidden` the achievement box is made
  // invisible, for a window that shows it once it closes itself.
  void checkAlbum(const std::vector<std::shared_ptr<Card>>& cards, bool hidden = false);
  void showAlbum(Event* event = nullptr);
  void albumScreenReady();
  void hideAlbum(Event* event = nullptr);
  void helpAlbum(Event* event = nullptr);
  // A profession slot pressed: what it still needs, or that it never counted a card.
  void albumSelected(bool everCounted, std::uint32_t collected, std::uint32_t target);
  // A complete-set slot pressed.
  void albumSelectedAll(std::uint32_t count, std::uint32_t target);

 std::shared_ptr<AlbumScreen> albumScreen;

 private:
  Main& m_;
  bool loading_ = false;
};

}  // namespace rf
