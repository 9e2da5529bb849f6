/*
 * Runs the social screen as a small state machine around isRefreshing and one loaded flag per
 * page. A search, a reload or reaching the end of a list clears flags, calls refreshStart to lock
 * the inputs, and dispatches an event; the reply comes back through initItems, addProfiles or
 * addFriends, which store the rows and unlock through refreshEnd. PageButtonsSocial owns the
 * selected tab, and updatePage copies it to currentPage and redraws title, message and list
 * visibility from it.
 */
#include "screens/Social/SocialScreen.h"

#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/time/Tweens.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/LoadingBoxSmall.h"
#include "ui/popups/PopupKit.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

constexpr double kDimmed = 0.5;
// A tab's label: ink on the parchment of the open tab, parchment outlined in ink on the wood of
// the others.
constexpr Rgb kInk = 0x1D1410;
constexpr Rgb kParchment = 0xECDCB4;
constexpr double kLabelOutline = 2;

// Language keys for the title and the empty message of each page, looked up by page name.
struct PageText {
  std::string_view page;
  std::string_view title;
  std::string_view empty;
};
constexpr PageText kPageTexts[] = {{"PROFILES", "#empires", "#social_message1"},
                                   {"FRIENDS", "#allies", "#social_message2"},
                                   {"REQUESTS", "#social_requests", "#social_message3"},
                                   {"RAIDS", "#social_raids", "#social_message4"}};

}  // namespace

// ---- RButton.

void RButton::setPage(std::string_view page) {
  // Has to run before the other methods, which all reach their icon through page_. The button
  // holds an icon for each page and shows just the one that matches.
  page_ = std::string(page);
  for (auto p : PageButtonsSocial::kPages) {
    auto& icon = child<MovieClip>(p);
    icon.setVisible(p == page);
    icon.child("newContent").setVisible(false);
  }
  for (const auto& t : kPageTexts) {
    if (t.page == page) LangTool::translate(t.title, pageIcon().child<TextField>("label"));
  }
}

MovieClip& RButton::pageIcon() { return child<MovieClip>(page_); }

// Opening a tab also takes down its new mark and brings the normal icon back.
void RButton::setActive() {
  pageIcon().child("icon").setVisible(true);
  pageIcon().child("newContent").setVisible(false);
  child("tab").setVisible(true);
  auto& label = pageIcon().child<TextField>("label");
  label.setTextColor(kInk);
  label.setOutline(kInk, 0);
}

// Leaves the new mark as it is; only setPage and setActive remove it.
void RButton::setInactive() {
  pageIcon().child("icon").setVisible(true);
  child("tab").setVisible(false);
  auto& label = pageIcon().child<TextField>("label");
  label.setTextColor(kParchment);
  label.setOutline(kInk, kLabelOutline);
}

void RButton::enable() { pageIcon().setAlpha(1); }
// Changes the look only. A dimmed tab can still be pressed.
void RButton::disable() { pageIcon().setAlpha(kDimmed); }

void RButton::setNew() {
  pageIcon().child("icon").setVisible(false);
  pageIcon().child("newContent").setVisible(true);
}

// The cast is needed because pageIcon is not const; nothing is changed through it.
bool RButton::isNew() const {
  return const_cast<RButton*>(this)->pageIcon().child("newContent").visible();
}

// ---- PageButtonsSocial.

PageButtonsSocial::PageButtonsSocial() {
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    auto& b = button(i);
    b.ID = static_cast<double>(i);
    b.setPage(kPages[i]);
    b.setMouseChildren(false);
    b.on(events::MouseDown, this, "tab" + numberText(static_cast<double>(i)), [this, i](Event&) {
      dispatch("SOUND_TAP", true);
      // The selection has to change before the event, since SocialScreen::updatePage reads
      // selectedPage when it hears it.
      select(i);
      dispatch(kUpdatePage, true);
    });
  }
}

