/*
 * Writes the box's three texts once, at construction; the heading takes its own path because it is
 * put in sentence case.
 */
#include "ui/popups/MoreCrystals.h"

#include "engine/text/TextField.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/FontManager.h"

namespace rf {

MoreCrystals::MoreCrystals() {
  popup::field(*this, "headerText").setText(FontManager::sentenceCase(LangTool::translateQuick("#crystals")));
  popup::label(*this, "infoText", "#crystals_more_text");
  popup::label(*this, "lang_shop", "#shop");
}

}  // namespace rf
