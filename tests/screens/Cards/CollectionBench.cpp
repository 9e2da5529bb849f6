// Measures the card collection with 500 vikings: opening it (under 50 ms) and one frame of a
// swipe along the deck strip, with the frame's render list built (under 2 ms of CPU). Run by
// hand: runefell-tests-screens --gtest_also_run_disabled_tests --gtest_filter='CollectionBench.*'
#include <chrono>
#include <iostream>

#include "CardsFixture.h"
#include "model/Player.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardScreen.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

using CollectionBench = CardsFixture;
using Ms = std::chrono::duration<double, std::milli>;

TEST_F(CollectionBench, DISABLED_FiveHundredVikingsOpenAndScroll) {
  Player player;
  player.cards = std::make_shared<CardCollection>();
  const char* professions[] = {"Z_DEFAULT", "BERSERKER", "CHIEFTAIN", "SHAMAN", "ROGUE"};
  for (int i = 0; i < 500; ++i) {
    auto u = unit(1 + i % 3, "UNIT" + std::to_string(1 + (i / 3) % 3), professions[i % 5]);
    u->age = i;
    player.cards->unitCards.push_back(u);
    if (i < 30) player.cardDeck.push_back(u->GUID);
  }
  const auto t0 = std::chrono::steady_clock::now();
  auto screen = std::dynamic_pointer_cast<CardScreen>(engine.clips().make("CardScreen"));
  screen->init(player);
  engine.stage().addChild(screen);
  engine.buildFrame();
  const Ms open = std::chrono::steady_clock::now() - t0;

  // A slow swipe along the spare strip, a frame at a time.
  const int frames = 120;
  engine.input().press(1050, 300);
  double worst = 0, total = 0, build = 0;
  for (int f = 0; f < frames; ++f) {
    const auto s = std::chrono::steady_clock::now();
    engine.input().move(1050 - f * 8, 300);
    run(kFrameMs);
    const auto b = std::chrono::steady_clock::now();
    engine.buildFrame();
    build += Ms(std::chrono::steady_clock::now() - b).count();
    const double ms = Ms(std::chrono::steady_clock::now() - s).count();
    worst = std::max(worst, ms);
    total += ms;
  }
  engine.input().release(1050 - frames * 8, 300);
  EXPECT_LT(screen->unitCardListOther.horizontal.x(), -500) << "the strip scrolled";
  std::cout << "open " << open.count() << " ms; scroll frame mean " << total / frames << " ms, worst " << worst
            << " ms, of it building the frame " << build / frames << " ms\n";
  EXPECT_LT(open.count(), 50);
  EXPECT_LT(total / frames, 2);
}

}  // namespace
}  // namespace rf
