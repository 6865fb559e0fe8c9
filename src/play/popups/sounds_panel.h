#pragma once

#include "engine/objects/component.h"

namespace lookwell {

class SoundsView;

// The switches of sounds, music and vibration. Each change is saved at once.
class SoundsPanel : public Component {
 public:
  void InitState();

  Handle<SoundsView> sounds;
  Handle<SoundsView> music;
  Handle<SoundsView> vibro;

 private:
  void OnCreate() override;
  void SaveAndShow();
  void SwitchMusic();
};

}  // namespace lookwell
