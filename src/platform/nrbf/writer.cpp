/*
 * Turns a tree of values into a binary object stream in one pass. The factories build the tree,
 * and Serialize hands it to a Writer, which keeps a queue of objects and arrays that still have to
 * be written. Each gets its id on entering the queue, so a reference to it can be written before
 * its record. The first object of a class carries the full description, and later ones point back
 * to it. The queue holds pointers into the tree, which must stay unchanged until the stream is
 * complete.
 */
#include "platform/nrbf/writer.h"

#include <fmt/core.h>

#include <bit>
#include <deque>
#include <map>

namespace lookwell::nrbf {
namespace {

// System types carry this name for use inside generic type names; Announce writes no library
// record for them.
constexpr char kSystemLibrary[] =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The number after the backtick counts the arguments, and each argument stands in brackets with
// its library. A list of Int32 becomes "System.Collections.Generic.List`1[[System.Int32,
// <library>]]". The result counts as a system class even when an argument is not one.
Type Generic(std::string_view name, const std::vector<Type>& arguments) {
  std::string list;
  for (const Type& argument : arguments) {
    list += fmt::format("{}[{}, {}]", list.empty() ? "" : ",", argument.name, argument.library);
  }
  return {Kind::SystemClass, Primitive::None,
          fmt::format("{}`{}[{}]", name, arguments.size(), list), kSystemLibrary};
}

// An array of primitives has a kind of its own and keeps its primitive code, which PutDeclaration
// writes instead of a name. Other elements keep their kind and library, and only the name changes.
Type ArrayOf(Type element) {
  if (element.kind == Kind::Primitive) element.kind = Kind::PrimitiveArray;
  element.name += "[]";
  return element;
}

}  // namespace

Type Type::Boolean() {
  return {Kind::Primitive, Primitive::Boolean, "System.Boolean", kSystemLibrary};
}

Type Type::Int32() { return {Kind::Primitive, Primitive::Int32, "System.Int32", kSystemLibrary}; }

Type Type::Class(std::string name, std::string library) {
  return {Kind::Class, Primitive::None, std::move(name), std::move(library)};
}

Type Type::List(const Type& element) {
  return Generic("System.Collections.Generic.List", {element});
}

Type Type::Dictionary(const Type& key, const Type& value) {
  return Generic("System.Collections.Generic.Dictionary", {key, value});
}

Type Type::ValueTuple(const std::vector<Type>& items) {
  return Generic("System.ValueTuple", items);
}

Value Value::Boolean(bool value) {
  Value result(Form::Primitive, Type::Boolean());
  result.bits = value;
  return result;
}

Value Value::Int32(std::int32_t value) {
  Value result(Form::Primitive, Type::Int32());
  // Going through 32 unsigned bits keeps the upper half zero: -1 is held as 0xFFFFFFFF.
  result.bits = static_cast<std::uint32_t>(value);
  return result;
}

// One tick gives 0x8000000000000001; zero and negative counts both give 0.
Value Value::LocalDateTime(std::int64_t ticks) {
  Value result(Form::Primitive,
               {Kind::Primitive, Primitive::DateTime, "System.DateTime", kSystemLibrary});
  // The earliest date stands for "never" and belongs to no time zone.
  result.bits = ticks > 0 ? (ticks & kTicksMask) | kLocalTimeFlag : 0;
  return result;
}

// The type is still needed, because the class description declares each member's type even where
// the first object holds null. It must not be a primitive type, whose values are written without a
// record.
Value Value::Null(Type type) { return {Form::Null, std::move(type)}; }

// Splits the members into two lists that run in parallel: a name and its value share an index.
Value Value::Object(Type type, std::vector<Member> members) {
  Value result(Form::Object, std::move(type));
  for (Member& member : members) {
    result.memberNames.push_back(std::move(member.name));
    result.children.push_back(std::move(member.value));
  }
  return result;
}

Value Value::List(const Type& element, std::vector<Value> items) {
  // Taken before the items are moved away.
  const auto size = static_cast<std::int32_t>(items.size());
  Value array(Form::Array, element);
  array.children = std::move(items);

  Value list(Form::Object, Type::List(element));
  list.memberNames = {"_items", "_size", "_version"};
  list.children.push_back(std::move(array));
  list.children.push_back(Int32(size));
  list.children.push_back(Int32(size));
  return list;
}

// Writes objects breadth first: each is named by id where it is used and written in its turn.
class Value::Writer {
 public:
  // The root is queued first and gets id 1. Writing an object may add its children to the end of
  // the queue, so the loop runs until no new ones turn up. The text is moved out at the end, so a
  // Writer serves a single call.
  std::string Write(const Value& root) {
    Put(Record::Header);
    for (const std::int32_t field : {Enqueue(root), -1, 1, 0}) Put(field);
    for (; !waiting.empty(); waiting.pop_front()) {
      const auto [id, value] = waiting.front();
      value->form == Form::Array ? PutArray(id, *value) : PutObject(id, *value);
    }
    Put(Record::MessageEnd);
    return std::move(bytes);
  }

