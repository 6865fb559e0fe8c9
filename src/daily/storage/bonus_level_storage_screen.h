#pragma once

#include <vector>

#include "daily/screen_manager.h"
#include "data/daily/bonus_level_data.h"
#include "engine/objects/template.h"

namespace lookwell {

class PopupManager;
class PushButton;
class ScrollView;
class StorageMonthView;

struct BonusLevelStorageScreenIntent {
  BonusLevelStorageScreenIntent() = default;
  explicit BonusLevelStorageScreenIntent(bool withTutorial);

  bool WithTutorial = false;
};

// Lists a card for every month that the calendar reaches, the oldest first.
class BonusLevelStorageScreen : public ScreenViewView<BonusLevelStorageScreenIntent> {
 public:
  using BonusLevelStorageScreenIntent = lookwell::BonusLevelStorageScreenIntent;

  // The bonus flows start the level from it.
  static Event<BonusLevelData>& BonusLevelChoosed();

  Handle<PushButton> buttonHome;
  Handle<PushButton> infoButton;
  // Its content lines up the cards, and takes their height.
  Handle<ScrollView> scrollView;
  Template<StorageMonthView> monthViewTemplate;
  Handle<PopupManager> popupManager;

 private:
  void OnCreate() override;
  void OnOpen() override;
  static void ButtonHomeOnClick();
  void OnInfoButtonCLicked();
  void PopupManager_OnBackClick();

  std::vector<Handle<StorageMonthView>> monthViews;
};

}  // namespace lookwell
