/*
 * Times the game in four benchmarks against bare SDL, decoding or file calls that do the least
 * comparable work. Each one first brings a BenchPlayer to the right state, outside the timing.
 * Every iteration then times the game and its floor one after the other and adds them to a
 * Comparison, whose medians make the label, with a limit of 2 for frames and 3 for opening and
 * saving.
 */
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "bench_player.h"
#include "bench_window.h"
#include "content/load_ab_controller.h"
#include "data/daily/daily_challenge_data.h"
#include "data/save/data_controller.h"
#include "engine/input/input.h"
#include "engine/objects/scenes.h"
#include "engine/objects/world.h"
#include "engine/widgets/image.h"
#include "figure.h"
#include "foundation/scene_names.h"
#include "platform/bundle/bundle_file.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "play/gestures/rect_scaler.h"
#include "play/play_controller.h"
#include "play/views/level_view.h"
#include "services/local_services.h"

namespace lookwell {
namespace {

// One that is downloaded, not built in.
constexpr int kLevel = 12;

PlayController* Play() { return World::Current().Find<PlayController>(); }

// The end day is left out: from 1 February to 15 March 2026 it marks 42 days, the last being 14
// March.
void FinishDays(DateTime from, DateTime until) {
  for (DateTime day = from; day < until; day = day.AddDays(1)) {
    DailyChallengeData::Current().SetDailyLevelProgress(day.Year(), day.Month(), day.Day(), 3);
  }
}

// Whole frames of the game, with a finger circling over the fully zoomed picture, against frames of
// a bare window that show as much of the same picture in the same place, and against those that
// also fill the rest of the window as the game must.
void ComparePanning(benchmark::State& state, BenchPlayer& player) {
  const Box area = player.WaitFor("TouchArea");
  player.game.Wait(1);
  Play()->rectScaler->ScaleTo({0, 0}, 0).Complete();
  const Bitmap& picture = *Play()->levelView->levelImage->GetSprite().bitmap;
  // A larger scale shows fewer picture pixels: at scale 4, a picture 2000 pixels wide would fill
  // the area with 500 of them.
  const Vec2 shownPixels = Vec2(picture.width, picture.height) / Play()->rectScaler->Scale();
  const SDL_Rect source{0, 0, static_cast<int>(shownPixels.x), static_cast<int>(shownPixels.y)};
  const SDL_FRect target{area.min.x, area.min.y, area.Size().x, area.Size().y};

  const BareWindow bare;
  // No call frees the texture: SDL destroys it along with the renderer, when bare goes out of
  // scope.
  SDL_Texture* texture = SDL_CreateTexture(bare.renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
  SDL_UpdateTexture(texture, nullptr, picture.pixels.data(), picture.width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const auto bareFrame = [&] {
    SDL_RenderClear(bare.renderer);
    SDL_RenderCopyF(bare.renderer, texture, &source, &target);
    SDL_RenderPresent(bare.renderer);
  };
  // No frame of play shows less than the picture and, in one colour each, the bars above and
  // below it.
  const SDL_FRect bars[] = {{0, 0, kWindowWidth, area.min.y},
                            {0, area.max.y, kWindowWidth, kWindowHeight - area.max.y}};
  const auto fairerBareFrame = [&] {
    SDL_RenderClear(bare.renderer);
    SDL_RenderCopyF(bare.renderer, texture, &source, &target);
    SDL_RenderFillRectsF(bare.renderer, bars, std::size(bars));
    SDL_RenderPresent(bare.renderer);
  };

  // In runs, since the first frame after changing windows pays for the change.
  constexpr int kFramesInARow = 30;
  Comparison frames;
  float angle = 0;
  // The finger goes down once and stays down through all the iterations, so every timed frame
  // continues one drag. At 0.1 radians a frame, a run of 30 turns it by 3 radians, almost half a
  // circle.
  Input::FingerDown(0, area.Center());
  for (auto _ : state) {
    const double game = Milliseconds([&] {
      for (int frame = 0; frame < kFramesInARow; ++frame, angle += 0.1f) {
        Input::FingerMove(0, area.Center() + 120.f * Vec2(std::cos(angle), std::sin(angle)));
        player.game.RunFrames(1);
      }
    });
    const double floor = Milliseconds([&] {
      for (int frame = 0; frame < kFramesInARow; ++frame) bareFrame();
    });
    // Both runs are divided by their 30 frames, so the label gives milliseconds per frame.
    frames.Add(game / kFramesInARow, floor / kFramesInARow);
    frames.AddFairer(Milliseconds([&] {
                       for (int frame = 0; frame < kFramesInARow; ++frame) fairerBareFrame();
                     }) /
                     kFramesInARow);
  }
  frames.Report(state, 2);
}

void FrameOfPlay(benchmark::State& state) {
  BenchPlayer player(kLevel);
  player.Tap("ButtonPlay");
  ComparePanning(state, player);
}

void FrameOfZoomIt(benchmark::State& state) {
  // Runs before the boot, so the config file, the service fault and the finished days are in place
  // when the game starts.
  BenchPlayer player(kLevel, [] {
    Files::Write(Device::Current().dataFolder / "Configs/firebaseConfig.json",
                 R"({"NewBonusLvlLogic": true})");
    Platform::Get<services::LocalServices>().SetFault(services::Service::RemoteConfig,
                                                      services::Fault::Down);
    FinishDays(DateTime(2026, 2, 1), DateTime(2026, 3, 15));
    auto& daily = DailyChallengeData::Current();
    daily.SetNeedShowWelcomePopup(false);
    daily.SetNeedAutoStartLevel(false);
    daily.SetLastOpenTime();
  });
  for (const char* button : {"DailyLevelBtn", "_buttonPreviousMonth", "_buttonPlay"}) {
    player.Tap(button);
  }
  player.WaitFor("TouchArea");
  // A normal level has a TouchArea too, so only the scene's name shows that the taps led to the
  // right kind of level.
  if (Scenes::ActiveName() != SceneNames::kZoomItLevel) throw std::runtime_error("No ZoomIt level");
  ComparePanning(state, player);
}

// From asking for the scene to the first drawn frame that holds the picture.
void OpeningALevelFromDisk(benchmark::State& state) {
  BenchPlayer player(kLevel);
  player.Tap("ButtonPlay");
  player.WaitFor("TouchArea");
  // The level was opened once above, so its bundle is already stored. Its background is read into
  // memory here, so that the floor pays for decoding alone.
  const std::string file = LoadAbController::Instance().GetLevelStoragePath(kLevel);
  const std::string background = *BundleFile::Open(file)->Read("background.jpg");

  Comparison openings;
  for (auto _ : state) {
    Scenes::Load(SceneNames::kMain);
    player.game.Wait(1);
    const double opening = Milliseconds([&] {
      Scenes::Load(SceneNames::kNormalLevel);
      // At least one frame runs before the check, and the loop ends once the controller exists and
      // has its items.
      do player.game.RunFrames(1);
      while (!Play() || Play()->ItemControllers().empty());
    });
    openings.Add(
        opening, Milliseconds([&] {
          SDL_FreeSurface(IMG_Load_RW(SDL_RWFromConstMem(background.data(), background.size()), 1));
        }));
    player.game.Wait(1);
  }
  openings.Report(state, 3);
}

void BareSave(const std::filesystem::path& path, const std::string& bytes) {
  const std::string temporary = path.string() + ".tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (write(file, bytes.data(), bytes.size()) < 0) throw std::runtime_error("Cannot write");
  // Flushing before the rename keeps a crash from leaving the final name on unwritten data.
  fsync(file);
  close(file);
  rename(temporary.c_str(), path.c_str());
}

void SavingAYearOfProgress(benchmark::State& state) {
  // The end day is left out, so this is 365 days, the last being 13 March 2026.
  BenchPlayer player(kLevel, [] { FinishDays(DateTime(2025, 3, 14), DateTime(2026, 3, 14)); });
  // Saved once here so that the file holds those days when it is read; the floor then writes the
  // same bytes to the same folder.
  DataController::SaveData(false);
  const std::string bytes = Files::Read(player.dataFolder / "GameSave.json");
  Comparison saves;
  for (auto _ : state) {
    const double save = Milliseconds([] { DataController::SaveData(false); });
    saves.Add(save, Milliseconds([&] { BareSave(player.dataFolder / "bare.json", bytes); }));
  }
  saves.Report(state, 3);
}

// Odd counts give the median a true middle: of 21 sorted values it takes index 10, with ten on
// either side.
BENCHMARK(FrameOfPlay)->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfZoomIt)->Iterations(21)->Unit(benchmark::kMillisecond);
BENCHMARK(OpeningALevelFromDisk)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(SavingAYearOfProgress)->Iterations(201)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lookwell
