/*
 * Multiplies the scales that two pictures had at the start by scaleData on each step, so writing
 * that one value zooms both.
 */
#pragma once

#include "engine/core/handle.h"
#include "play/spare/world/world_transform.h"

namespace lookwell {

// Keeps two pictures at one zoom.
class ScalePictures : public Component {
 public:
  Handle<WorldTransform> Pic1;
  Handle<WorldTransform> Pic2;
  float scaleData = 1;

 private:
  void OnStart() override {
    StartScale1 = Pic1->LocalScale();
    StartScale2 = Pic2->LocalScale();
  }
  void OnStep() override {
    // Starts from the first scale, since multiplying the current one would compound the zoom at
    // every step.
    Pic1->SetLocalScale(StartScale1 * scaleData);
    Pic2->SetLocalScale(StartScale2 * scaleData);
  }

  Vec3 StartScale1{1};
  Vec3 StartScale2{1};
};

}  // namespace lookwell
