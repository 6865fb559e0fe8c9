#pragma once

#include <utility>
#include <variant>

#include "engine/objects/game_object.h"

namespace lookwell {

// A full-screen view that sits directly under its scene's manager, of class T. It is open while its
// object is active; one that starts closed is created during its first opening.
template <class T>
class BaseScreenView : public Component {
 protected:
  // Overrides of these three call the base first.
  void OnCreate() override { ScreenManager = Object().Parent()->template Get<T>(); }
  virtual void OnOpen() { Object().SetActive(true); }
  virtual void OnClose() { Object().SetActive(false); }

  Handle<T> ScreenManager;
};

// The shape that every scene's family of screens has: opened with an intent, or with none.
template <class Manager, class Intent = std::monostate>
class ScreenView : public BaseScreenView<Manager> {
 public:
  void Open(Intent data) {
    Data = std::move(data);
    Open();
  }
  void Open() { this->OnOpen(); }
  void Close() { this->OnClose(); }

 protected:
  // The latest intent; closing keeps it.
  Intent Data{};
};

}  // namespace lookwell
