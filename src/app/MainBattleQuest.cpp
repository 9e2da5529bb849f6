// The daily quest's side of the battle flow: the day's quest drawn at each daily check, its badge
// on the menu bar, the invasion points each level pays, the notice after the battle and the
// quest's dialog.
#include <string>

#include "app/Main.h"
#include "model/DailyQuest.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"
#include "ui/MenuItems/Menu.h"

namespace rf {
namespace {

constexpr std::string_view kSymbol = "questSymbol";

// The dialog's text by the quest's type.
struct QuestText {
  std::string_view type;
  std::string_view key;
};
constexpr QuestText kQuestTexts[] = {
    {"WINS", "#quest_wins"}, {"STRATEGY", "#quest_spells"}, {"DYING", "#quest_dying"}};

menu::DailyQuestGfx* symbolOf(Main& m) {
  return m.menu ? dynamic_cast<menu::DailyQuestGfx*>(m.menu->getChildByName(kSymbol)) : nullptr;
}

}  // namespace

void MainBattle::updateDailyQuest() {
  auto* symbol = symbolOf(m_);
  if (!symbol || !m_.player->dailyQuest) return;
  symbol->setVisible(true);
  symbol->init(m_.player->dailyQuest);
}

void MainBattle::checkDailyQuest() {
  auto quest = m_.player ? m_.player->dailyQuest : nullptr;
  if (!quest) return;
  const bool drawnBefore = !quest->TYPE.empty();
  if (drawnBefore) updateDailyQuest();
  const double today = TimeManager::getTotalDays();
  auto* symbol = symbolOf(m_);
  if (quest->day != today) {
    if (drawnBefore && symbol) symbol->hide(true);
    quest->init(static_cast<std::uint32_t>(today));
    updateDailyQuest();
    // The first quest waits out of sight until the first income window closes.
    if (!drawnBefore && symbol) symbol->setHidden();
    return;
  }
  if (quest->completed && !questPending && symbol) symbol->setHidden();
}

void MainBattle::dailyQuestCompleted(Event&) {
  m_.player->ap += GAMERULES::AP_MAX;
  m_.points.resetApTimer();
  questPending = true;
  m_.save.saveGame();
}

void MainBattle::showQuestCompleted() {
  questPending = false;
  updateDailyQuest();
  if (auto* symbol = symbolOf(m_)) symbol->show();
}

void MainBattle::showDailyQuest(Event*) {
  auto quest = m_.player ? m_.player->dailyQuest : nullptr;
  if (!quest) return;
  for (const auto& text : kQuestTexts) {
    if (text.type != quest->TYPE) continue;
    m_.popups.showFeedbackDialog("#daily_quest", text.key, std::to_string(quest->target),
                                 numberText(GAMERULES::AP_MAX));
    return;
  }
}

}  // namespace rf
