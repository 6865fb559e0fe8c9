/*
 * Fills the storage screen with one card per calendar month and passes a picked bonus level on to
 * its listeners. OnCreate wires the buttons and the card event; OnOpen reads the dates and the
 * progress anew and hands them to the cards. A choice travels from a card through
 * StorageMonthView's process-wide event to this screen's own.
 */
#include "daily/storage/bonus_level_storage_screen.h"

#include "daily/calendar/main_screen.h"
#include "daily/daily_challenge_manager.h"
#include "daily/storage/storage_month_view.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/widgets/push_button.h"
#include "engine/widgets/scroll_view.h"
#include "ui/popups/popup_manager.h"

namespace lookwell {
namespace {

struct StorageEvents {
  Event<BonusLevelData> bonusLevelChoosed;
};

// The length of the month serves as both the range to count in and the total, so February 2024 is
// complete at 29 days, February 2023 at 28.
StorageMonthData ProgressOfMonth(DateTime date) {
  const int days = DateTime::DaysInMonth(date.Year(), date.Month());
  return {date.Year(), date.Month(),
          DailyChallengeManager::GetCompletedLevelForMonth(date.Year(), date.Month(), days), days};
}

}  // namespace

BonusLevelStorageScreenIntent::BonusLevelStorageScreenIntent(bool withTutorial)
    : WithTutorial(withTutorial) {
  Log::Info("WithTutorial: {}", withTutorial ? "True" : "False");
}

Event<BonusLevelData>& BonusLevelStorageScreen::BonusLevelChoosed() {
  return ProcessState<StorageEvents>().bonusLevelChoosed;
}

void BonusLevelStorageScreen::OnCreate() {
  ScreenView::OnCreate();
  // Listening to the shared event, not to single cards, means that cards instantiated later in
  // OnOpen need no wiring here.
  StorageMonthView::BonusLevelChoosed().Subscribe(
      *this, [](BonusLevelData month) { BonusLevelChoosed().Raise(month); });
  buttonHome->Clicked.Subscribe(*this, ButtonHomeOnClick);
  infoButton->Clicked.Subscribe(*this, [this] { OnInfoButtonCLicked(); });
  popupManager->OnBackClick.Subscribe(*this, [this] { PopupManager_OnBackClick(); });
}

void BonusLevelStorageScreen::OnOpen() {
  ScreenView::OnOpen();
  const std::vector<DateTime> dates = Config::GetDatesBetweenCurrentAndStartDates();
  // Cards are kept between openings and added just where they are short: with 3 cards and 5 dates,
  // two more are made.
  while (monthViews.size() < dates.size()) {
    monthViews.emplace_back(monthViewTemplate.Instantiate(*scrollView->content));
  }
  for (std::size_t i = 0; i < monthViews.size(); ++i) {
    // Cards beyond the last date are closed, not destroyed, so a later opening can use them again.
    i < dates.size() ? monthViews[i]->Open(ProgressOfMonth(dates[i])) : monthViews[i]->Close();
  }

  // The months that the player is working on are the last ones.
  scrollView->content->UpdateLayout();
  // Has to follow the layout update, since the bottom depends on the height of the cards just
  // opened.
  scrollView->SetNormalizedPosition(Anchor::kBottom);
}

void BonusLevelStorageScreen::ButtonHomeOnClick() { MainScreen::ButtonHomeOnClick(); }

void BonusLevelStorageScreen::OnInfoButtonCLicked() {
  popupManager->ShowById(PopupManager::ActualPopup::BonusWelcomePopup);
}

void BonusLevelStorageScreen::PopupManager_OnBackClick() { popupManager->CloseAll(); }

}  // namespace lookwell
