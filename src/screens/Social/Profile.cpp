/*
 * Fills and runs the profile panel from a Player record. The constructors wire the presses once,
 * and Profile::init later hands the player's data to the name field, the avatar picker and the
 * raid panel, so the handlers allow for a player that is still null. The save button also serves
 * as the "text changed" state: a change shows and enables it, and save does nothing while it is
 * disabled. A saved name goes into the panel's own playerName and is announced by events; it is
 * not written to the Player here.
 */
#include "screens/Social/Profile.h"

#include <algorithm>

#include "core/Numbers.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "model/BadWords.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Social/AvatarFit.h"
#include "screens/Social/TrophyPanels.h"
#include "ui/Buttons/ButtonClose.h"
#include "screens/Social/WantedIcons.h"
#include "ui/MenuItems/AvatarIcon.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

constexpr double kPercent = 100;

// 16-bit units of one UTF-8 character starting with this byte.
std::size_t unitsOf(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }
// The argument has to be the first byte of a character. 0xC3 gives two bytes and one unit, 0xF0
// gives four bytes and two units, since such a character takes a surrogate pair in UTF-16.
std::size_t bytesOf(unsigned char lead) { return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

}  // namespace

// Sets every icon up as locked and deaf to the mouse. The press handlers are attached to all of
// them here, but they matter only for the icons that init enables later. An icon beyond the end of
// the names list gets an empty name.
AvatarSelection::AvatarSelection() {
  const auto& names = GAMERULES::ICONS_AVATARS;
  for (std::size_t i = 0; i < kIcons; ++i) {
    auto& icon = child<AvatarIcon>("icon" + numberText(static_cast<double>(i)));
    icon.iconName = i < names.size() ? names[i] : std::string();
    icon.iconID = static_cast<double>(i);
    icon.init(AvatarIcon::kLocked);
    icon.setMouseEnabled(false);
    icon.setMouseChildren(false);
    icon.on(events::MouseDown, this, "pick" + numberText(static_cast<double>(i)), [this, &icon](Event&) {
      // The choice is stored before the event goes out, so a listener can read selectedIcon.
      selectedIcon = icon.iconName;
      dispatch("UPDATE", true);
      setVisible(false);
    });
  }
  setVisible(false);
}

// Opens the icons whose names are in the list. The others are skipped and keep the state they had,
// so this call never locks an icon.
void AvatarSelection::init(const std::vector<std::string>& unlocked) {
  for (std::size_t i = 0; i < kIcons; ++i) {
    auto& icon = child<AvatarIcon>("icon" + numberText(static_cast<double>(i)));
    const bool open = std::find(unlocked.begin(), unlocked.end(), icon.iconName) != unlocked.end();
    if (!open) continue;
    showAvatar(icon, icon.iconName);
    icon.setMouseEnabled(true);
  }
}

void RaidItems::init(Player& player) {
  const std::uint32_t level = player.getWantedLevel();
  child<WantedIcons>("raidItems").init(level, true);
  // Wanted levels count from 1 and the bonus table from 0, so level 0 must not reach the table. A
  // table value of 0.25 shows as 25%.
  const double bonus = level == 0 ? 0 : roundHalfUp(GAMERULES::RAID_BONUS[level - 1] * kPercent);
  child<TextField>("bonusText").setText("XP bonus: " + numberText(bonus) + "%");
  const double points = player.getRaidResults();
  child<TextField>("resultText").setText(points > 0 ? "Points: +" + numberText(points) : std::string("Points: 0"));
  child<TextField>("winCount").setText("Victories: " + numberText(player.raidsWon));
}

