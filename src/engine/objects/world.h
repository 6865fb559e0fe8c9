#pragma once

#include <functional>

#include "engine/objects/game_object.h"

namespace lookwell {

// Every object there is: the open scene's, and those kept across scenes.
class World {
 public:
  static World& Current();
  World();

  // As large as the canvas, like the two roots below it.
  GameObject& Root() { return root; }
  GameObject& SceneRoot() { return *sceneRoot; }
  GameObject& PersistentRoot() { return *persistentRoot; }

  // The components of that class on active objects, in tree order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (Component* component : ComponentsOfActiveObjects()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  T* Find() const {
    const auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  // Runs a builder, holding back the hooks of what it makes until it has set their references.
  void Build(const std::function<void()>& builder);

  // Goes up with every change to anything that shows.
  unsigned long Revision() const { return revision; }
  void MarkChanged() { ++revision; }
  // For changes to which objects are active, to their components and to their order.
  void MarkTreeChanged() { ++treeRevision; }

 private:
  friend class Application;
  friend class GameObject;
  friend class Scenes;

  // Valid until the tree changes.
  const std::vector<Component*>& ComponentsOfActiveObjects() const;
  // Calls the hook on every active component that has started.
  void Broadcast(const std::function<void(Component&)>& hook) const;
  void RunStartHooks();
  void UpdateLayout();

  bool DeferActivation(GameObject& object);
  void EndBuild();
  void MarkForDestruction(GameObject& object) { marked.emplace_back(object); }
  void DestroyMarked();
  void Bury(std::unique_ptr<GameObject> object) { buried.push_back(std::move(object)); }
  void FreeBuried() { std::exchange(buried, {}); }
  void ClearScene();
  void DestroyEverything();

  GameObject root{"World"};
  GameObject* sceneRoot;
  GameObject* persistentRoot;
  int buildDepth = 0;
  std::vector<Handle<GameObject>> awaitingActivation;
  std::vector<Handle<GameObject>> marked;
  std::vector<std::unique_ptr<GameObject>> buried;
  unsigned long revision = 1;
  unsigned long laidOutRevision = 0;
  unsigned long treeRevision = 1;
  mutable unsigned long listedTreeRevision = 0;
  mutable std::vector<Component*> activeComponents;
};

}  // namespace lookwell
