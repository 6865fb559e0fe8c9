#pragma once

namespace lookwell {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

// Takes 0 to 0 and 1 to 1; the back eases overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace lookwell