RButton& PageButtonsSocial::button(std::size_t index) {
  return child<RButton>("btn" + numberText(static_cast<double>(index)));
}

void PageButtonsSocial::init() { setDefault(); }

void PageButtonsSocial::setDefault() {
  for (std::size_t i = 0; i < kPages.size(); ++i) button(i).setInactive();
  button(0).setActive();
  selectedPage = std::string(kPages[0]);
}

// Sends no event, so code that selects a tab itself has to call updatePage afterwards, as search
// and onTextChanged do.
void PageButtonsSocial::select(std::size_t index) {
  for (std::size_t i = 0; i < kPages.size(); ++i) button(i).setInactive();
  button(index).setActive();
  selectedPage = std::string(kPages[index]);
}

void PageButtonsSocial::setNewPage(std::string_view page) {
  for (std::size_t i = 0; i < kPages.size(); ++i) {
    if (kPages[i] == page) button(i).setNew();
  }
}

// ---- FBHint.

FBHint::FBHint() {
  on(events::MouseDown, this, "hide", [this](Event&) { hide(); });
}

// Without a running tween system the hint vanishes at once. Otherwise it is hidden only when the
// fade completes, as hiding it earlier would cut the fade off.
void FBHint::hide() {
  auto* tweens = Tweens::current();
  if (!tweens) {
    setVisible(false);
    return;
  }
  tweens->to(*this, kFadeS, {.alpha = 0, .owner = this, .onComplete = [this] { setVisible(false); }});
}

// ---- SocialScreen.

SocialScreen::SocialScreen()
    : pageGroup(child<PageButtonsSocial>("pageGroup")),
      loadingBox_(child<LoadingBoxSmall>("loadingBox")),
      field_(child<TextField>("searchTextField")) {
  child("raidHelpBtn").setVisible(false);
  pageGroup.init();
  auto& placeholder = child<TextField>("searchText");
  placeholder.setMouseEnabled(false);
  LangTool::translate("#search", placeholder);
  field_.setText("");
  setSearchEnabled(false);
  for (auto page : PageButtonsSocial::kPages) {
    auto& l = list(page);
    l.init(kRowsPerScreen, 1, 0, 0, kListHeight);
    l.setVisible(page == currentPage);
  }
  // Only these two lists load more rows at their end; requests and raids have no such handler.
  for (auto page : {"PROFILES", "FRIENDS"}) {
    list(page).scrollArea.on(scrollEvents::Bottom, this, std::string("bottom") + page, [this, page](Event&) { onBottom(page); });
  }
  child<TextField>("helpText").setText("");
  auto& hint = child<FBHint>("fbHint");
  popup::label(hint, "textValue", "#facebook_reward1");
  hint.child<TextField>("rewardText").setText(numberText(GAMERULES::FACEBOOK_REWARD));
  child("facebookBtn").on(events::MouseDown, this, "hint", [this](Event&) { child<FBHint>("fbHint").hide(); });
  field_.on(events::MouseDown, this, "placeholder", [this](Event&) { child("searchText").setVisible(false); });
  field_.on(events::Change, this, "change", [this](Event&) { onTextChanged(); });
  field_.on(events::Enter, this, "enter", [this](Event&) {
    // Enter comes from the field, not from the button, so it has to check for itself that
    // searching is enabled. During a load it is not.
    if (!field_.text().empty() && child("searchBtn").mouseEnabled()) search();
  });
  child("searchBtn").on(events::MouseDown, this, "search", [this](Event&) {
    if (!field_.text().empty()) search();
  });
  pageGroup.on(PageButtonsSocial::kUpdatePage, this, "page", [this](Event&) { updatePage(); });
}

// The title is written again because the allies count needs the player's level.
void SocialScreen::init(Player& p) {
  player = &p;
  writeTitle();
}

