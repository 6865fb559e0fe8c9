/*
 * Builds and rearranges the tree of objects, keeping activity flags, component hooks and the
 * World's change marks in step with it. Each parent owns its children, so moves and destruction
 * both take an object out through Detach. When activity changes, the flags of the whole subtree
 * are updated before any hook runs, so hooks see the final state. Destruction runs the disabling
 * hooks, then OnDestroy, then ends the lifetimes, and only then hands the object to the World.
 */
#include "engine/objects/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/objects/world.h"

namespace lookwell {

GameObject& GameObject::Create(std::string name) {
  GameObject& object = World::Current().SceneRoot().AddChild(std::move(name));
  object.Rect().Stretch();
  return object;
}

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::AddChild(std::string childName) {
  GameObject& child = *children.emplace_back(new GameObject(std::move(childName)));
  child.parent = this;
  child.activeInTree = activeInTree;
  // What is added to a dead object is dead from the start, as nothing would end its lifetime
  // later.
  if (!IsAlive()) child.EndLifetime();
  MarkChanged();
  MarkTreeChanged();
  return child;
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> list;
  list.reserve(children.size());
  for (const auto& child : children) list.push_back(child.get());
  return list;
}

// Depth first: the whole subtree of one child is searched before the next child, so a grandchild
// under the first child wins over a second child of the same name.
GameObject* GameObject::Find(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    if (GameObject* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

void GameObject::SetParent(GameObject& newParent, bool keepWorldPlacement) {
  if (isDying || !IsAlive()) return;
  // The walk starts at the new parent itself, so this object and its descendants are all refused
  // before anything has changed.
  for (const GameObject* above = &newParent; above; above = above->parent) {
    if (above == this) throw std::logic_error("\"" + name + "\" cannot be put inside itself");
  }
  if (!newParent.IsAlive()) return DestroyNow();

  // Read before Detach, because these values are worked out through the old parent.
  const Vec2 position = rect.WorldPosition();
  const Vec2 scale = rect.WorldScale();
  const float rotation = rect.WorldRotation();
  const Vec2 size = rect.Size();
  newParent.children.push_back(Detach());
  parent = &newParent;
  MarkTreeChanged();
  if (keepWorldPlacement) {
    // World scale is the product along the ancestors: a world scale of 2 under a parent of 0.5
    // needs a local 4. A parent scale of zero on either axis cannot be divided by, so the local
    // scale then stays as it was.
    const Vec2 parentScale = newParent.rect.WorldScale();
    if (parentScale.x != 0 && parentScale.y != 0) rect.SetScale(scale / parentScale);
    rect.SetRotation(rotation - newParent.rect.WorldRotation());
    rect.SetSize(size).SetWorldPosition(position);
  }
  OnTreeChanged();
}

int GameObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin();
}

void GameObject::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  auto& siblings = parent->children;
  auto self = Detach();
  // The index counts the siblings without this object. Of four children three remain, so 3 or more
  // puts it last and a negative index puts it first.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  MarkTreeChanged();
}

void GameObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  OnTreeChanged();
}

void GameObject::KeepAcrossScenes() { SetParent(World::Current().PersistentRoot(), false); }

void GameObject::Destroy() { World::Current().MarkForDestruction(*this); }

void GameObject::DestroyNow() {
  if (isDying || !IsAlive()) return;
  // Must come before the flags change, since MarkChanged does nothing on an inactive object.
  MarkChanged();
  // Makes UpdateActiveFlags switch the subtree off, so the activation hooks below stop routines
  // and call OnDisable while the tree is still whole. It also turns a nested DestroyNow into a
  // no-op.
  isDying = true;
  UpdateActiveFlags();
  RunActivationHooks();
  RunDestructionHooks();
  EndLifetimes();
  World::Current().Bury(Detach());
}

// Parents go before children, whose sizes may depend on theirs. The indices stay valid if an
// OnLayout adds a component or child.
void GameObject::UpdateLayout() {
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]->enabled) LogExceptions([&] { components[i]->OnLayout(); });
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i]->activeSelf) children[i]->UpdateLayout();
  }
}

void GameObject::MarkChanged() const {
  if (activeInTree) World::Current().MarkChanged();
}

void GameObject::MarkTreeChanged() const {
  if (activeInTree) World::Current().MarkTreeChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  if (!IsAlive()) component->EndLifetime();
  components.push_back(std::move(component));
  MarkChanged();
  MarkTreeChanged();
  // Comes last, so that OnCreate can already reach the object and find its component in the list.
  if (!World::Current().DeferActivation(*this)) components.back()->RunActivationHooks();
}

std::unique_ptr<GameObject> GameObject::Detach() {
  MarkChanged();
  MarkTreeChanged();
  const auto place = parent->children.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent->children.erase(place);
  return self;
}

// MarkChanged counts only while the object is active in the tree. The call before the update
// catches one that is vanishing, the call after it one that is appearing.
void GameObject::OnTreeChanged() {
  MarkChanged();
  const bool wasActive = activeInTree;
  UpdateActiveFlags();
  MarkChanged();
  if (wasActive != activeInTree && !World::Current().DeferActivation(*this)) RunActivationHooks();
}

void GameObject::UpdateActiveFlags() {
  const bool wasActive = activeInTree;
  // Reads the parent's flag, so parents must be updated before children. A child that is itself
  // switched off stays off when its parent comes on.
  activeInTree = activeSelf && !isDying && parent->activeInTree;
  if (wasActive != activeInTree) World::Current().MarkTreeChanged();
  for (const auto& child : children) child->UpdateActiveFlags();
}

// Hooks may add, move and destroy things, hence the indices and the copied lists below.
void GameObject::RunActivationHooks() {
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->RunActivationHooks();
  for (GameObject* child : Children()) child->RunActivationHooks();
}

void GameObject::RunDestructionHooks() {
  isDying = true;
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    // Clearing created along with the test keeps OnDestroy from running twice, and skips
    // components that never had OnCreate.
    if (std::exchange(component.created, false)) LogExceptions([&] { component.OnDestroy(); });
  }
  for (GameObject* child : Children()) {
    // An OnDestroy may have moved the child to another parent, which spares it.
    if (child->parent == this) child->RunDestructionHooks();
  }
}

void GameObject::EndLifetimes() {
  EndLifetime();
  for (const auto& component : components) {
    component->EndLifetime();
    component->routines.EndLifetime();
  }
  for (const auto& child : children) child->EndLifetimes();
}

}  // namespace lookwell
