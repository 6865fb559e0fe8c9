#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/nrbf/format.h"

namespace lookwell::nrbf {

// A .NET type, as a stream has to declare it.
struct Type {
  static Type Boolean();
  static Type Int32();
  // A class of the given library, such as "Outer+Inner" of "Name, Version=...".
  static Type Class(std::string name, std::string library);
  static Type List(const Type& element);
  static Type Dictionary(const Type& key, const Type& value);
  static Type ValueTuple(const std::vector<Type>& items);

  Kind kind = Kind::Primitive;
  Primitive primitive = Primitive::None;
  std::string name;
  std::string library;
};

// A value to be written, with all that it holds.
class Value {
 public:
  struct Member;

  static Value Boolean(bool value);
  static Value Int32(std::int32_t value);
  // Ticks of 100 ns since 0001-01-01 on the local clock.
  static Value LocalDateTime(std::int64_t ticks);
  static Value Null(Type type);
  // Every object of one class must list the same members.
  static Value Object(Type type, std::vector<Member> members);
  static Value List(const Type& element, std::vector<Value> items);

  // The MS-NRBF stream with this object as its root, laid out as .NET's serializer would.
  std::string Serialize() const;

 private:
  class Writer;
  enum class Form { Primitive, Null, Object, Array };

  Value(Form form, Type type) : form(form), type(std::move(type)) {}

  Form form;
  Type type;  // Of an array: that of its elements.
  std::uint64_t bits = 0;
  std::vector<std::string> memberNames;
  std::vector<Value> children;
};

struct Value::Member {
  std::string name;
  Value value;
};

}  // namespace lookwell::nrbf
