#pragma once

#include <map>

#include "foundation/spare/member.h"

namespace lookwell {

class JsonNameUtils {
 public:
  // The names in JSON of the properties that are marked for it, by their own names.
  template <class T>
  static std::map<std::string, std::string> GetJsonPropertyForClass() {
    std::map<std::string, std::string> names;
    for (const Member<T>& property : T::Properties()) {
      if (property.jsonName) names[property.name] = *property.jsonName;
    }
    return names;
  }
};

}  // namespace lookwell
