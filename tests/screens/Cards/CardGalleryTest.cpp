// Every kind and state of card view side by side. As a test it proves that each of them can be
// built and drawn; with RUNEFELL_GALLERY_IMAGES (pictures as raw RGBA, see gallery.sh) it draws
// them with the shipped art into RUNEFELL_GALLERY_OUT for a look, and with RUNEFELL_GALLERY_FONTS
// (an assets folder holding fonts/) it sets the texts in the desktop's fonts instead of boxes.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "../GalleryFiles.h"
#include "CardsFixture.h"
#include "engine/render/CpuRenderer.h"
#include "engine/text/Fonts.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"
#include "model/AlbumAchievements.h"
#include "screens/Cards/AlbumScreen.h"
#include "screens/Cards/BoosterGraphics.h"
#include "ui/Bitmaps/AlbumBitmaps.h"
#include "screens/Cards/CardScreen.h"
#include "screens/Cards/ChestBox.h"
#include "screens/Cards/ChestGraphics.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Tiles/Tile.h"
#include "platform/TtfFontBackend.h"
#include "screens/GameScreens/EventReward.h"
#include "screens/GameScreens/RewardBox.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

using gallery::env;
using gallery::readFile;
using gallery::writeShot;

// Reads the raw pictures gallery.sh made: straight RGBA at the art's two pixels a unit.
void loadRawPictures(const std::string& folder, MemoryImages& images, FakeAssetLoader& assets) {
  // Each entry of the index is a path, a width and a height separated by white space, so a path
  // cannot contain a blank.
  std::ifstream index(folder + "/index.txt");
  std::string path;
  int w = 0, h = 0;
  while (index >> path >> w >> h) {
    const std::string bytes = readFile(folder + "/" + path + ".rgba");
    auto image = Image::create(w, h, 2.0);
    PixelImage pixels;
    pixels.width = w;
    pixels.height = h;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Pixels lie row by row, four bytes each. In a picture 10 wide, x 3 and y 2 start at byte
        // (2 * 10 + 3) * 4 = 92. The cast makes the sum run in size_t rather than int.
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data()) + (std::size_t(y) * w + x) * 4;
        image->setStraight(x, y, Rgba{p[0], p[1], p[2], p[3]});
      }
    }
    // Copied back from the image and not from the file, so the loader's copy holds the pixels in
    // the form the image stores them.
    pixels.rgba.assign(image->data(), image->data() + std::size_t(w) * h * 4);
    // These two sheets are also given to the asset loader under "images/", because the bitmap
    // loading in the tests asks for them there; the other pictures are found by path among the
    // images alone.
    if (path == "vikings.png" || path == "album/ALBUM.png") assets.putImage("images/" + path, pixels);
    images.add(path, image);
  }
}

// Lays the cards out on one sheet, nine to a row, and prepares fonts, pictures and texts from the
// environment. With no variable set it keeps what the base fixture provides, so the tests also run
// where the art is not at hand.
struct CardGallery : CardsFixture {
  static constexpr double kCell = 196;
  static constexpr double kRow = 250;
  static constexpr int kColumns = 9;

  std::shared_ptr<Sprite> sheet = std::make_shared<Sprite>();
  // Counts cells used, including those skipped by nextRow; position and sheet height both derive
  // from it.
  int placed = 0;
  // The desktop's fonts, current for as long as the gallery lives.
  TtfFontBackend ttf;
  // Built on the backend declared above it. Members are destroyed in reverse order, so the fonts
  // go before the backend they refer to; keep the two in this order.
  std::unique_ptr<Fonts> realFonts;

