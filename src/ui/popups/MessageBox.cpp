/*
 * Shows either a version notice with its store button or a server message in the same box, and
 * each call hides the other's text. init only stores the link. The button reads it at press time,
 * so init may come before or after initVersion.
 */
#include "ui/popups/MessageBox.h"

#include "engine/services/WebPage.h"
#include "engine/text/TextField.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"
#include "ui/util/TextCase.h"

namespace rf {

MessageBox::MessageBox() {
  auto& update = child<DisplayObjectContainer>("updateBtn");
  // A press on the label then counts as one on the button.
  update.setMouseChildren(false);
  LangTool::translate("#update", popup::field(update, "textValue"));
}

void MessageBox::init(bool isAndroid) { storeLink = isAndroid ? androidStoreUrl : iosStoreUrl; }

void MessageBox::initVersion(int type) {
  auto& update = child<DisplayObjectContainer>("updateBtn");
  update.setVisible(true);
  child("messageText").setVisible(false);
  auto& close = child("closeBtn");
  auto& bg = child("bg");
  auto& text = popup::field(*this, "updateText");
  // Type 1 alone leaves a way out; for the others the backdrop is shut together with its children,
  // which could otherwise still take presses.
  close.setVisible(type == 1);
  bg.setMouseEnabled(type == 1);
  if (auto* c = bg.asContainer()) c->setMouseChildren(type == 1);
  if (type == 1) LangTool::translate("#new_update", text);
  if (type == 2) LangTool::translate("#new_important_update", text);
  if (type == 3) {
    update.setVisible(false);
    text.setText(std::string(kTestflightText));
  }
  LangTool::translate("#new_version", popup::field(*this, "largeHeader"));
  text.setVisible(true);
  update.on(events::MouseDown, this, "update", [this](Event&) {
    if (web && !storeLink.empty()) web->open(storeLink);
  });
}

void MessageBox::initMessage(std::string_view message) {
  LangTool::translate("#new_message", popup::field(*this, "largeHeader"));
  auto& text = popup::field(*this, "messageText");
  text.setText(text::upper(message));
  text.setVisible(true);
  child("updateBtn").setVisible(false);
  child("updateText").setVisible(false);
}

}  // namespace rf
