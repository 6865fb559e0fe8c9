#pragma once

#include <vector>

#include "ui/red_dots/red_dot.h"

namespace lookwell {

// Shows a scene's red dots: a clicked one stays away for a day, a removed one for good.
// An id without a dot is ignored.
class RedDotNotificationManager : public Component {
 public:
  // The first one created that is still alive.
  static Handle<RedDotNotificationManager> Instance();

  RedDot* GetDoteFromArray(DotsID::Id id) const;
  // The dot exists and has not been removed for good.
  bool GetDotState(DotsID::Id id) const;
  static DotsID::Id GetDotFB(int id) { return static_cast<DotsID::Id>(id); }

  void SetDotsUI();
  void EnableDot(int id);
  void ClickDot(DotsID::Id id);
  void HideForever(DotsID::Id id);

  std::vector<Handle<RedDot>> dots;

 private:
  void OnCreate() override;
  void OnStart() override { SetDotsUI(); }
};

}  // namespace lookwell
