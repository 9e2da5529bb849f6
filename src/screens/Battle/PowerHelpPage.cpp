#include "screens/Battle/PowerHelpPage.h"

#include "engine/clips/ClipLibrary.h"
#include "screens/Battle/PowerMeter.h"
#include "ui/popups/GameInfo.h"

namespace rf {
namespace {

constexpr std::string_view kMeterSymbol = "battle_power_meter";
constexpr double kMeterX = -190;
constexpr double kMeterY = -62;

void fillPowerPage(MovieClip& items) {
  auto& holder = items.child<DisplayObjectContainer>("power");
  holder.removeChildren();
  auto meter = ClipLibrary::current()->makeAs<PowerMeter>(kMeterSymbol);
  meter->setPosition(kMeterX, kMeterY);
  meter->setMouseEnabled(false);
  meter->setMouseChildren(false);
  // Full, with its glow but without the pulsing burst of a live battle.
  meter->init(PowerMeter::POWER_TARGET, false);
  holder.addChild(meter);
}

}  // namespace

void installPowerHelpPage() { GameInfo::setPageFiller("POWER", &fillPowerPage); }

}  // namespace rf
