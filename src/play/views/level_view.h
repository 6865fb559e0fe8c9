#pragma once

#include "engine/core/event.h"
#include "engine/objects/component.h"

namespace lookwell {

class GameObject;
class Image;
struct Sprite;
class TouchArea;

// The level's picture. It takes the picture's shape at the smallest size that covers its parent.
class LevelView : public Component {
 public:
  void Init(const Sprite& backSprite);

  // Its units are pixels of the background, from the middle.
  GameObject& ItemsContainer() const { return *itemsContainer; }

  Handle<Image> levelImage;
  Handle<GameObject> itemsContainer;
  Handle<TouchArea> touchArea;

  // A tap that no item took, at a world position.
  Event<Vec2> Click;

 private:
  void OnCreate() override;
  void OnLayout() override;
};

}  // namespace lookwell
