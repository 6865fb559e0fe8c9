#pragma once

#include <utility>

#include "engine/objects/game_object.h"

namespace lookwell {

template <class T = void>
class BaseView;

// A view that is shown and hidden without a manager.
template <>
class BaseView<void> : public Component {
 public:
  virtual void Open() { OnOpen(); }
  virtual void Close() { OnClose(); }

 protected:
  virtual void OnOpen() { Object().SetActive(true); }
  virtual void OnClose() { Object().SetActive(false); }
};

// The same, showing a record.
template <class T>
class BaseView : public BaseView<void> {
 public:
  using BaseView<void>::Open;
  virtual void Open(T data) {
    Data = std::move(data);
    Open();
  }

 protected:
  T Data{};
};

}  // namespace lookwell