// A name that matches no page falls back to index 0, so rows and loaded then refer to the empires
// page.
std::size_t SocialScreen::indexOf(std::string_view page) const {
  for (std::size_t i = 0; i < PageButtonsSocial::kPages.size(); ++i) {
    if (PageButtonsSocial::kPages[i] == page) return i;
  }
  return 0;
}

UserList& SocialScreen::list(std::string_view page) { return child<UserList>("list" + std::string(page)); }
UserList::Rows& SocialScreen::rows(std::string_view page) { return pages_[indexOf(page)].rows; }
bool& SocialScreen::loaded(std::string_view page) { return pages_[indexOf(page)].loaded; }
std::string SocialScreen::searchText() const { return field_.text(); }

void SocialScreen::setSearchEnabled(bool on) {
  auto& btn = child<MovieClip>("searchBtn");
  btn.setMouseEnabled(on);
  btn.setAlpha(on ? 1 : kDimmed);
}

// Locks or frees the lists, the field and the tab bar together. The search button is left out
// because it also depends on the text.
void SocialScreen::setInputs(bool on) {
  for (auto page : PageButtonsSocial::kPages) list(page).setMouseChildren(on);
  field_.setMouseEnabled(on);
  field_.setType(on ? TextFieldType::Input : TextFieldType::Dynamic);
  pageGroup.setAlpha(on ? 1 : kDimmed);
  pageGroup.setMouseChildren(on);
}

void SocialScreen::refreshStart() {
  loadingBox_.beginLoad("#error_connection", "#problem");
  setInputs(false);
  // The field is about to stop being an input during the load, so it also gives up the focus.
  if (Stage* s = stage(); s && s->focus() == &field_) s->setFocus(nullptr);
  setSearchEnabled(false);
  isRefreshing = true;
}

void SocialScreen::refreshEnd() {
  loadingBox_.setVisible(false);
  setInputs(true);
  // Must be cleared before updateSearchButton, which keeps the button off while a refresh is
  // running.
  isRefreshing = false;
  if (currentPage == "PROFILES") updateSearchButton();
}

// The inputs stay locked and isRefreshing stays true after an error, until refreshEnd runs.
void SocialScreen::errorLoading() { loadingBox_.showError(); }

void SocialScreen::updateSearchButton() {
  const bool empty = field_.text().empty();
  // The placeholder shows only over an empty field without focus, so it does not cover a field the
  // player has just entered.
  child("searchText").setVisible(empty && (!stage() || stage()->focus() != &field_));
  setSearchEnabled(!empty && !isRefreshing);
}

// Emptying the field after a search brings the normal lists back. refreshItems resets hasSearched,
// so later changes to an empty field do not start another load.
void SocialScreen::onTextChanged() {
  updateSearchButton();
  if (!field_.text().empty() || !hasSearched) return;
  refreshItems();
  pageGroup.select(0);
  updatePage();
}

// Starts a full reload. All three flags are cleared, so initItems holds the new rows back until
// each of these pages has its reply.
void SocialScreen::refreshItems() {
  field_.setText("");
  hasSearched = false;
  for (auto page : {"PROFILES", "FRIENDS", "REQUESTS"}) loaded(page) = false;
  refreshStart();
  dispatch("REFRESH", true);
}

// Clears only the empires flag: the allies and requests already loaded still count, and one
// initItems call for "PROFILES" can finish the load. refreshStart comes before updatePage so that
// the page is drawn in its loading state, without an empty message.
void SocialScreen::search() {
  loaded("PROFILES") = false;
  refreshStart();
  hasSearched = true;
  pageGroup.select(0);
  updatePage();
  dispatch("SOUND_TAP", true);
  dispatch("SEARCH", true);
}

void SocialScreen::updatePage() {
  child("raidHelpBtn").setVisible(false);
  currentPage = pageGroup.selectedPage;
  if (!isRefreshing) {
    updateSearchButton();
    field_.setMouseEnabled(true);
  } else {
    setSearchEnabled(false);
    field_.setMouseEnabled(false);
  }
  writeTitle();
  writeEmptyMessage();
  for (auto page : PageButtonsSocial::kPages) list(page).setVisible(page == currentPage);
}

