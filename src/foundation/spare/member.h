#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

namespace lookwell {

// A field or property of T that can be reached by name. A class takes part by listing its own in
// `static std::vector<Member<T>> Fields()` and `Properties()`.
template <class T>
struct Member {
  // A constant field can only be read.
  template <class Value>
  static Member Field(std::string name, Value T::*field) {
    Member member{std::move(name), typeid(Value), [field](const T& owner) { return owner.*field; }};
    if constexpr (!std::is_const_v<Value>) {
      member.set = [field](T& owner, const std::any& value) {
        owner.*field = std::any_cast<Value>(value);
      };
    }
    return member;
  }

  template <class Value>
  static Member Property(std::string name, Value (T::*getter)() const,
                         void (T::*setter)(Value) = nullptr) {
    Member member{std::move(name), typeid(Value), getter};
    if (setter) {
      member.set = [setter](T& owner, const std::any& value) {
        (owner.*setter)(std::any_cast<Value>(value));
      };
    }
    return member;
  }

  // Marks it as written to JSON, under that name or, when empty, under none of its own.
  Member InJson(std::string nameInJson = "") && {
    jsonName = std::move(nameInJson);
    return std::move(*this);
  }

  std::string name;
  std::type_index type;
  std::function<std::any(const T&)> get;
  // None when it cannot be written. Throws std::bad_any_cast for a value of another type.
  std::function<void(T&, const std::any&)> set;
  std::optional<std::string> jsonName;
};

}  // namespace lookwell
