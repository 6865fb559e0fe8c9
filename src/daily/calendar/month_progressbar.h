#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/graphics/sprite.h"
#include "engine/objects/component.h"

namespace lookwell {

struct BonusLevelData;
class Image;
class PushButton;
class Slider;
class Text;

// The days done of the month on show. Its prize becomes the month's badge, which opens the storage.
class MonthProgressbar : public Component {
 public:
  void SetData(int completedDays, int totalDays, const BonusLevelData& bonusLevelData);

  Handle<Slider> _slider;
  Handle<Image> _imageComplete;
  // For a month without a badge.
  Sprite _spriteComplete;
  Sprite _spriteIncomplete;
  Handle<Text> _textIndicator;
  Handle<PushButton> _buttonIcon;

  Event<> OnClickOpenStorage;

 private:
  void OnCreate() override;
  void OnClickButtonIcon() { OnClickOpenStorage.Raise(); }
};

}  // namespace lookwell
