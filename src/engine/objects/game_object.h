#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/component.h"

namespace lookwell {

// A named rectangle in a scene's tree. It owns its components and its children; later children
// are drawn over earlier ones. The memory of a destroyed object lasts to the end of the frame, so
// a plain reference is safe within a call; anything kept longer is a Handle.
class GameObject : public Lifetime {
 public:
  // A new object at the top of the open scene, as large as the canvas.
  static GameObject& Create(std::string name);
  ~GameObject();

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  RectTransform& Rect() { return rect; }
  const RectTransform& Rect() const { return rect; }

  // The child starts active, with no size, in the middle of this object.
  GameObject& AddChild(std::string childName);
  GameObject* Parent() const { return parent; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  GameObject& Child(int index) const { return *children.at(index); }
  std::vector<GameObject*> Children() const;
  // The first descendant of that name, active or not.
  GameObject* Find(std::string_view descendantName) const;
  // It becomes the last child. Its world position, scale and size are kept unless told otherwise.
  void SetParent(GameObject& newParent, bool keepWorldPlacement = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(parent->ChildCount() - 1); }

  // On an active object the creation hook runs at once, unless a Template or scene is being built.
  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  // T may be an interface. Each begins with this object, and answers none when it finds nothing.
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParents() const;
  template <class T>
  T* GetInChildren() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  bool IsActiveSelf() const { return activeSelf; }
  // It and all its ancestors are active.
  bool IsActive() const { return activeInTree; }
  void SetActive(bool active);

  // Draws it and its descendants over everything of a lower order, wherever it is in the tree.
  std::optional<int> SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { SetVisibleValue(sortingOrder, std::optional(order)); }

  // Moves it out of its scene, so that it survives every load.
  void KeepAcrossScenes();
  // At the end of this frame.
  void Destroy();
  void DestroyNow();

  // Lays out it and its descendants now, for code that cannot wait for the end of the frame.
  void UpdateLayout();

  // For setters of anything that shows: stores the value and has the frame drawn if it differs.
  template <class T>
  void SetVisibleValue(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }
  void MarkChanged() const;
  // When its place in the tree, its components or whether it is active change.
  void MarkTreeChanged() const;

 private:
  friend class World;
  explicit GameObject(std::string name);

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> Detach();
  void OnTreeChanged();
  void UpdateActiveFlags();
  void RunActivationHooks();
  void RunDestructionHooks();
  void EndLifetimes();

  std::string name;
  RectTransform rect{*this};
  GameObject* parent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<GameObject>> children;
  std::optional<int> sortingOrder;
  bool activeSelf = true;
  bool activeInTree = true;
  bool isDying = false;
};

template <class T>
T* GameObject::Get() const {
  for (const auto& component : components) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetInParents() const {
  if (T* found = Get<T>()) return found;
  return parent ? parent->GetInParents<T>() : nullptr;
}

template <class T>
T* GameObject::GetInChildren() const {
  if (T* found = Get<T>()) return found;
  for (const auto& child : children) {
    if (T* found = child->GetInChildren<T>()) return found;
  }
  return nullptr;
}

}  // namespace lookwell
