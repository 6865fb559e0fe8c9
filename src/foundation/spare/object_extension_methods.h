#pragma once

#include <vector>

#include "engine/widgets/animator.h"
#include "engine/widgets/control.h"
#include "foundation/spare/member.h"
#include "foundation/spare/string_extension.h"

namespace lookwell {

// Copies and sets members by name, on classes that list theirs (see Member).
class ObjectExtensionMethods {
 public:
  // Each copies the members that both have under exactly one name and type.
  template <class Target, class Source>
  static void CopyPropertiesFrom(Target& target, const Source& source) {
    Copy(target, Target::Properties(), source, Source::Properties());
  }
  template <class Target, class Source>
  static void CopyFieldsFrom(Target& target, const Source& source) {
    Copy(target, Target::Fields(), source, Source::Fields());
  }

  // These ignore the name's case, and see only members that can be written.
  template <class T>
  static std::optional<Member<T>> GetPropertyByName(const T&, std::string_view name) {
    return FindWritable(T::Properties(), name);
  }
  template <class T>
  static std::optional<Member<T>> GetFieldByName(const T&, std::string_view name) {
    return FindWritable(T::Fields(), name);
  }
  template <class T>
  static bool UpdateProperty(T& target, std::string_view name, const std::any& value) {
    return Update(target, GetPropertyByName(target, name), value);
  }
  template <class T>
  static bool UpdateField(T& target, std::string_view name, const std::any& value) {
    return Update(target, GetFieldByName(target, name), value);
  }

  // Lets the control's animation play only while the control is interactable.
  static void CheckingAnimationState(const Control& control) {
    if (auto* animator = control.Object().Get<Animator>()) {
      animator->SetEnabled(control.IsInteractable());
    }
  }

 private:
  template <class Target, class Source>
  static void Copy(Target& target, const std::vector<Member<Target>>& targetMembers,
                   const Source& source, const std::vector<Member<Source>>& sourceMembers) {
    for (const auto& from : sourceMembers) {
      for (const auto& to : targetMembers) {
        if (to.name == from.name && to.type == from.type && to.set)
          to.set(target, from.get(source));
      }
    }
  }

  template <class T>
  static std::optional<Member<T>> FindWritable(const std::vector<Member<T>>& members,
                                               std::string_view name) {
    for (const auto& member : members) {
      if (member.set && StringExtension::EqualsAnyCaseInvariant(member.name, name)) return member;
    }
    return std::nullopt;
  }

  template <class T>
  static bool Update(T& target, const std::optional<Member<T>>& member, const std::any& value) {
    if (member) member->set(target, value);
    return member.has_value();
  }
};

}  // namespace lookwell
