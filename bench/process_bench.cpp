#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "figure.h"
#include "studio/publish.h"
#include "support/temporary_folder.h"

namespace lookwell {
namespace {

// The month of the benchmarks' clock.
constexpr studio::Month kMeasuredMonth{2026, 3};

// One of the programs beside this one, and the figures that it prints.
class Program {
 public:
  explicit Program(const std::string& name, const std::string& arguments = "") {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    output.reset(popen(fmt::format("exec '{}' {}", path.string(), arguments).c_str(), "r"));
  }

  double NextFigure() {
    double figure = 0;
    if (!output || std::fscanf(output.get(), "%lf", &figure) != 1) {
      throw std::runtime_error("A measured program failed");
    }
    return figure;
  }

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> output{nullptr, pclose};
};

double TimeToFigure(int figure, const std::string& name, const std::string& arguments = "") {
  std::optional<Program> program;
  return Milliseconds([&] {
    program.emplace(name, arguments);
    for (int i = 0; i < figure; ++i) program->NextFigure();
  });
}

void Launch(benchmark::State& state, int figure, double limit) {
  const TemporaryFolder data;
  Comparison launches;
  for (auto _ : state) {
    const double game = TimeToFigure(figure, "measured_game", "launch " + data.Path().string());
    launches.Add(game, TimeToFigure(1, "bare_window"));
  }
  launches.Report(state, limit);
}

void IdleMenu(benchmark::State& state) {
  const TemporaryFolder data;
  for (auto _ : state) {
    const double percent =
        100 * Program("measured_game", "idle " + data.Path().string()).NextFigure();
    state.SetLabel(
        fmt::format("{:.2f}% of a core (limit 3){}", percent, percent > 3 ? " OVER" : ""));
  }
}

// The figures after 10 and 100 levels, with the levels painted in the game's own process or
// served from a bucket published beforehand.
std::pair<double, double> LevelsPeak(const std::string& arguments) {
  Program game("measured_game", arguments);
  const double early = game.NextFigure();
  return {early, game.NextFigure()};
}

// Between the 10th and the 100th level the peak may still move by what the allocator keeps in
// reserve. One level kept after it was played holds more: its background alone is 13 MB.
constexpr double kGrowthAllowanceMb = 10;

// The desktop build paints each level inside the game's process when it is first asked for; a
// phone downloads it. Both are measured, and the limit holds for the game alone.
void PeakMemory(benchmark::State& state) {
  const TemporaryFolder bucket;
  studio::Publish(studio::BucketKeys(kMeasuredMonth, kMeasuredMonth), bucket.Path(), [](size_t) {});
  for (auto _ : state) {
    const double bare = Program("bare_window").NextFigure();
    const auto [early, late] = LevelsPeak("levels " + bucket.Path().string());
    const auto [paintingEarly, paintingLate] = LevelsPeak("levels");
    state.SetLabel(fmt::format(
        "{:.0f} MB after 10 levels, {:.0f} after 100 / bare {:.0f} = +{:.0f} (limit 100){}; "
        "{:+.0f} over the 90 levels (allowance {:.0f}){}; painting them too: {:.0f} and {:.0f}",
        early, late, bare, late - bare, late - bare > 100 ? " OVER" : "", late - early,
        kGrowthAllowanceMb, late - early > kGrowthAllowanceMb ? " GROWS" : "", paintingEarly,
        paintingLate));
  }
}

BENCHMARK_CAPTURE(Launch, FirstFrame, 1, 2)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, Menu, 2, 3)->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleMenu)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lookwell
