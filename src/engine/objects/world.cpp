#include "engine/objects/world.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace lookwell {
namespace {

// A layout that fits its content changes what its parent's layout saw, so that one runs again.
constexpr int kMaxLayoutPasses = 3;
// A destruction hook may bring a singleton back, which then has to go as well.
constexpr int kMaxTeardownPasses = 8;

void CollectComponents(const GameObject& object, std::vector<Component*>& list) {
  if (!object.IsActive()) return;
  for (const auto& component : object.Components()) list.push_back(component.get());
  for (int i = 0; i < object.ChildCount(); ++i) CollectComponents(object.Child(i), list);
}

}  // namespace

World& World::Current() { return ProcessState<World>(); }

World::World() {
  // Changes to an active object are reported to the current world, which this is not yet.
  root.activeInTree = false;
  sceneRoot = &root.AddChild("Scene");
  persistentRoot = &root.AddChild("Persistent");
  sceneRoot->Rect().Stretch();
  persistentRoot->Rect().Stretch();
  root.activeInTree = sceneRoot->activeInTree = persistentRoot->activeInTree = true;
}

void World::Build(const std::function<void()>& builder) {
  ++buildDepth;
  try {
    builder();
  } catch (...) {
    // Or what it switched on would wait for whichever build comes next.
    EndBuild();
    throw;
  }
  EndBuild();
}

void World::EndBuild() {
  if (--buildDepth > 0) return;
  for (const auto& object : std::exchange(awaitingActivation, {})) {
    if (object) object->RunActivationHooks();
  }
}

const std::vector<Component*>& World::ComponentsOfActiveObjects() const {
  // Every hook of every frame walks them, and the tree seldom changes.
  if (std::exchange(listedTreeRevision, treeRevision) != treeRevision) {
    activeComponents.clear();
    CollectComponents(root, activeComponents);
  }
  return activeComponents;
}

void World::Broadcast(const std::function<void(Component&)>& hook) const {
  // A copy, since the hooks may change the tree.
  const std::vector<Component*> components = ComponentsOfActiveObjects();
  for (Component* component : components) {
    if (component->running && component->started) LogExceptions([&] { hook(*component); });
  }
}

void World::RunStartHooks() {
  for (bool anyStarted = true; anyStarted;) {
    anyStarted = false;
    const std::vector<Component*> components = ComponentsOfActiveObjects();
    for (Component* component : components) {
      if (!component->running || component->started) continue;
      component->started = anyStarted = true;
      LogExceptions([&] { component->OnStart(); });
    }
  }
}

void World::UpdateLayout() {
  for (int pass = 0; pass < kMaxLayoutPasses && laidOutRevision != revision; ++pass) {
    laidOutRevision = revision;
    root.UpdateLayout();
  }
}

bool World::DeferActivation(GameObject& object) {
  if (buildDepth == 0) return false;
  // An ancestor on the list reaches this object anyway.
  for (const GameObject* above = &object; above; above = above->Parent()) {
    if (!awaitingActivation.empty() && awaitingActivation.back().Get() == above) return true;
  }
  awaitingActivation.emplace_back(object);
  return true;
}

void World::DestroyMarked() {
  while (!marked.empty()) {
    for (const auto& object : std::exchange(marked, {})) {
      if (object) object->DestroyNow();
    }
  }
}

void World::ClearScene() {
  GameObject& old = *sceneRoot;
  sceneRoot = &root.AddChild("Scene");
  sceneRoot->Rect().Stretch();
  sceneRoot->SetSiblingIndex(0);
  old.DestroyNow();
}

void World::DestroyEverything() {
  for (int pass = 0; pass < kMaxTeardownPasses; ++pass) {
    if (sceneRoot->ChildCount() + persistentRoot->ChildCount() == 0) break;
    ClearScene();
    // The newest first: what start-up made earliest is what the others rely on.
    const auto kept = persistentRoot->Children();
    for (auto object = kept.rbegin(); object != kept.rend(); ++object) (*object)->DestroyNow();
  }
}

}  // namespace lookwell