  CardGallery() {
    if (const std::string assets = env("RUNEFELL_GALLERY_FONTS"); !assets.empty()) {
      std::string error;
      // Fonts that were asked for but cannot be opened fail the test, instead of quietly falling
      // back to boxes.
      if (!ttf.open(assets, error)) throw std::runtime_error(error);
      realFonts = std::make_unique<Fonts>(ttf);
    }
    if (const std::string folder = env("RUNEFELL_GALLERY_IMAGES"); !folder.empty()) {
      loadRawPictures(folder, images, assets);
      const std::string frames = env("RUNEFELL_GALLERY_FRAMES");
      // The frame data of both sheets must be in place before the bitmaps are loaded, since
      // loading cuts the sheets by it.
      SPRITESHEETS::vikingsSheetData = readFile(frames);
      // The album's frames are looked for beside the vikings' file: "out/vikings.json" leads to
      // "out/album/ALBUM.json".
      SPRITESHEETS::albumSheetData = readFile(frames.substr(0, frames.rfind('/')) + "/album/ALBUM.json");
      LangTool::load(readFile("assets/lang/EN.xml"));
      SheetCollection::loadBitmaps([] {});
      // The fake loader delivers when it is polled, so the loop goes on until nothing more arrives
      // and the sheets are ready before a card is built.
      while (assets.poll() > 0) {
      }
    }
    engine.stage().addChild(sheet);
  }

  // The next place on the sheet, row by row.
  template <class T>
  std::shared_ptr<T> place(std::string_view symbol) {
    // The symbol must name a clip of type T; for another type the cast gives null and the next
    // line has nothing to place.
    auto made = std::dynamic_pointer_cast<T>(engine.clips().make(symbol));
    // The column is the remainder and the row the quotient: with 10 cells used, the next card
    // stands in column 1 of row 1, at x 204 and y 258.
    made->setPosition(8 + (placed % kColumns) * kCell, 8 + (placed / kColumns) * kRow);
    ++placed;
    sheet->addChild(made);
    return made;
  }
  // Skips to the start of the next row. From 13 it moves on to 18; a count that already fills its
  // row, such as 18, stays as it is.
  void nextRow() {
    while (placed % kColumns) ++placed;
  }
  // The order matters: battle values are set up before the view reads the unit, and the state is
  // applied to the finished view, so that it may change the view as well as the unit. The closing
  // refresh brings changes made to the unit alone onto the card.
  std::shared_ptr<CardGraphics> card(std::shared_ptr<UnitCard> u, const std::function<void(CardGraphics&, UnitCard&)>& state = {},
                                     bool battle = false) {
    auto v = place<CardGraphics>("CardGraphics");
    if (battle) u->initBattle();
    v->init(u, nullptr, battle);
    if (state) state(*v, *u);
    v->refreshCard();
    return v;
  }
};