Profile::Profile() : nameInput_(child<TextField>("nameInput")) {
  const struct {
    const char* name;
    const char* key;
  } kCaptions[] = {{"lang_profile", "#profile"}, {"lang_name", "#name"},       {"lang_avatar", "#avatar"},
                   {"lang_raids", "#raids"},     {"lang_trophies", "#mining_trophies"}};
  for (const auto& c : kCaptions) popup::label(*this, c.name, c.key);
  popup::label(child<MovieClip>("saveBtn"), "lang_save", "#save");
  setSaveShown(false);
  child("nameBtn").on(events::MouseDown, this, "edit", [this](Event&) { toggleEdit(); });
  child("saveBtn").on(events::MouseDown, this, "save", [this](Event&) { save(); });
  nameInput_.on(events::MouseDown, this, "empty", [this](Event&) { nameInput_.setText(""); });
  // Only after this event can save do its work, by button or by Enter.
  nameInput_.on(events::Change, this, "change", [this](Event&) { setSaveShown(true); });
  nameInput_.on(events::Enter, this, "enter", [this](Event&) { save(); });
  auto& box = child<MovieClip>("selectBox");
  box.setVisible(false);
  child("avatarIcon").on(events::MouseDown, this, "picker", [this](Event&) {
    auto& b = child<MovieClip>("selectBox");
    popup::label(b, "headerText", "#select_avatar");
    b.setVisible(true);
    // The avatar clip starts hidden and hides itself after a pick, so showing the box alone would
    // open it without its icons.
    b.child("avatars").setVisible(true);
  });
  box.child<ButtonClose>("closeBtn").isNested = true;
  box.child("closeBtn").on(events::MouseDown, this, "closePicker", [this](Event&) { child("selectBox").setVisible(false); });
}

void Profile::setSaveShown(bool shown) {
  auto& btn = child<MovieClip>("saveBtn");
  btn.setVisible(shown);
  btn.setMouseEnabled(shown);
}

std::string Profile::nameText() const { return nameInput_.text(); }

// Only the address of the player is kept, and toggleEdit and save read through it later, so the
// record has to stay alive as long as the panel is used.
void Profile::init(Player& p) {
  player = &p;
  playerName = p.playerName;
  playerAvatar = p.playerAvatar;
  nameInput_.setText(p.playerName);
  auto& box = child<MovieClip>("selectBox");
  box.child<AvatarSelection>("avatars").init(p.unlockedAvatars);
  child<RaidItems>("raidItems").init(p);
  showAvatar(child<AvatarIcon>("avatarIcon"), p.playerAvatar);
}

void Profile::initAwards(const std::vector<double>& counts, bool isPublic) {
  child<ProfileAwards>("awards").init(counts, isPublic);
}

// The first press focuses an emptied field; the next one drops what was typed, restores the stored
// name and hides the save button.
void Profile::toggleEdit() {
  Stage* s = stage();
  if (!editMode) {
    if (s) s->setFocus(&nameInput_);
    nameInput_.setText("");
    editMode = true;
    return;
  }
  if (s && s->focus() == &nameInput_) s->setFocus(nullptr);
  nameInput_.setText(player ? player->playerName : playerName);
  setSaveShown(false);
  editMode = false;
}

std::string Profile::cutName(const std::string& name) {
  std::size_t units = 0;
  std::vector<std::size_t> ends;  // the byte end of each character
  for (std::size_t i = 0; i < name.size();) {
    const auto lead = static_cast<unsigned char>(name[i]);
    i += bytesOf(lead);
    units += unitsOf(lead);
    ends.push_back(std::min(i, name.size()));
    // One unit over the limit is enough to know that a cut is needed, so the rest of a long name
    // is not scanned.
    if (units > kNameMax) break;
  }
  if (units <= kNameMax) return name;
  // Keep at most 13 units; a character of two units is kept only whole.
  std::size_t kept = 0;
  // Second pass over the recorded ends. With twelve plain letters, then a two-unit character and
  // one more letter, the total is 15; the cut keeps the twelve letters, because 12 + 2 would pass
  // 13.
  units = 0;
  for (std::size_t i = 0, c = 0; c < ends.size(); ++c) {
    const std::size_t u = unitsOf(static_cast<unsigned char>(name[i]));
    if (units + u > kNameCut) break;
    units += u;
    kept = ends[c];
    i = ends[c];
  }
  return name.substr(0, kept);
}

void Profile::save() {
  // Enter in the name field also lands here, so the button's state stops it from saving when
  // nothing was changed.
  if (!child("saveBtn").mouseEnabled()) return;
  const std::string typed = nameInput_.text();
  // The word check sees the whole typed text, before the cut. An empty name takes the same path as
  // a refused one and brings the old name back.
  if (!typed.empty() && BadWords::isValid(typed)) {
    playerName = cutName(typed);
    nameInput_.setText(playerName);
    if (Stage* s = stage(); s && s->focus() == &nameInput_) s->setFocus(nullptr);
    dispatch("NAME_SAVED");
    dispatch("UPDATE_NAME", true);
  } else {
    nameInput_.setText(player ? player->playerName : playerName);
    dispatch("NAME_INVALID");
  }
  setSaveShown(false);
}

}  // namespace rf
