/*
 * Fills a help box in two steps: showInfo looks up an illustration and remembers its page, and
 * show writes the title and body. The panel shrinks to its text only while no page is remembered,
 * so a box with a picture needs showInfo before show. Page fillers live in one table shared by all
 * boxes and run when their page is shown.
 */
#include "ui/popups/GameInfo.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/text/TextField.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// Built on first use, so a filler may be installed from another file's static initialiser.
std::map<std::string, GameInfo::PageFiller, std::less<>>& fillers() {
  static std::map<std::string, GameInfo::PageFiller, std::less<>> table;
  return table;
}

}  // namespace

void GameInfo::setPageFiller(std::string_view page, PageFiller fill) { fillers()[std::string(page)] = std::move(fill); }

GameInfo::GameInfo() {
  auto& items = child<MovieClip>("items");
  items.setVisible(false);
  items.stop();
  for (const char* control : {"close", "bg"}) {
    popup::onPress(*this, control, this, "close", [this] {
      dispatch(popup::kCloseWindow, true);
      dispatch(popup::kNullify, true);
    });
  }
  popup::gateInput(*this);
}

TextField& GameInfo::title() { return popup::field(*this, "title"); }
TextField& GameInfo::infoText() { return popup::field(*this, "infoText"); }

void GameInfo::showInfo(std::string_view type) {
  LangTool::initFont(infoText());
  infoText().setMouseEnabled(false);
  if (std::find(std::begin(kIllustrated), std::end(kIllustrated), type) != std::end(kIllustrated)) {
    auto& items = child<MovieClip>("items");
    // A type without its label in the clip leaves page_ empty, so show still fits the panel to the
    // text.
    if (items.hasLabel(type)) {
      items.gotoAndStop(type);
      items.setVisible(true);
      page_ = std::string(type);
      if (const auto fill = fillers().find(page_); fill != fillers().end()) fill->second(items);
    }
  }
  popup::fadeIn(*this, kFadeS);
}

void GameInfo::show(std::string_view header, std::string_view text, std::string_view x, std::string_view y,
                    std::string_view z, bool translate) {
  if (translate) {
    LangTool::translate(header, title(), true, false, true);
    LangTool::translate(text, infoText());
    popup::fillField(infoText(), x, y, z);
  } else {
    title().setText(std::string(header));
    infoText().setText(std::string(text));
    LangTool::initFont(infoText());
  }
  if (page_.empty()) fitToText();
  popup::fadeIn(*this, kOpenFadeS);
}

void GameInfo::fitToText() {
  auto& panel = child("panel");
  auto& text = infoText();
  const double designed = panel.height();
  // The text may use the room the illustration would have taken.
  const double room = designed - kTextTop - kTextBottom;
  // With a panel 500 high at y 100 and a text 90 high: room is 390, 62 + 90 + 48 = 200 is raised
  // to 220, and lift is 140. The panel moves to 240 and the text to 240 + 62 + 10 = 312.
  text.setHeight(room);
  const double used = std::min(room, text.textHeight());
  const double floor = keepFrame_ ? designed : kMinPanelHeight;
  const double height = std::clamp(kTextTop + used + kTextBottom, floor, designed);
  const double lift = (designed - height) / 2;
  panel.setHeight(height);
  panel.setY(panel.y() + lift);
  text.setHeight(used);
  text.setY(panel.y() + kTextTop + (height - kTextTop - kTextBottom - used) / 2);
  auto& shadow = child("shadow");
  const double top = panel.y() - lift;
  // The shadow is scaled about its own origin, so its y makes up for that: with the same numbers
  // the scale is 0.44 and y is 240 - 44 = 196, which brings the old top at 100 to 196 + 44 = 240.
  shadow.setScaleY(height / designed);
  shadow.setY(top + lift - top * height / designed);
  for (const char* name : {"ribbon", "title", "close"}) child(name).setY(child(name).y() + lift);
}

void GameInfo::clearBackdrop() { child("bg").setAlpha(0); }

}  // namespace rf