TEST_F(CardGallery, DrawsEveryKindAndState) {
  const char* professions[] = {"Z_DEFAULT", "BERSERKER", "CHIEFTAIN", "SHAMAN", "ROGUE"};
  const char* tribes[] = {"UNIT1", "UNIT2", "UNIT3"};
  // Tiers and tribes, with the professions in turn.
  for (int tier = 1; tier <= 3; ++tier) {
    for (int t = 0; t < 3; ++t) {
      // The index runs on through the list and wraps: tier 1 takes entries 3, 4 and 0, tier 2
      // takes 1, 2 and 3, tier 3 takes 4, 0 and 1. Each profession is thus drawn at least once.
      auto u = unit(tier, tribes[t], professions[(tier * 3 + t) % 5]);
      u->gender = (tier + t) % 2;
      u->xp = 40.0 * tier * (t + 1);
      u->weaponLvl = static_cast<std::uint32_t>((tier + t) % 4);
      u->armorLvl = static_cast<std::uint32_t>(t);
      card(u);
    }
  }
  // Nine cards fill the first row exactly, so this adds no gap now; it keeps the groups apart if
  // their number changes.
  nextRow();
  // The states a card can be in.
  card(unit(2, "UNIT1", "BERSERKER"), [](CardGraphics&, UnitCard& u) {
    u.unitName = "Weak";
    u.deadCount = GAMERULES::UNIT_DEAD_COUNT;
    u.deadTime = TimeManager::getTotalHours();
  });
  card(unit(2, "UNIT2", "SHAMAN"), [this](CardGraphics&, UnitCard& u) {
    u.unitName = "Boosted";
    u.boosterCard = booster("ATK", 1, u.GUID);
  });
  card(unit(1, "UNIT3", "ROGUE"), [](CardGraphics&, UnitCard& u) { u.unitName = "Stunned", u.stunned = 2; }, true);
  card(unit(3, "UNIT1", "CHIEFTAIN"), [](CardGraphics&, UnitCard& u) { u.unitName = "Enraged", u.enraged = 3; }, true);
  card(unit(2, "UNIT2", "CHIEFTAIN"), [](CardGraphics&, UnitCard& u) { u.unitName = "Led", u.chieftainLevel = 1; },
       true);
  card(unit(3, "UNIT3", "SHAMAN"), [](CardGraphics& v, UnitCard& u) {
    u.unitName = "Advantage";
    v.setFaction("good");
  }, true);
  // Built by hand because card() has no way to pass the last argument of init, which makes the
  // unit an opponent.
  auto enemy = place<CardGraphics>("CardGraphics");
  auto e = unit(1, "UNIT2", "BERSERKER");
  e->initBattle();
  // Maximum hit points are read after initBattle, and the half is set before init draws the meter.
  e->currentHP = e->maxHP / 2;
  e->unitName = "Enemy";
  enemy->init(e, nullptr, true, true);
  card(unit(1, "UNIT1"), [](CardGraphics& v, UnitCard& u) {
    u.unitName = "Selected";
    v.setSelected(true);
  });
  card(unit(2, "UNIT3", "ROGUE"), [](CardGraphics& v, UnitCard& u) {
    u.unitName = "Swap";
    v.initSwap(true, "DOWN");
  });
  nextRow();
  // Strategy cards with their titles.
  for (const char* type : {"SWAP", "HEAL", "ENRAGE3", "STUN2", "SHUFFLE", "HEAL_ALL", "ENRAGE_ALL", "STUN_ALL"}) {
    auto s = std::make_shared<StrategyCard>();
    s->init(type);
    auto v = place<CardGraphics>("CardGraphics");
    v->init(s);
    v->initStrategyTitle();
  }
  // Eight strategy cards leave one cell over, so the count goes from 26 to 27.
  nextRow();
  // Boosters drawn whole, chests, the back and the album's two looks.
  for (const char* type : {"ATK", "HP", "ARMORY"}) {
    for (int tier = 0; tier < 3; ++tier) {
      auto b = booster(type, tier, tier == 2 ? "X" : "-1");
      auto v = place<CardGraphics>("CardGraphics");
      v->init(b);
      v->setBoosted(true, b, true);
    }
  }
  // Starts at 0 so that a chest without a tier of its own is drawn too.
  for (int tier = 0; tier <= 3; ++tier) {
    auto chest = std::make_shared<ChestCard>();
    chest->TYPE = "CHEST";
    chest->tier = tier;
    place<CardGraphics>("CardGraphics")->init(chest);
  }
  place<CardGraphics>("CardGraphics");  // the back of a card not yet drawn
  place<CardGraphics>("CardGraphics")->initAlbum(unit(2, "UNIT2", "SHAMAN"), true);
  place<CardGraphics>("CardGraphics")->initAlbum(unit(2, "UNIT2", "SHAMAN"), false);
  // Boost mode on a free slot and on the holder of the chosen booster.
  auto free = card(unit(1, "UNIT1"), [](CardGraphics& v, UnitCard& u) {
    u.unitName = "Free slot";
    v.setBoosted(true);
  });
  auto chosen = booster("HP", 0, "-1");
  free->boostedCard.beginBoost(*chosen);
  // Gives the boost mode's motion time to run before the picture is taken.
  run(400);

  // A designed child or label that code and data disagree on has thrown by now.
  const int rows = (placed + kColumns - 1) / kColumns;
  // The sheet grows with its content. The 44 cells used here round up to 5 rows, which gives 1780
  // by 1266 with the margin of 8 on each side.
  const int w = static_cast<int>(16 + kColumns * kCell), h = static_cast<int>(16 + rows * kRow);
  auto target = Image::create(w, h);
  // An opaque ground, so transparent edges of the art are blended as on a screen.
  target->fill(Rgba{0x3a, 0x2a, 0x1e, 0xff});
  drawInto(*target, *sheet);
  writeShot("cards", *target);
}

