#include "engine/objects/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/objects/world.h"
#include "engine/time/time.h"

namespace lookwell {
namespace {

struct SceneList {
  std::map<std::string, Scenes::Builder> builders;
  std::string active;
  double loadTime = 0;
  std::optional<std::string> requested;
};

SceneList& State() { return ProcessState<SceneList>(); }

}  // namespace

void Scenes::Register(std::string name, Builder builder) {
  State().builders[std::move(name)] = std::move(builder);
}

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : State().builders) names.push_back(name);
  return names;
}

const std::string& Scenes::ActiveName() { return State().active; }

double Scenes::SecondsSinceLoad() { return Time::Now() - State().loadTime; }

void Scenes::Load(std::string name) { State().requested = std::move(name); }

Task<> Scenes::LoadAsync(std::string name) {
  co_await NextFrame();
  Load(std::move(name));
  co_await NextFrame();
}

void Scenes::LoadNow(const std::string& name) {
  const auto found = State().builders.find(name);
  if (found == State().builders.end()) return Log::Error("There is no scene \"{}\"", name);
  World& world = World::Current();
  world.ClearScene();
  // Nothing of the old scene is running here, and freeing it first keeps two levels' pictures
  // from being held at once.
  world.FreeBuried();
  State().active = name;
  State().loadTime = Time::Now();
  world.Build([&] { found->second(world.SceneRoot()); });
}

void Scenes::LoadRequested() {
  const auto name = std::exchange(State().requested, std::nullopt);
  if (!name) return;
  LogExceptions([&] { LoadNow(*name); });
  // Otherwise the scene would be drawn once before it has set itself up.
  World::Current().RunStartHooks();
}

}  // namespace lookwell
