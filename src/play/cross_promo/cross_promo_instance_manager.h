#pragma once

#include "engine/objects/template.h"

namespace lookwell {

class CrossPromoPage;

// A scene's more-games page, made when it is first shown.
class CrossPromoInstanceManager {
 public:
  void Show(GameObject& parent);
  void Hide();

  Handle<GameObject> parentCanvas;
  Template<CrossPromoPage> pagePrefab;

 private:
  Handle<CrossPromoPage> pageInstance;
};

}  // namespace lookwell
