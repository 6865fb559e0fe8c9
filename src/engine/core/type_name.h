#pragma once

#include <string>
#include <typeinfo>

namespace lookwell {

// A class's name without its namespaces and template arguments.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string SimpleTypeName() {
  return SimpleTypeName(typeid(T));
}

}  // namespace lookwell
