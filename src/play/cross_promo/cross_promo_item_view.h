/*
 * Declares a component that presents one cross-promotion item. Init takes the item's data,
 * PrepareAppear sets the view's parts to zero scale, and the appear and hide methods return
 * sequences that the page joins into its own animation, each with a delay chosen by the page.
 */
#pragma once

#include <string>

#include "engine/objects/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace lookwell {

struct CrossPromoItem;
class Image;
class PushButton;
class Text;

// One game on the more-games page.
class CrossPromoItemView : public Component {
 public:
  void Init(const CrossPromoItem& item);

  void PrepareAppear() { SetPartsScale(0); }
  Sequence AppearSequence(float duration, float delay);
  Sequence HideSequence(float duration, float delay);

  // The game's name in analytics events.
  std::string id;
  Handle<Image> spriteIcon;
  Handle<Text> labelName;
  Handle<Text> labelDescription;
  Handle<PushButton> buttonGet;

 private:
  static std::string GetLabel(const std::string& key);
  static void AnalyticsEvent(const std::string& name);

  void OnCreate() override;
  void ButtonGetOnClick();
  Sequence ScaleParts(float from, float to, Ease ease, float duration, float delay);
  void SetPartsScale(float scale);

  std::string url;
};

}  // namespace lookwell