// The reward popup in its modes, each over a stage of its own.
TEST_F(CardGallery, DrawsTheRewardPopup) {
  struct Shot {
    const char* name;
    std::function<void(RewardBox&)> fill;
  };
  Player player;
  player.xp = 5000;
  player.unlockedAvatars = {"Avatar_3"};
  // The lambdas hold the player by reference and run in the loop below, while it still exists.
  const Shot shots[] = {
      {"reward-victory",
       [&](RewardBox& b) {
         Reward r(1250, 340, 0, 0, 2, 1,
                  std::vector<std::shared_ptr<Card>>{unit(2, "UNIT2", "BERSERKER"), booster("ATK", 1), unit(1, "UNIT3")});
         r.TILE_BOOSTER = "BOOSTER2";
         b.initReward("#victory", r, &player);
       }},
      {"reward-chest",
       [&](RewardBox& b) {
         Reward r(300, 0, 0, 0, 0, 0, std::vector<std::shared_ptr<Card>>{unit(3, "UNIT1", "CHIEFTAIN"), booster("HP", 2)});
         // The chest is set before the reward is filled in, while the box is still empty.
         b.setChest(r);
         b.initReward("#chest", r, &player);
       }},
      {"reward-level", [&](RewardBox& b) { b.initLevelUp(5, 3, 2, true, &player); }},
      {"reward-victory-one", [&](RewardBox& b) {
         b.initReward("#victory", Reward(80, 0, 0, 0, 0, 0, std::vector<std::shared_ptr<Card>>{unit(1, "UNIT1")}),
                      &player);
       }},
      {"reward-victory-five",
       [&](RewardBox& b) {
         std::vector<std::shared_ptr<Card>> cards;
         for (const char* tribe : {"UNIT1", "UNIT2", "UNIT3", "UNIT1", "UNIT2"}) cards.push_back(unit(2, tribe, "ROGUE"));
         b.initReward("#victory", Reward(420, 95, 0, 0, 0, 0, cards), &player, false, nullptr, true);
       }},
      {"reward-exchange", [&](RewardBox& b) { b.initExchange(unit(3, "UNIT2", "SHAMAN"), &player); }},
      {"reward-achievement", [&](RewardBox& b) { b.initAchievement(25, true, &player); }},
      {"reward-server", [&](RewardBox& b) { b.initFacebook(Reward(500, 0, 0, 40), 1); }},
  };
  for (const auto& shot : shots) {
    // A new popup for each shot, so nothing from one mode can remain in the next.
    auto b = std::dynamic_pointer_cast<RewardBox>(engine.clips().make("RewardBox"));
    sheet->addChild(b);
    shot.fill(*b);
    // Time for the popup to open; drawn at once it would be caught at the start of its motion.
    run(600);
    auto target = Image::create(1280, 720);
    target->fill(Rgba{0x2b, 0x6a, 0x7c, 0xff});
    drawInto(*target, *b);
    writeShot(shot.name, *target);
    // Taken off the stage again, so the clock of the next shot does not run an old popup along
    // with the new one.
    sheet->removeChild(b.get());
  }
}

// The income reveal while the reels spin and once the cards show.
TEST_F(CardGallery, DrawsTheIncomeReveal) {
  auto reward = std::make_shared<Reward>(1840, 260);
  reward->CARDS = {unit(2, "UNIT1", "SHAMAN"), booster("ARMORY", 1), unit(1, "UNIT3")};
  auto r = std::dynamic_pointer_cast<EventReward>(engine.clips().make("EventReward"));
  sheet->addChild(r);
  r->initReward(reward, nullptr, {std::make_shared<Tile>()});
  // The waits add up: the first picture is taken at 2100 ms, the second 3000 ms later, at 5100 ms.
  for (auto [when, name] : {std::pair{2100.0, "income-spinning"}, std::pair{3000.0, "income-shown"}}) {
    run(when);
    auto target = Image::create(1280, 720);
    target->fill(Rgba{0x2b, 0x6a, 0x7c, 0xff});
    drawInto(*target, *r);
    writeShot(name, *target);
  }
}

