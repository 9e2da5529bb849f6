/*
 * Fills in the fixed wording of the yes/no box and centres the question its opener wrote. The room
 * for the question is measured before anything else is done, while the field still has its
 * designed place.
 */
#include "ui/popups/ConfirmBuy.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/FontManager.h"

namespace rf {

ConfirmBuy::ConfirmBuy() : room_(popup::roomOf(popup::field(*this, "infoText"))) {
  auto& header = popup::field(*this, "headerText");
  const std::string sure = LangTool::translateQuick("#are_sure");
  header.setText(FontManager::sentenceCase(sure) + "?");
  popup::label(*this, "lang_yes", "#yes");
  popup::label(*this, "lang_no", "#no");
  on(events::AddedToStage, this, "centre", [this](Event& e) {
    // Ignores the event when it comes from a child, so the text is centred for the box's own
    // arrival.
    if (e.target == this) centreText();
  });
}

void ConfirmBuy::centreText() { popup::centreIn(popup::field(*this, "infoText"), room_); }

void ConfirmBuy::initRestore() { LangTool::translate("#load_empire", popup::field(*this, "headerText")); }

}  // namespace rf
