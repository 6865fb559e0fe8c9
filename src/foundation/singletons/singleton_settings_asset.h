#pragma once

#include "engine/core/process_state.h"
#include "engine/core/type_name.h"
#include "engine/resources.h"

namespace lookwell {

// Settings that are the resource named after their class, or all defaults when there is none.
template <class T>
class SingletonSettingsAsset {
 public:
  static T& Instance() { return ProcessState<InstanceSlot>().instance; }

 private:
  struct InstanceSlot {
    InstanceSlot() {
      if (const T* shipped = Resources::Find<T>(SimpleTypeName<T>())) instance = *shipped;
    }

    T instance;
  };
};

}  // namespace lookwell
