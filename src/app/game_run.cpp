#include "app/game_run.h"

#include <malloc.h>

#include <stdexcept>

#include "app/frame_pacer.h"
#include "app/stand_ins.h"
#include "app/start_hooks.h"
#include "desktop/device/system_locale.h"
#include "desktop/drawing/font_library.h"
#include "desktop/drawing/unicode_line_breaker.h"
#include "desktop/gui/gui_layer.h"
#include "desktop/sdl/late_audio_output.h"
#include "desktop/sdl/sdl_audio_output.h"
#include "desktop/sdl/sdl_image_decoder.h"
#include "desktop/window/game_window.h"
#include "engine/core/random.h"
#include "engine/graphics/screen.h"
#include "engine/objects/scenes.h"
#include "engine/resources.h"
#include "engine/time/clock.h"
#include "foundation/scene_names.h"
#include "platform/settings/app_settings.h"
#include "scenes/scene_list.h"

namespace lookwell {
namespace {

// Often enough to notice that the window is back.
constexpr int kBackgroundFramesPerSecond = 10;

std::filesystem::path ResourceFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
         "share/lookwell";
}

// Without limits, each thread that paints or decodes keeps a heap of its own, full of freed
// pictures: three quarters of a gigabyte after ten levels.
void LimitTheHeaps() {
  mallopt(M_ARENA_MAX, 2);
  // So that a freed picture goes back to the system at once.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

Device DescribeDevice(const RunOptions& options, const DataFolder& dataFolder) {
  Device device{.kind = options.device,
                .dataFolder = dataFolder.Path(),
                .isDevelopmentBuild = options.isDevelopmentBuild};
  if (!options.locale.empty()) {
    device.locale = options.locale;
  } else if (!options.isScripted) {
    device.locale = SystemLocale();
  }
  return device;
}

}  // namespace

GameRun::GameRun(const RunOptions& options) {
  LimitTheHeaps();
  // What the player can put right is checked before a window flashes up.
  Host host{.resourceFolder = ResourceFolder(), .images = std::make_shared<SdlImageDecoder>()};
  AppSettings settings =
      AppSettings::Load(host.resourceFolder / "settings.json", options.settingsFile);
  dataFolder.emplace(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder);
  if (!options.isScripted) logFile.emplace(dataFolder->Path(), options.isVerbose);
  const Device device = DescribeDevice(options, *dataFolder);
  host.fonts = fonts = std::make_shared<FontLibrary>(device.locale);
  host.lineBreaks = std::make_shared<UnicodeLineBreaker>(device.locale);

  Vec2 screen = options.screen.value_or(Screen::kReferenceCanvas);
  if (!options.isScripted) {
    window = std::make_unique<GameWindow>(GameWindow::Role::Played, options.screen, *fonts);
    screen = window->ScreenSize();
    // Only now, since a game that cannot start has only its reason to say.
    logFile->Announce();
    host.audio = audio = std::make_shared<LateAudioOutput>(
        []() -> std::shared_ptr<IAudioOutput> { return SdlAudioOutput::Open(); });
  } else if (options.showsWindow) {
    window = std::make_unique<GameWindow>(GameWindow::Role::Watched, screen, *fonts);
  }

  application.emplace(std::move(host), screen);
  Device::Current() = device;
  if (options.isScripted) {
    Clock::SetVirtual(options.now.value_or(Clock::Now()));
    Random::Seed(options.seed);
  }
  ProvideStandIns(options, std::move(settings));
  if (window) ShowWindowIcon();
  if (options.beforeBoot) options.beforeBoot();

  RegisterScenes();
  Scenes::LoadNow(SceneNames::kBoot);
  RunStartHooks();
}

GameRun::~GameRun() = default;

void GameRun::Frame(double elapsedSeconds) {
  if (window) window->DeliverEvents(*application);
  if (audio) audio->Update();
  application->Frame(elapsedSeconds);
  GuiLayer::Run(*application);
  if (window) window->Draw(*application);
}

void GameRun::Play() {
  FramePacer pacer;
  for (double elapsedSeconds = 0; !Application::IsQuitRequested();) {
    Frame(elapsedSeconds);
    elapsedSeconds = pacer.AwaitNextFrame(Application::IsPaused() ? kBackgroundFramesPerSecond
                                                                  : Application::TargetFrameRate());
  }
}

void GameRun::ShowWindowIcon() { window->SetIcon(*Resources::LoadSprite("icons/window").bitmap); }

}  // namespace lookwell
