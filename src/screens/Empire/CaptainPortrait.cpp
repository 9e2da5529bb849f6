/*
 * Fills a designed portrait clip for one captain by choosing frames and pictures. The constructor
 * binds the named children and sets the fixed texts; init() may be called again for another
 * captain, while showing or hiding the marks and the button is left to the owner.
 */
#include "screens/Empire/CaptainPortrait.h"

#include <string>

#include "core/Numbers.h"
#include "model/rules/GAMERULES.h"
#include "engine/text/TextField.h"
#include "ui/Bitmaps/CaptainBitmaps.h"
#include "ui/Buttons/CostButton.h"
#include "ui/SpriteSheets/SPRITESHEETS.h"
#include "ui/SpriteSheets/SpriteSheetBitmap.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

constexpr std::string_view kSheet = "BOSSES";
// Where the captain's picture sits in the board's frame, whose window starts here.
constexpr double kWindowX = 20;
constexpr double kWindowY = 20;

}  // namespace

CaptainPortrait::CaptainPortrait()
    : bg(child<MovieClip>("bg")),
      tier(child<MovieClip>("tier")),
      blankBg(child("blankBg")),
      checkmark(child("checkmark")),
      selectedBox(child("selectedBox")),
      lockPlate(child("lockPlate")),
      invadeBtn(child<ButtonAP>("invadeBtn")),
      picture_(child<DisplayObjectContainer>("picture")) {
  setMouseChildren(false);
  invadeBtn.init("", toU32(GAMERULES::AP_INVADE_COST));
  LangTool::translate("#locked", child<MovieClip>("lockPlate").child<TextField>("textValue"));
}

void CaptainPortrait::init(std::string_view tribe, std::uint32_t level, double boardID) {
  bg.gotoAndStop(std::string(tribe));
  tier.gotoAndStop(static_cast<int>(level));
  // Emptying the holder first keeps an earlier captain's picture and frame from piling up under
  // the new ones.
  picture_.removeChildren();
  auto sheet = CaptainBitmaps::has(kSheet) ? CaptainBitmaps::getBitmap(kSheet) : nullptr;
  // Tribe "UNIT2" at level 3 gives the sheet key "BOSS_UNIT2_3".
  const std::string key = "BOSS_" + std::string(tribe) + "_" + std::to_string(level);
  auto face = std::make_shared<SpriteSheetBitmap>(sheet.get(), SPRITESHEETS::bossesSheetData, key);
  face->setPosition(kWindowX, kWindowY);
  picture_.addChild(face);
  // The frame is added last so that it lies over the picture; without a frame bitmap the picture
  // stands alone.
  if (auto frame = CaptainBitmaps::getBitmap("BOSS_FRAME" + std::to_string(toS32(boardID)))) picture_.addChild(frame);
}

}  // namespace rf