// The card collection with a full deck, spares, boosters and chests, and the chest box over it.
TEST_F(CardGallery, DrawsTheCollection) {
  Player player;
  player.cards = std::make_shared<CardCollection>();
  const char* professions[] = {"Z_DEFAULT", "BERSERKER", "CHIEFTAIN", "SHAMAN", "ROGUE"};
  for (int i = 0; i < 40; ++i) {
    // Tier changes with each card, tribe after three cards, profession in a cycle of five. Card 4,
    // for example, is tier 2, UNIT2 and a rogue. The different cycle lengths give a mixed
    // collection without any random draw.
    auto u = unit(1 + i % 3, "UNIT" + std::to_string(1 + (i / 3) % 3), professions[i % 5]);
    u->gender = i % 2;
    u->age = i;
    player.cards->unitCards.push_back(u);
    // The deck refers to cards by GUID while the collection owns them; the first 30 are in both,
    // the last 10 remain as spares.
    if (i < 30) player.cardDeck.push_back(u->GUID);
  }
  // Even numbers make ARMORY and odd ones HP, with tiers 0, 1, 2, 0, 1.
  for (int i = 0; i < 5; ++i) player.cards->boosterCards.push_back(booster(i % 2 ? "HP" : "ARMORY", i % 3));
  for (int i = 0; i < 3; ++i) {
    auto chest = std::make_shared<ChestCard>();
    chest->TYPE = "CHEST";
    chest->tier = i + 1;
    player.cards->chestCards.push_back(chest);
  }
  auto screen = std::dynamic_pointer_cast<CardScreen>(engine.clips().make("CardScreen"));
  sheet->addChild(screen);
  screen->init(player);
  run(100);
  // Draws the whole sheet and not the screen alone, so the second shot shows the chest box lying
  // over the collection.
  auto shoot = [&](const char* name) {
    auto target = Image::create(1280, 720);
    target->fill(Rgba{0, 0, 0, 0xff});
    drawInto(*target, *sheet);
    writeShot(name, *target);
  };
  shoot("collection");
  auto box = std::dynamic_pointer_cast<ChestBox>(engine.clips().make("ChestBox"));
  sheet->addChild(box);
  // The third chest, made above with tier 3.
  box->init(player.cards->chestCards[2]);
  run(600);
  shoot("chest-box");
}

// The album at its first tier: a complete row, a row under way and a row never begun.
TEST_F(CardGallery, DrawsTheAlbum) {
  Player player;
  player.albumAchievements = std::make_shared<AlbumAchievements>();
  // UNIT1 has a count for each of the five professions, UNIT2 for two of them, and UNIT3 has none.
  const std::pair<const char*, std::uint32_t> counts[] = {
      {"TIER1_UNIT1_Z_DEFAULT", 12}, {"TIER1_UNIT1_BERSERKER", 3}, {"TIER1_UNIT1_CHIEFTAIN", 2},
      {"TIER1_UNIT1_SHAMAN", 2},     {"TIER1_UNIT1_ROGUE", 5},     {"TIER1_UNIT2_Z_DEFAULT", 4},
      {"TIER1_UNIT2_SHAMAN", 1}};
  for (const auto& [name, n] : counts) player.albumAchievements->set(name, n);
  // The callback is empty because the polling below does the waiting; the album is built once the
  // loader has nothing left.
  AlbumBitmaps::loadBitmaps([] {});
  while (assets.poll() > 0) {
  }
  auto album = std::dynamic_pointer_cast<AlbumScreen>(engine.clips().make("AlbumScreen"));
  sheet->addChild(album);
  album->init(player);
  run(100);
  auto target = Image::create(1280, 720);
  target->fill(Rgba{0, 0, 0, 0xff});
  drawInto(*target, *sheet);
  writeShot("album", *target);
  // The row counts as complete as often as its scarcest card allows: of 12, 3, 2, 2 and 5 the
  // smallest is 2.
  EXPECT_EQ(album->row("UNIT1").ALL, 2u);
}

}  // namespace
}  // namespace rf
