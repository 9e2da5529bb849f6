/*
 * Keeps one account code with a signed-in mark in a small file and runs the sheets that change
 * them. signIn() opens a sheet whose buttons lead to makeAccount(), useCode() or cancel(); asking_
 * is set meanwhile, and without it those three do nothing. Every sign-in ends in finish(), which
 * clears asking_, closes the sheet and queues the event that poll() later sends.
 */
#include "platform/DesktopSocialNetwork.h"

#include <fstream>
#include <random>

#include <sys/stat.h>

#include "engine/Engine.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"

namespace rf {
namespace {

// Letters and digits that cannot be misread for one another (no I, L, O or U).
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr char kSeparator = '-';
constexpr const char* kNoLinkText = "There is no link to the game to send yet.";
constexpr const char* kSignedIn = "signed-in";
constexpr const char* kSignedOut = "signed-out";

std::shared_ptr<DisplayObject> openSheet(const char* symbol, const char* name) {
  auto* engine = Engine::current();
  auto* clips = ClipLibrary::current();
  // Null when there is no engine, no clip library or no such symbol, so callers must check before
  // they use the sheet.
  if (!engine || !clips || !clips->hasSymbol(symbol)) return nullptr;
  auto sheet = clips->make(symbol);
  sheet->setName(name);
  engine->stage().addChild(sheet);
  return sheet;
}

}  // namespace

std::string DesktopSocialNetwork::newCode() {
  std::random_device device;
  // Both bounds are included, hence the minus one. Each of the 32 characters carries 5 bits, and
  // 20 picks with four separators make a code 24 characters long.
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  std::string code;
  for (std::size_t g = 0; g < kCodeGroups; ++g) {
    if (g > 0) code += kSeparator;
    for (std::size_t i = 0; i < kGroupLength; ++i) code += kAlphabet[pick(device)];
  }
  return code;
}

// Dashes and spaces are dropped wherever they stand and small letters raised, so "abcd efgh 1234
// 5678 9xyz" becomes "ABCD-EFGH-1234-5678-9XYZ". One character outside the alphabet, or a length
// other than 20, refuses the whole text.
std::string DesktopSocialNetwork::canonicalCode(const std::string& typed) {
  std::string bare;
  for (char c : typed) {
    if (c == kSeparator || c == ' ') continue;
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (kAlphabet.find(upper) == std::string_view::npos) return {};
    bare += upper;
  }
  if (bare.size() != kCodeGroups * kGroupLength) return {};
  std::string code;
  for (std::size_t i = 0; i < bare.size(); ++i) {
    // Puts a separator before characters 4, 8, 12 and 16, counted from 0, and none at the start.
    if (i > 0 && i % kGroupLength == 0) code += kSeparator;
    code += bare[i];
  }
  return code;
}

void DesktopSocialNetwork::setFolder(const std::filesystem::path& folder) {
  file_ = folder / kFile;
  load();
}

void DesktopSocialNetwork::load() {
  code_.clear();
  signedIn_ = false;
  std::ifstream in(file_);
  std::string code;
  std::string state;
  std::getline(in, code);
  std::getline(in, state);
  // A missing file reads as empty lines and a damaged code comes back empty; either way there is
  // no account and nobody is signed in.
  code_ = canonicalCode(code);
  signedIn_ = !code_.empty() && state == kSignedIn;
}

void DesktopSocialNetwork::store() const {
  // Before setFolder() there is no path, and the account lives in memory only.
  if (file_.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // The code is the account's key: the file is the user's alone, and replaced whole.
  const auto part = file_.string() + ".part";
  // The mask makes a new file private from its creation on. It holds for the whole process, so it
  // is put back as soon as the file is closed.
  const mode_t before = ::umask(077);
  {
    std::ofstream out(part, std::ios::trunc);
    out << code_ << '\n' << (signedIn_ ? kSignedIn : kSignedOut) << '\n';
  }
  ::umask(before);
  // A part file left by an earlier run keeps its old mode when truncated, which the mask does not
  // change; this sets it.
  std::filesystem::permissions(part, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
  // The part file lies in the same folder, so the rename swaps it in as one step, and a reader
  // finds either the old content or the new.
  std::filesystem::rename(part, file_, ec);
}

bool DesktopSocialNetwork::start(const std::string&) {
  // Like a phone's service, a session left signed in is restored by itself.
  if (signedIn_) queue_.push_back({SocialEventKind::SignedIn, {}});
  return true;
}

void DesktopSocialNetwork::signIn(const std::vector<std::string>&) {
  if (asking_) return;  // the open sheet ends the sign-in already running
  // Already signed in: the same event is sent, without a sheet.
  if (signedIn_) {
    finish(SocialEventKind::SignedIn);
    return;
  }
  asking_ = true;
  pendingCode_.clear();
  // With no engine at all the sign-in stays open without a sheet, and can be ended by calling
  // useCode() or cancel() directly.
  openSignInSheet();
  // Without its sheet the sign-in could never end.
  if (!sheet_ && Engine::current()) finish(SocialEventKind::SignInError, "no sign-in sheet");
}

void DesktopSocialNetwork::openSignInSheet() {
  sheet_ = openSheet(kSignInSheet, "socialSignIn");
  if (!sheet_) return;
  auto* box = sheet_->asContainer();
  // Filled with the last account's code, which signing out does not erase, so returning to it
  // needs no typing.
  box->child<TextField>("codeField").setText(code_);
  box->child("made").setVisible(false);
  box->child("newBtn").on(events::MouseDown, this, "new", [this](Event&) { makeAccount(); });
  box->child("codeBtn").on(events::MouseDown, this, "code", [this](Event&) {
    if (sheet_) useCode(sheet_->asContainer()->child<TextField>("codeField").text());
  });
  box->child("cancelBtn").on(events::MouseDown, this, "cancel", [this](Event&) { cancel(); });
  box->child("made").asContainer()->child("doneBtn").on(events::MouseDown, this, "done",
                                                        [this](Event&) { useCode(pendingCode_); });
}

void DesktopSocialNetwork::makeAccount() {
  if (!asking_) return;
  // The new code stays pending until the done button passes it to useCode(); cancelling before
  // that leaves code_ and the file as they were.
  pendingCode_ = newCode();
  showCode();
}

void DesktopSocialNetwork::showCode() {
  if (!sheet_) return;
  auto* box = sheet_->asContainer();
  for (const char* name : {"choose", "codeField", "codeBg", "newBtn", "codeBtn"}) box->child(name).setVisible(false);
  auto& made = box->child("made");
  made.setVisible(true);
  made.asContainer()->child<TextField>("newCode").setText(pendingCode_);
}

void DesktopSocialNetwork::useCode(const std::string& typed) {
  if (!asking_) return;
  // typed may be pendingCode_ itself, which finish() clears, so only this copy is used from here
  // on.
  const std::string code = canonicalCode(typed);
  if (code.empty()) {
    // A wrong code ends the sign-in and closes the sheet; another try needs a new signIn().
    finish(SocialEventKind::SignInError, "not an account code");
    return;
  }
  code_ = code;
  signedIn_ = true;
  store();
  finish(SocialEventKind::SignedIn);
}

void DesktopSocialNetwork::cancel() {
  if (!asking_) return;
  finish(SocialEventKind::SignInCancelled);
}

void DesktopSocialNetwork::finish(SocialEventKind kind, const std::string& message) {
  asking_ = false;
  pendingCode_.clear();
  closeSheet(sheet_);
  queue_.push_back({kind, message});
}

void DesktopSocialNetwork::signOut() {
  if (!signedIn_) return;
  // Only the mark changes: code_ stays, in memory and in the file, for the next sign-in.
  signedIn_ = false;
  store();
  queue_.push_back({SocialEventKind::SignedOut, {}});
}

void DesktopSocialNetwork::showInvite(const std::string& link) {
  if (!signedIn_) return;
  // A second call replaces the open invite instead of stacking another on top of it.
  closeSheet(invite_);
  invite_ = openSheet(kInviteSheet, "socialInvite");
  if (!invite_) return;
  auto* box = invite_->asContainer();
  box->child<TextField>("linkText").setText(link);
  if (link.empty()) {
    // A build without a store listing has no link to hand out.
    // The note takes the link's place in the middle of the sheet.
    auto& note = box->child<TextField>("noteText");
    auto& slot = box->child("linkBg");
    note.setText(kNoLinkText);
    // Centres the note on the hidden link box, measured once its text is set: a box at y 100 and
    // 60 high with a note 20 high puts the note at 120.
    note.setY(slot.y() + (slot.height() - note.height()) / 2);
    slot.setVisible(false);
  }
  box->child("closeBtn").on(events::MouseDown, this, "closeInvite", [this](Event&) { closeInvite(); });
}

void DesktopSocialNetwork::closeInvite() { closeSheet(invite_); }

// Takes the member by reference so as to empty it too; a sheet already closed is left alone.
void DesktopSocialNetwork::closeSheet(std::shared_ptr<DisplayObject>& sheet) {
  if (sheet && sheet->parent()) sheet->parent()->removeChild(sheet.get());
  sheet = nullptr;
}

void DesktopSocialNetwork::poll() {
  while (!queue_.empty()) {
    // Moved out and popped before the call, so the handler may queue more; what it adds goes out
    // in this same poll, since the loop runs until the queue is empty.
    SocialEvent next = std::move(queue_.front());
    queue_.pop_front();
    if (onEvent) onEvent(next);
  }
}

}  // namespace rf
