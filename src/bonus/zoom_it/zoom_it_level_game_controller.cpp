/*
 * Plays a ZoomIt picture and keeps its progress in the save as one record per month, found by the
 * year and month of the selected bonus level. Building the items reads that record to restore
 * earlier finds, and saving rewrites its flags as a whole. A flag belongs to its item by position
 * alone, so the items must come in the same order on every visit.
 */
#include "bonus/zoom_it/zoom_it_level_game_controller.h"

#include <algorithm>

#include "analytics/analytics_events.h"
#include "bonus/zoom_it/zoom_it_level_manager.h"
#include "content/level/level_data.h"
#include "data/save/data_controller.h"
#include "engine/widgets/text.h"
#include "play/items/hidden_item_controller.h"
#include "play/items/hidden_list_controller.h"

namespace lookwell {
namespace {

constexpr PlayRules kRules{.missPenaltySeconds = 0,
                           .hintZoomsOutFirst = false,
                           .hintLocksScroll = false,
                           .spotlightSize = 0.6f};

Month SelectedMonth() {
  const BonusLevelData& level = ZoomItLevelManager::SelectedBonusLevel();
  return {level.Year, level.Month};
}

// An absent list is created empty here, so even a lookup leaves one in the save data.
std::vector<ZoomItLevelData>& SavedMonths() {
  auto& months = DataController::Data().SavedZoomItLevels();
  return months ? *months : months.emplace();
}

// The pointer leads into the vector of saved months and holds only until a month is added.
ZoomItLevelData* FindSavedMonth() {
  const auto found =
      std::ranges::find(SavedMonths(), SelectedMonth(), &ZoomItLevelData::zoomItData);
  return found == SavedMonths().end() ? nullptr : &*found;
}

// A record without any flags stands for a finished picture.
bool WasFound(const ZoomItLevelData& saved, std::size_t index) {
  const std::vector<bool>& flags = saved.foundedItems;
  // An index past the end counts as unfound: with the flags {true, false}, item 0 is found, items
  // 1 and 2 are not.
  return flags.empty() || (index < flags.size() && flags[index]);
}

}  // namespace

ZoomItLevelGameController::ZoomItLevelGameController() : WholePictureController(kRules) {}

void ZoomItLevelGameController::BuildItems(const LevelData& level) {
  const ZoomItLevelData* saved = FindSavedMonth();
  // A replay ignores the old record but does not erase it; the first save overwrites it.
  const bool resumes = saved && !ZoomItLevelManager::IsReplay();
  for (std::size_t index = 0; const HiddenItem& item : level.Items()) {
    HiddenItemController& created = CreateItem(item);
    if (resumes && WasFound(*saved, index++)) {
      created.SetFound();
      created.PlayImageFadeAnimation();
    } else {
      listView->AddItem(item);
    }
  }
}

void ZoomItLevelGameController::AfterBuilding() { AnalyticsEvents::NewBonusLevelPlay(); }

void ZoomItLevelGameController::SaveProgress() const {
  ZoomItLevelData* saved = FindSavedMonth();
  if (!saved) saved = &SavedMonths().emplace_back(ZoomItLevelData{.zoomItData = SelectedMonth()});
  saved->foundedItems.clear();
  for (const auto& item : ItemControllers()) saved->foundedItems.push_back(item->IsFound());
  DataController::SaveData(true);
}

void ZoomItLevelGameController::RequestHint() {
  PayForHint(EventParameters{{"SceneName", std::string("ZoomIt")},
                             {"Found", FoundAmount()},
                             {"Level", dayText->GetText()},
                             {"Name", std::string("zoomIt")}});
}

void ZoomItLevelGameController::Skip() {
  // Saving reads the flags from the items, so they must be marked first.
  MarkAllFound();
  SaveProgress();
  OnSkip().Raise();
  Celebrate();
}

void ZoomItLevelGameController::Win() {
  Celebrate();
  RaiseAllFound();
}

void ZoomItLevelGameController::Celebrate() {
  PlayWinEffect();
  AnalyticsEvents::NewBonusLevelCompleted();
}

}  // namespace lookwell
