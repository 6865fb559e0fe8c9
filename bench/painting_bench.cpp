#include <benchmark/benchmark.h>

#include <ctime>

#include "figure.h"

#include "studio/bucket.h"
#include "studio/catalogue.h"
#include "studio/opened_bundle.h"

namespace lookwell::studio {
namespace {

// Paints and packs the keys, against the bare decoding of a normal level's background. The mean
// painting of a key should take under 50 decodes for a normal picture and under 200 for a ZoomIt
// picture.
void Painting(benchmark::State& state, const std::vector<std::string>& keys, double limit) {
  const std::string jpeg = Unzip(*MakeObject("Android/" + CatalogueKeys()[0])).at("background.jpg");
  double painting = 0, decoding = 0, slowest = 0;
  size_t largest = 0;
  for (auto _ : state) {
    for (const std::string& key : keys) {
      const std::clock_t start = std::clock();
      largest = std::max(largest, MakeObject("Android/" + key)->size());
      const std::clock_t painted = std::clock();
      benchmark::DoNotOptimize(DecodeJpeg(jpeg));
      decoding += std::clock() - painted;
      painting += painted - start;
      slowest = std::max<double>(slowest, painted - start);
    }
  }
  const double count = static_cast<double>(state.iterations() * keys.size());
  const auto milliseconds = [count](double ticks) { return 1000 * ticks / CLOCKS_PER_SEC / count; };
  state.SetLabel(RatioLabel(milliseconds(painting), milliseconds(decoding), limit));
  state.counters["slowest_decodes"] = slowest / (decoding / state.iterations() / keys.size());
  state.counters["largest_bytes"] = largest;
}

std::vector<std::string> BonusKeys(const std::string& suffix) {
  std::vector<std::string> keys;
  for (int month = 1; month <= 12; ++month)
    keys.push_back("bonus/2026_" + std::to_string(month) + suffix);
  return keys;
}

BENCHMARK_CAPTURE(Painting, Normal, CatalogueKeys(), 50)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Painting, ClassicBonus, BonusKeys(""), 50)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Painting, ZoomIt, BonusKeys("_75"), 200)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lookwell::studio
