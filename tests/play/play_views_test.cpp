#include <gmock/gmock.h>
#include <vector>

#include "data/save/data_controller.h"
#include "engine/input/pointer_events.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "play/cross_promo/cross_promo_settings.h"
#include "play/items/hidden_list_controller.h"
#include "play/items/hidden_list_item_controller.h"
#include "play/items/hidden_list_item_view.h"
#include "play/screens/result_popup.h"
#include "play/views/armature.h"
#include "play/views/timer_view.h"
#include "support/test_device.h"

namespace lookwell {
namespace {

using testing::ElementsAre;

class PlayViews : public testing::Test {
 protected:
  template <class T>
  T& Add() {
    return root.AddChild("part").Add<T>();
  }

  TestDevice app;
  GameObject& root = GameObject::Create("screen");
};

TEST_F(PlayViews, TheCountdownEndsOnceWhenItsLabelReadsZero) {
  auto& timer = Add<TimerView>();
  timer.text = Add<Text>();
  timer.minusPrefab = [](GameObject& parent) -> Text& {
    return parent.AddChild("minus").Add<Text>();
  };
  int ends = 0;
  timer.TimerComplete.Subscribe(root, [&ends] { ++ends; });
  timer.RunTimer();
  app.RunFrames(2);
  EXPECT_EQ(ends, 0) << "No time has been set";

  for (const auto& [seconds, label] : {std::pair{180.f, "3:00"}, {65.5f, "1:05"}, {2.5f, "0:02"}}) {
    timer.SetTime(seconds);
    EXPECT_EQ(timer.text->GetText(), label);
  }
  app.RunSeconds(1.4);
  EXPECT_EQ(ends, 0);
  app.RunSeconds(3);
  EXPECT_EQ(timer.text->GetText(), "0:00");
  EXPECT_EQ(ends, 1);

  timer.SetTime(7);
  DataController::Data().isShowPanelPause = true;
  timer.DecreaseTime(10);
  app.RunFrames();
  EXPECT_EQ(timer.TimeLeft(), 0);
  EXPECT_EQ(ends, 1);
  DataController::Data().isShowPanelPause = false;
  app.RunFrames();
  EXPECT_EQ(ends, 2);
}

TEST_F(PlayViews, CopiesOfOneObjectUseUpTheirEntriesInOrder) {
  auto& list = Add<HiddenListController>();
  list.listView = Add<HiddenListView>();
  list.listView->itemContainer = root.AddChild("row");
  list.itemPrefab = [](GameObject& row) -> HiddenListItemController& {
    GameObject& card = row.AddChild("card");
    auto& entry = card.Add<HiddenListItemController>();
    entry.view = card.Add<HiddenListItemView>();
    entry.view->image = card.Add<Image>();
    return entry;
  };
  for (const char* id : {"key", "sock", "key", "key"}) list.AddItem({.id = id});
  for (const char* id : {"key", "unlisted", "key"}) list.PlayFoundAnimation({.id = id});
  app.RunSeconds(1);

  std::vector<bool> shown;
  for (GameObject* card : list.listView->ItemContainer().Children())
    shown.push_back(card->IsActive());
  EXPECT_THAT(shown, ElementsAre(false, true, false, true));
}

TEST_F(PlayViews, AJointEasesThroughItsKeyframesAndCarriesItsChildren) {
  GameObject& arm = root.AddChild("arm");
  GameObject& hand = arm.AddChild("hand");
  hand.Rect().SetAnchoredPosition({100, 0});
  auto& armature = Add<Armature>();
  armature.animations["wave"] = {{arm, {{0.5f}, {1.5f, 90, 2}}}};
  armature.Play("wave");
  app.RunSeconds(0.4);
  EXPECT_EQ(arm.Rect().Rotation(), 0);
  app.RunSeconds(0.6);
  EXPECT_NEAR(arm.Rect().Rotation(), 45, 0.5);
  app.RunSeconds(1);
  EXPECT_LT(Length(hand.Rect().WorldPosition() - Vec2(0, 200)), 0.01);
}

TEST_F(PlayViews, InputComesBackWhenAFadingPopupIsDestroyed) {
  Add<ResultPopup>().AppearAnimation();
  app.RunSeconds(0.3);
  EXPECT_FALSE(PointerEvents::IsEnabled());
  root.Destroy();
  app.RunFrames(2);
  EXPECT_TRUE(PointerEvents::IsEnabled());
}

TEST_F(PlayViews, MissingMoreGamesSettingsAreReportedOnceAndListNothing) {
  for (int show = 0; show < 3; ++show) EXPECT_TRUE(CrossPromoSettings::Items().empty());
  EXPECT_EQ(app.LogCount("The cross-promotion settings were not found"), 1);
}

}  // namespace

}  // namespace lookwell
