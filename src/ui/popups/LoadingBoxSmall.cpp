/*
 * Moves the box between two states that exclude each other, the turning mark and the error with
 * its retry button. beginLoad writes the error texts in advance, so showError has only to swap
 * what is visible. A retry goes back to the turning state and leaves the new request to whoever
 * hears the event.
 */
#include "ui/popups/LoadingBoxSmall.h"

#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/FontManager.h"

namespace rf {

LoadingBoxSmall::LoadingBoxSmall() {
  auto& error = child<DisplayObjectContainer>("errorBox");
  error.setVisible(false);
  popup::onPress(error, "retryBtn", this, "retry", [this] { retry(); });
  on(events::RemovedFromStage, this, "stop", [this](Event& e) {
    if (e.target == this) turning_.stop();
  });
}

void LoadingBoxSmall::beginLoad(std::string_view errorKey, std::string_view) {
  auto& error = child<DisplayObjectContainer>("errorBox");
  error.setVisible(false);
  auto& mark = child("loadingMsg");
  mark.setVisible(true);
  turning_.start(mark);
  LangTool::translate(errorKey, popup::field(error, "errorMsg"));
  auto& header = popup::field(error, "headerText");
  LangTool::translate("#problem", header);
  header.setText(FontManager::toFirstCaps(header.text()));
  setVisible(true);
}

void LoadingBoxSmall::showError() {
  turning_.stop();
  child("loadingMsg").setVisible(false);
  child("errorBox").setVisible(true);
}

void LoadingBoxSmall::retry() {
  auto& mark = child("loadingMsg");
  turning_.start(mark);
  child("errorBox").setVisible(false);
  mark.setVisible(true);
  // Sent last, so a listener that fails at once can call showError and have its error stay.
  dispatch(kRetry, true);
}

}  // namespace rf
