#include "data/cloud/save_progress.h"

#include "data/cloud/play_service_manager.h"
#include "engine/objects/game_object.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace lookwell {
namespace {

constexpr char kSignedInKey[] = "isSaved";

}  // namespace

int SaveProgress::isSaved() { return Preferences::GetInt(kSignedInKey); }

void SaveProgress::SetIsSaved(int value) { Preferences::SetInt(kSignedInKey, value); }

void SaveProgress::Init() {
  Object().SetActive(isSaved() == 0 && Device::Current().kind == DeviceKind::Ios);
}

void SaveProgress::Save() {
  // The sign-in counts even when the player has left the menu by the time it ends.
  PlayServiceManager::Login([button = Handle<GameObject>(Object())](bool success) {
    if (!success) return;
    SetIsSaved(1);
    if (button) button->SetActive(false);
    PlayServiceManager::LoadSavings();
  });
}

}  // namespace lookwell
