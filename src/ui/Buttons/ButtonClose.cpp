/*
 * Wires taps to the close event; the flags are read when the callback runs, so isNested can change
 * after construction.
 */
#include "ui/Buttons/ButtonClose.h"

#include "ui/Buttons/ButtonEvents.h"

namespace rf {

ButtonClose::ButtonClose()
    : tap_(*this, [this] {
        if (!isNested) dispatch(buttonEvents::CloseWindow, true);
      }) {
  stop();
}

BackScreen::BackScreen()
    : tap_(*this, [this] {
        if (seenOnStage_) dispatch(buttonEvents::CloseWindow, true);
      }) {
  stop();
  on(events::AddedToStage, this, &BackScreen::onAddedToStage);
}

}  // namespace rf
