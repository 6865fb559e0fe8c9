/*
 * Routes the game's cloud calls to a sign-in provider and a save provider chosen for the device.
 * Both are made on first use and then kept in PlayServices for later calls. Loading, merging and
 * saving first ask the sign-in provider whether the player is logged in, so Login has to succeed
 * before they reach the save provider.
 */
#include "data/cloud/play_service_manager.h"

#include <memory>
#include <utility>

#include "data/cloud/android_play_save_provider.h"
#include "data/cloud/dummy_play_provider.h"
#include "data/cloud/dummy_play_save_provider.h"
#include "data/cloud/ios/ios_play_save_provider.h"
#include "data/cloud/native_play_provider.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "foundation/main_thread.h"
#include "platform/device.h"

namespace lookwell {
namespace {

constexpr char kSavedGameName[] = "game.dat";

struct PlayServices {
  bool isInited = false;
  std::shared_ptr<IPlayProvider> playProvider;
  std::shared_ptr<IGameSave> saveProvider;
};

std::shared_ptr<IPlayProvider> MakePlayProvider() {
  if (Device::Current().kind == DeviceKind::Editor) return std::make_shared<DummyPlayProvider>();
  return std::make_shared<NativePlayProvider>();
}

std::shared_ptr<IGameSave> MakeSaveProvider() {
  switch (Device::Current().kind) {
    case DeviceKind::Editor: return std::make_shared<DummyPlaySaveProvider>();
    case DeviceKind::Ios: return std::make_shared<IosPlaySaveProvider>();
    case DeviceKind::Android: break;
  }
  return std::make_shared<AndroidPlaySaveProvider>();
}

// Init runs once, straight after creation, so callers get a provider that is ready for Login.
// Asking IsLogged is enough to create it.
IPlayProvider& PlayProvider() {
  auto& provider = ProcessState<PlayServices>().playProvider;
  if (!provider) {
    provider = MakePlayProvider();
    provider->Init();
  }
  return *provider;
}

IGameSave& SaveProvider() {
  // A reference to the stored pointer, so the assignment below fills the shared state and the next
  // call finds it.
  auto& provider = ProcessState<PlayServices>().saveProvider;
  if (!provider) {
    provider = MakeSaveProvider();
    provider->Init(kSavedGameName);
  }
  return *provider;
}

}  // namespace

void PlayServiceManager::Init() {
  // The exchange sets the flag and returns its old value, so a second call leaves before
  // subscribing OnPause twice.
  if (std::exchange(ProcessState<PlayServices>().isInited, true)) return;
  MainThread::OnPause().Subscribe(Lifetime::Process(), OnPause);
}

void PlayServiceManager::Login(std::function<void(bool)> complete) {
  PlayProvider().Login(std::move(complete));
}

void PlayServiceManager::LogOut() { PlayProvider().LogOut(); }

void PlayServiceManager::LoadSavings() {
  if (PlayProvider().IsLogged()) return SaveProvider().InitialLoadSavings();
  Log::Error("[PlayService] невозможно загрузить сохранения. Игрок не подключен.");
}

void PlayServiceManager::FetchSavings() {
  if (PlayProvider().IsLogged()) SaveProvider().FetchSavings();
}

void PlayServiceManager::Save() {
  if (PlayProvider().IsLogged()) SaveProvider().Save();
}

// False means that the game has come back, when another device may have moved the cloud copy on.
void PlayServiceManager::OnPause(bool paused) {
  if (!paused && PlayProvider().IsLogged()) SaveProvider().LoadSavings();
}

}  // namespace lookwell