 private:
  // An array value stores the type of its elements, while the member that holds it must be
  // declared as the array.
  static Type DeclaredType(const Value& value) {
    return value.form == Form::Array ? ArrayOf(value.type) : value.type;
  }

  std::int32_t Enqueue(const Value& value) {
    waiting.emplace_back(++lastId, &value);
    return lastId;
  }

  // Writes as many bytes as the argument's type has, so callers must pass the exact width: an int
  // puts four bytes where a std::uint8_t puts one.
  void Put(auto value) {
    static_assert(std::endian::native == std::endian::little);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

  // The counterpart of the reader's TakeString. A length of 300 gives 0xAC, the low seven bits
  // with the top bit set, and then 300 >> 7 = 2. The length counts bytes, not characters.
  void PutString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    bytes += text;
  }

  // A library is announced before the first record that mentions it.
  void Announce(const Type& type) {
    // Must run between records, never inside one, because it writes a record of its own.
    if (type.kind != Kind::Class || libraryIds.contains(type.library)) return;
    Put(Record::Library);
    Put(libraryIds[type.library] = ++lastId);
    PutString(type.library);
  }

  // For primitives and arrays of them the code says enough. Otherwise the name follows, and at()
  // relies on an earlier Announce of the library.
  void PutDeclaration(const Type& type) {
    if (type.primitive != Primitive::None) return Put(type.primitive);
    PutString(type.name);
    if (type.kind == Kind::Class) Put(libraryIds.at(type.library));
  }

  void PutClass(std::int32_t id, const Value& object) {
    std::vector<Type> memberTypes;
    // Collected before anything is written, since the members' libraries have to be announced
    // ahead of this record.
    for (const Value& child : object.children) memberTypes.push_back(DeclaredType(child));
    Announce(object.type);
    for (const Type& type : memberTypes) Announce(type);

    const bool isOurs = object.type.kind == Kind::Class;
    Put(isOurs ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
    Put(id);
    PutString(object.type.name);
    PutCount(memberTypes.size());
    for (const std::string& name : object.memberNames) PutString(name);
    // The kinds come as one block before the details, in the order in which TakeClass reads them.
    for (const Type& type : memberTypes) Put(type.kind);
    for (const Type& type : memberTypes) PutDeclaration(type);
    if (isOurs) Put(libraryIds.at(object.type.library));
  }

  // If object 1 described the class, object 4 writes only ClassWithId, 4 and 1. Its values then
  // follow without names or types, so they must match the first object's members in order and
  // type.
  void PutObject(std::int32_t id, const Value& object) {
    if (const auto [first, isNew] = classIds.try_emplace(object.type.name, id); isNew) {
      PutClass(id, object);
    } else {
      Put(Record::ClassWithId);
      Put(id);
      Put(first->second);
    }
    for (const Value& child : object.children) PutChild(child);
  }

  void PutArray(std::int32_t id, const Value& array) {
    const bool isPrimitive = array.type.kind == Kind::Primitive;
    Announce(array.type);
    // A primitive array is just id, length, type code and bare values; the general record adds
    // shape, rank and the kind of its elements.
    Put(isPrimitive ? Record::PrimitiveArray : Record::Array);
    Put(id);
    if (!isPrimitive) {
      Put(std::uint8_t{0});  // A plain sequence,
      PutCount(1);           // of one dimension.
    }
    PutCount(array.children.size());
    if (!isPrimitive) Put(array.type.kind);
    PutDeclaration(array.type);
    for (const Value& child : array.children) PutChild(child);
  }

  // A primitive stands bare, as its type is already declared. An object or array leaves a
  // reference with a fresh id here, and its record follows when the queue reaches it.
  void PutChild(const Value& child) {
    if (child.form == Form::Null) return Put(Record::Null);
    if (child.form != Form::Primitive) {
      Put(Record::Reference);
      return Put(Enqueue(child));
    }
    switch (child.type.primitive) {
      case Primitive::Boolean: return Put(static_cast<std::uint8_t>(child.bits));
      case Primitive::Int32: return Put(static_cast<std::uint32_t>(child.bits));
      // The rest take the full eight bytes, as a date does.
      default: return Put(child.bits);
    }
  }

  std::string bytes;
  // Objects and libraries draw on the same counter, so no two of them share an id.
  std::int32_t lastId = 0;
  std::deque<std::pair<std::int32_t, const Value*>> waiting;
  std::map<std::string, std::int32_t> libraryIds;
  // From a class's name to the id of the object that described it.
  std::map<std::string, std::int32_t> classIds;
};

// A new Writer for each call starts from id 1, so repeated calls give the same bytes.
std::string Value::Serialize() const { return Writer().Write(*this); }

}  // namespace lookwell::nrbf