void SocialScreen::writeTitle() {
  auto& title = child<TextField>("pageText");
  for (const auto& t : kPageTexts) {
    if (t.page != currentPage) continue;
    std::string text = LangTool::translateQuick(t.title);
    // With 3 allies and a limit of 20 the title ends in " (3/20)". Before init there is no player
    // and the count is left out.
    if (t.page == "FRIENDS" && player) {
      text += " (" + numberText(static_cast<double>(rows("FRIENDS").size())) + "/" +
              numberText(GAMERULES::getFriendsMax(player->getLevel())) + ")";
    }
    title.setText(text);
  }
  child("raidHelpBtn").setVisible(currentPage == "RAIDS");
}

void SocialScreen::writeEmptyMessage() {
  auto& help = child<TextField>("helpText");
  help.setText("");
  child("emptyIcon").setVisible(false);
  // While a load runs, an empty list does not yet mean that there is nothing to show.
  if (isRefreshing || !rows(currentPage).empty()) return;
  for (const auto& t : kPageTexts) {
    if (t.page == currentPage) LangTool::translate(t.empty, help);
  }
  // An empty page shows a faded emblem over its message rather than bare parchment.
  child("emptyIcon").setVisible(!help.text().empty());
}

// Replaces the rows of one page, and redraws only once empires, allies and requests are all in.
// Raids are not waited for: rows that come early are stored and shown with the rest, and rows that
// come last run the whole pass again.
void SocialScreen::initItems(const UserList::Rows& given, std::string_view page) {
  rows(page) = given;
  loaded(page) = true;
  if (!loaded("PROFILES") || !loaded("FRIENDS") || !loaded("REQUESTS")) return;
  // The empires tab is not in this table, so its brightness is not changed here.
  const struct {
    std::size_t tab;
    std::string_view page;
  } kDimmedBy[] = {{1, "FRIENDS"}, {3, "RAIDS"}, {2, "REQUESTS"}};
  for (const auto& d : kDimmedBy) {
    if (rows(d.page).empty()) {
      pageGroup.button(d.tab).disable();
    } else {
      pageGroup.button(d.tab).enable();
    }
  }
  for (auto p : PageButtonsSocial::kPages) list(p).initItems(rows(p));
  // Has to come before writeEmptyMessage, which writes nothing while isRefreshing is set.
  refreshEnd();
  writeTitle();
  writeEmptyMessage();
}

// Appends a further batch, both to the stored rows and to the visible list, so that the two stay
// in step. The argument must not be the page's own stored rows, because a vector cannot insert a
// range of itself.
void SocialScreen::addProfiles(const UserList::Rows& given) {
  refreshEnd();
  auto& kept = rows("PROFILES");
  kept.insert(kept.end(), given.begin(), given.end());
  loaded("PROFILES") = true;
  list("PROFILES").addItems(given);
}

void SocialScreen::addFriends(const UserList::Rows& given) {
  refreshEnd();
  auto& kept = rows("FRIENDS");
  kept.insert(kept.end(), given.begin(), given.end());
  loaded("FRIENDS") = true;
  list("FRIENDS").addItems(given);
}

// The end of a list may be reported again while the reply is under way; refreshStart sets
// isRefreshing, so the repeat is ignored. The page must also be the open one, and its "more rows"
// flag must be set.
void SocialScreen::onBottom(std::string_view page) {
  if (isRefreshing) return;
  if (page == "PROFILES" && currentPage == "PROFILES" && moreRows) {
    loaded("PROFILES") = false;
    refreshStart();
    dispatch("MORE_PROFILES", true);
  } else if (page == "FRIENDS" && currentPage == "FRIENDS" && moreRowsFriends) {
    loaded("FRIENDS") = false;
    refreshStart();
    dispatch("MORE_FRIENDS", true);
  }
}

}  // namespace rf
