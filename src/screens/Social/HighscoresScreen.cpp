/*
 * Two views share the screen: four mining lists and one wanted list, with the tabs switching
 * between them. Which one shows is not stored apart but read from the visibility of miningItems. A
 * load starts with refreshStart, which dims the lists, and finishes in initItems, which restores
 * them and fills in the rows, notes and icons.
 */
#include "screens/Social/HighscoresScreen.h"

#include "engine/text/TextField.h"
#include "engine/time/Tweens.h"
#include "model/NumberText.h"
#include "ui/Tabs/Tabs.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/LoadingBoxSmall.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {
constexpr double kDimmed = 0.5;
}

RankItem::RankItem() { popup::label(*this, "lang_rank", "#my_rank"); }

// Slides the badge from wherever it stands to its parent's origin, or puts it there directly when
// there is no tween engine.
void RankItem::animate() {
  if (auto* tweens = Tweens::current()) {
    tweens->to(*this, kSlideS, {.x = 0, .y = 0, .owner = this});
  } else {
    setX(0);
    setY(0);
  }
}

void WantedList::init(const UserList::Rows& given) {
  while (numChildren() > 0) removeChildAt(0);
  for (std::size_t i = 0; i < given.size(); ++i) {
    const auto& row = given[i];
    const std::size_t columnIndex = i / kLines;
    const double column = static_cast<double>(columnIndex);
    const double line = static_cast<double>(i % kLines);
    row->setX(column * (row->width() - kOverlapX));
    row->setY(line * (row->height() - kOverlapY));
    addChild(row);
  }
}

HighscoresScreen::HighscoresScreen() : tabs(child<Tabs>("tabs")) {
  for (std::size_t i = 0; i < kLists.size(); ++i) list(i).init(kRowsPerScreen, 1, 0, 0, kListHeight);
  tabs.init("MINING", "RAIDING", "MINING");
  // The event is not asked which tab was meant: with only two, each switch turns to the one not
  // showing. The tabs are then set up again to mark it.
  tabs.on("SWITCH", this, "switch", [this](Event&) {
    const bool toMining = !miningShown();
    tabs.init("MINING", "RAIDING", toMining ? "MINING" : "RAIDING");
    showMining(toMining);
  });
  showMining(true);
  auto& mining = child<MovieClip>("miningItems");
  const struct {
    const char* name;
    const char* key;
  } kLabels[] = {{"lang_all", "#time_all"}, {"lang_month", "#time_month"}, {"lang_week", "#time_week"},
                 {"lang_today", "#today"}};
  for (const auto& l : kLabels) popup::label(mining, l.name, l.key);
}

UserList& HighscoresScreen::list(std::size_t i) { return child<UserList>(std::string(kLists[i])); }

bool HighscoresScreen::miningShown() const { return getChildByName("miningItems")->visible(); }

void HighscoresScreen::showMining(bool mining) {
  child("miningItems").setVisible(mining);
  // The lists are children of the screen, not of miningItems, so hiding that clip would leave them
  // on view.
  for (std::size_t i = 0; i < kLists.size(); ++i) list(i).setVisible(mining);
  child("wantedItems").setVisible(!mining);
}

void HighscoresScreen::setRank(std::uint32_t rank) {
  auto& badge = child<MovieClip>("miningItems").child<RankItem>("rankItem");
  badge.child<TextField>("rankText").setText(numberText(rank));
  badge.animate();
}

void HighscoresScreen::errorLoading() { child<LoadingBoxSmall>("loadingBox").showError(); }

void HighscoresScreen::refreshStart() {
  child<LoadingBoxSmall>("loadingBox").beginLoad("#error_connection", "#problem");
  // The old rows stay readable at half strength while new ones load.
  for (std::size_t i = 0; i < kLists.size(); ++i) list(i).setAlpha(kDimmed);
  isRefreshing = true;
}

void HighscoresScreen::refreshEnd() {
  child("loadingBox").setVisible(false);
  for (std::size_t i = 0; i < kLists.size(); ++i) list(i).setAlpha(1);
  isRefreshing = false;
}

void HighscoresScreen::initItems(const std::array<UserList::Rows, 4>& lists, const UserList::Rows& wanted) {
  // Keeps its own copy of all four lists, independent of the caller's array.
  rows = lists;
  auto& wantedItems = child<MovieClip>("wantedItems");
  wantedItems.child<WantedList>("wantedList").init(wanted);
  auto& empty = wantedItems.child<TextField>("emptyText");
  if (wanted.empty()) {
    LangTool::translate("#wanted_empty", empty);
  } else {
    empty.setText("");
  }
  refreshEnd();
  auto& miningItems = child<MovieClip>("miningItems");
  // One index ties together a list, its rows, its note and its icon, so kLists, kEmptyNotes and
  // kEmptyIcons must keep the same order as the array passed in.
  for (std::size_t i = 0; i < kLists.size(); ++i) {
    list(i).initItems(lists[i]);
    // An empty column says so rather than leaving bare parchment.
    auto& note = miningItems.child<TextField>(std::string(kEmptyNotes[i]));
    miningItems.child(std::string(kEmptyIcons[i])).setVisible(lists[i].empty());
    if (lists[i].empty()) {
      LangTool::translate("#highscores_empty", note);
    } else {
      // Clears the note that an earlier, empty load may have left over the rows.
      note.setText("");
    }
  }
}

}  // namespace rf
