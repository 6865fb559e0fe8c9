/*
 * Decodes a binary object stream into JSON in two passes. Graph reads the records front to back
 * into objects keyed by id, because a reference may name an object that comes later. TreeBuilder
 * then starts at the root and puts the object itself in place of each reference. Names and texts
 * stay views into the input until the tree copies them, so the input must outlive the Graph. Each
 * pass spends from its own Allowance, and a failed check ends the read with a FormatError.
 */
#include "platform/nrbf/reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "platform/nrbf/format.h"

namespace lookwell::nrbf {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion of both passes: ReadObject over nested records and Build over references.
// The outermost object is at depth 0, so 33 levels fit.
constexpr int kMaxDepth = 32;
// Adding a member to an ordered JSON object compares its name with those before it, so 128 members
// cost at most 128 * 127 / 2 = 8128 comparisons.
constexpr std::size_t kMaxMembers = 128;
// A stream may hold one value per byte, and this many more for runs of nulls and shared objects.
constexpr std::size_t kSpareValues = 1 << 16;
// Room for a century of daily progress.
constexpr std::size_t kMaxValues = 1 << 20;
// Text counts against the same allowance, at the size of a value.
constexpr std::size_t kTextBytesPerValue = 16;

// The problem completes the sentence, as in "The binary data ends too early".
void Require(bool condition, const char* problem) {
  if (!condition) throw FormatError(fmt::format("The binary data {}", problem));
}

// How many more values a stream of a given length is allowed to make us hold.
class Allowance {
 public:
  // A stream of 1000 bytes may hold 1000 + 65536 = 66536 values; a very long one stops at 1048576.
  explicit Allowance(std::size_t streamBytes)
      : left(std::min(streamBytes + kSpareValues, kMaxValues)) {}

  // Call this before reserving the memory that it pays for. Comparing before subtracting keeps the
  // unsigned remainder from wrapping around.
  void Spend(std::size_t values) {
    Require(values <= left, "holds too many values");
    left -= values;
  }

 private:
  std::size_t left;
};

// A type of its own, so that the variant can tell an id from a number.
struct Reference {
  std::int32_t id;
};

// Kept apart from plain unsigned numbers so that the tree shows it as a date.
struct Ticks {
  std::uint64_t count;
};

using Value = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double,
                           std::string_view, Ticks, Reference>;

struct Member {
  std::string_view name;
  Primitive primitive;  // None when the value is a record of its own.
};

struct Class {
  std::string_view name;  // Without generic arguments.
  std::vector<Member> members;
};

// An instance of a class, an array, or a string (which is its only value).
struct Object {
  // Null for arrays and strings. Points into the graph's map of classes, whose entries stay in
  // place as more are added.
  const Class* type = nullptr;
  bool isString = false;
  std::vector<Value> values;
};

// The records of a stream: objects that name each other by id, in any order.
class Graph {
 public:
  // The header holds the root's id, a number that plays no part here, and the version. Reading
  // stops at the end record, and bytes after it are ignored.
  explicit Graph(std::string_view bytes) : rest(bytes), allowance(bytes.size()) {
    Require(Take<Record>() == Record::Header, "has no header");
    root.id = Take<std::int32_t>();
    Take<std::int32_t>();
    const auto major = Take<std::int32_t>();
    const auto minor = Take<std::int32_t>();
    Require(major == 1 && minor == 0, "is of an unknown version");
    for (Record record; (record = NextRecord()) != Record::MessageEnd;) ReadObject(record, 0);
  }

  Reference Root() const { return root; }

  // Valid only once the whole stream is read, since until then a reference may point ahead.
  const Object& Find(Reference reference) const {
    const auto found = objects.find(reference.id);
    Require(found != objects.end(), "refers to an object that it does not hold");
    return found->second;
  }

 private:
  // Each read goes through here, so this one check keeps them all within the input. The result is
  // a view, not a copy.
  std::string_view TakeBytes(std::size_t count) {
    Require(count <= rest.size(), "ends too early");
    const std::string_view bytes = rest.substr(0, count);
    rest.remove_prefix(count);
    return bytes;
  }

  // Copies the bytes because a number may start at any address in the stream. An enum can come out
  // with a value that has no name, so callers must check it or have a default case.
  template <typename T>
  T Take() {
    static_assert(std::endian::native == std::endian::little);
    T value;
    TakeBytes(sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value);
    return value;
  }

  // A negative count would turn into a huge unsigned one.
  std::size_t TakeCount() {
    const auto count = Take<std::int32_t>();
    Require(count >= 0, "declares a negative length");
    return count;
  }

  // The length comes in groups of seven bits, the lowest first, and a set top bit says that
  // another byte follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. The last shift allowed is
  // 28, which makes five bytes at most.
  std::string_view TakeString() {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
      Require(shift <= 28, "declares an endless string");
      const auto byte = Take<std::uint8_t>();
      length |= std::size_t{byte & 0x7fu} << shift;
      if (byte < 0x80) return TakeBytes(length);
    }
  }

  // Integers that fit are widened to a signed 64-bit one, so the variant needs few alternatives;
  // UInt64 keeps its own because its upper half would not fit.
  Value TakePrimitive(Primitive type) {
    switch (type) {
      case Primitive::Boolean: return Take<std::uint8_t>() != 0;
      case Primitive::Byte: return std::int64_t{Take<std::uint8_t>()};
      case Primitive::SByte: return std::int64_t{Take<std::int8_t>()};
      case Primitive::Int16: return std::int64_t{Take<std::int16_t>()};
      case Primitive::UInt16: return std::int64_t{Take<std::uint16_t>()};
      case Primitive::Int32: return std::int64_t{Take<std::int32_t>()};
      case Primitive::UInt32: return std::int64_t{Take<std::uint32_t>()};
      case Primitive::Int64:
      case Primitive::TimeSpan: return Take<std::int64_t>();
      case Primitive::UInt64: return Take<std::uint64_t>();
      case Primitive::Single: return double{Take<float>()};
      case Primitive::Double: return Take<double>();
      // The mask drops the kind, so local and other times read alike.
      case Primitive::DateTime: return Ticks{Take<std::uint64_t>() & kTicksMask};
      case Primitive::Decimal: return TakeString();
      // 0x41 has no leading one bits and takes one byte; 0xE2 has three and takes three. With
      // nothing left, asking for one byte makes TakeBytes report the early end.
      case Primitive::Char:
        // One UTF-8 sequence, whose first byte tells its length.
        return TakeBytes(rest.empty() ? 1 : std::max(1, std::countl_one<std::uint8_t>(rest[0])));
      default: throw FormatError("The binary data holds an unknown primitive type");
    }
  }

  Primitive TakePrimitiveType() {
    const auto type = Take<Primitive>();
    Require(type != Primitive::None, "holds an unknown primitive type");
    return type;
  }

  // Reads the details that follow a declared kind. Only a primitive's matter: records describe
  // themselves.
  Primitive TakeDeclaration(Kind kind) {
    // The kind was cast from a raw byte and may be beyond the last one known.
    Require(kind <= Kind::PrimitiveArray, "declares an unknown kind of member");
    if (kind == Kind::Primitive) return TakePrimitiveType();
    // Read only to get past it: the array's own record states the type again.
    if (kind == Kind::PrimitiveArray) TakePrimitiveType();
    if (kind == Kind::SystemClass || kind == Kind::Class) TakeString();
    if (kind == Kind::Class) Take<std::int32_t>();
    return Primitive::None;
  }

  // A library may be announced before any record, even between two values of an object, so records
  // after the header are fetched through here.
  Record NextRecord() {
    for (;;) {
      const auto record = Take<Record>();
      if (record != Record::Library) return record;
      Take<std::int32_t>();
      TakeString();
    }
  }

  // The order is fixed: name, count, the members' names, one byte of kind for each, then the
  // details of each kind, and last the library's id.
  Class TakeClass(bool hasLibrary) {
    Class type;
    const std::string_view fullName = TakeString();
    // "List`1[[System.Int32, ...]]" becomes "List`1". Without a bracket, find returns npos and the
    // whole name stays.
    type.name = fullName.substr(0, fullName.find('['));
    const std::size_t count = TakeCount();
    Require(count <= kMaxMembers, "declares too many members");
    allowance.Spend(count);
    type.members.resize(count);
    for (Member& member : type.members) member.name = TakeString();
    // The kinds stand together ahead of the details, so they are set aside before the loop reads
    // on.
    const std::string_view kinds = TakeBytes(count);
    for (std::size_t i = 0; i < count; ++i) {
      type.members[i].primitive = TakeDeclaration(static_cast<Kind>(kinds[i]));
    }
    if (hasLibrary) Take<std::int32_t>();
    return type;
  }

  // Appends `count` values; `primitiveAt` tells which of them stand bare, without a record.
  void ReadValues(Object& object, std::size_t count, auto primitiveAt, int depth) {
    // Paid in full at the start, because a run of nulls can fill a huge count from a few bytes.
    allowance.Spend(count);
    std::vector<Value>& values = object.values;
    // The size serves as the index, since a run of nulls advances it by more than one. With a
    // count of 5 and two values read, a run of 3 ends the loop.
    while (values.size() < count) {
      if (const Primitive type = primitiveAt(values.size()); type != Primitive::None) {
        values.push_back(TakePrimitive(type));
        continue;
      }
      switch (const Record record = NextRecord()) {
        case Record::Null: values.emplace_back(nullptr); break;
        case Record::Reference: values.emplace_back(Reference{Take<std::int32_t>()}); break;
        case Record::TypedPrimitive: values.push_back(TakePrimitive(TakePrimitiveType())); break;
        case Record::FewNulls:
        case Record::ManyNulls: {
          const std::size_t run = record == Record::FewNulls ? Take<std::uint8_t>() : TakeCount();
          Require(run <= count - values.size(), "holds more nulls than there is room for");
          // A new Value holds the variant's first alternative, which is null.
          values.resize(values.size() + run);
          break;
        }
        // A nested object is stored under its own id, and a reference takes its place here.
        default: values.emplace_back(ReadObject(record, depth + 1));
      }
    }
  }

  // The id is that of the object whose record described the class: this object itself or an
  // earlier one. Exactly one value is read for each member, and Convert relies on that to pair
  // them by index.
  void ReadInstance(Object& object, std::int32_t classId, int depth) {
    const auto found = classes.find(classId);
    Require(found != classes.end(), "uses a class that it has not described");
    object.type = &found->second;
    const auto& members = object.type->members;
    ReadValues(
        object, members.size(), [&](std::size_t i) { return members[i].primitive; }, depth);
  }

  void ReadArray(Object& object, Record record, int depth) {
    if (record == Record::Array) {
      // An array of arrays has the same layout as a plain one, with records as its elements.
      constexpr std::uint8_t kJagged = 1;
      const auto shape = Take<std::uint8_t>();
      const auto rank = Take<std::int32_t>();
      Require(shape <= kJagged && rank == 1, "holds an array that is not a plain sequence");
    }
    const std::size_t length = TakeCount();
    // Object and string arrays declare no element type; None makes ReadValues expect a record for
    // each element.
    Primitive type = Primitive::None;
    if (record == Record::Array) type = TakeDeclaration(Take<Kind>());
    if (record == Record::PrimitiveArray) type = TakePrimitiveType();
    ReadValues(
        object, length, [type](std::size_t) { return type; }, depth);
  }

  Reference ReadObject(Record record, int depth) {
    Require(depth <= kMaxDepth, "is nested too deeply");
    allowance.Spend(1);
    const auto id = Take<std::int32_t>();
    // The entry is made before the contents are read, so an object nested within this one cannot
    // reuse its id.
    const auto [slot, isNew] = objects.try_emplace(id);
    Require(isNew, "gives two objects the same id");
    // This reference survives the recursion below, because a map does not move its entries when
    // others are added.
    Object& object = slot->second;

    switch (record) {
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
        // Stored before ReadInstance looks it up, and kept for later objects that name this id as
        // their class.
        classes[id] = TakeClass(record == Record::ClassWithMembersAndTypes);
        ReadInstance(object, id, depth);
        break;
      case Record::ClassWithId: ReadInstance(object, Take<std::int32_t>(), depth); break;
      case Record::String:
        object.isString = true;
        object.values.emplace_back(TakeString());
        break;
      case Record::Array:
      case Record::PrimitiveArray:
      case Record::ObjectArray:
      case Record::StringArray: ReadArray(object, record, depth); break;
      default: throw FormatError("The binary data holds an unknown or misplaced record");
    }
    return {id};
  }

  std::string_view rest;
  Allowance allowance;
  Reference root{};
  // Ordered maps, because ids can be chosen to collide in a hash table.
  std::map<std::int32_t, Class> classes;
  std::map<std::int32_t, Object> objects;
};

// Ticks of 10^-7 seconds give the seven decimals: a count of 10'000'000 reads
// 0001-01-01T00:00:01.0000000. The mask in TakePrimitive keeps the count within a signed 64-bit
// number.
std::string DateTimeText(Ticks ticks) {
  using namespace std::chrono;
  using Tick = duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto time = sys_days{year{1} / January / 1} + Tick(ticks.count);
  const auto midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", int{date.year()},
                     unsigned{date.month()}, unsigned{date.day()}, clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

// Follows the references of a graph. A shared object is copied to each place that names it, so
// this has an allowance of its own; a cycle runs into the depth limit.
class TreeBuilder {
 public:
  TreeBuilder(const Graph& graph, std::size_t streamBytes) : graph(graph), allowance(streamBytes) {}

  // The depth grows with each step into an element or a member, so a cycle cannot go on without
  // reaching the limit.
  Json Build(const Value& value, int depth) {
    Require(depth <= kMaxDepth, "is cyclic or nested too deeply");
    allowance.Spend(1);
    return std::visit([&](auto held) { return Convert(held, depth); }, value);
  }

 private:
  // Takes nulls, flags and numbers as they are; the overloads below are a closer match for their
  // own types and win over this template.
  Json Convert(auto scalar, int) { return scalar; }
  Json Convert(Ticks ticks, int) { return DateTimeText(ticks); }
  Json Convert(std::string_view text, int) { return Copy(text); }

  Json Convert(Reference reference, int depth) {
    const Object& object = graph.Find(reference);
    // The text of a string is never another reference, so keeping the depth cannot start a loop.
    if (object.isString) return Build(object.values[0], depth);
    if (!object.type) {
      Json elements = Json::array();
      for (const Value& value : object.values) elements.push_back(Build(value, depth + 1));
      return elements;
    }

    Json members = Json::object();
    // Growing this kind of object copies all that it already holds.
    members.get_ref<Json::object_t&>().reserve(object.values.size());
    for (std::size_t i = 0; i < object.values.size(); ++i) {
      members[Copy(object.type->members[i].name)] = Build(object.values[i], depth + 1);
    }
    if (object.type->name == "System.Collections.Generic.List`1") return ListItems(members);
    if (object.type->name == "System.Collections.Generic.Dictionary`2") return Pairs(members);
    return members;
  }

  // 160 bytes cost 10 values. Text shorter than 16 bytes costs nothing here, as Build already
  // charges one for the value it belongs to.
  std::string Copy(std::string_view text) {
    allowance.Spend(text.size() / kTextBytesPerValue);
    return std::string(text);
  }

  // A list's backing array is usually longer than the list.
  static Json ListItems(Json& list) {
    // A missing member reads as null through this operator and then fails the check below.
    Json items = std::move(list["_items"]);
    const Json& size = list["_size"];
    // The order matters: the size is converted only once it is known to be an integer. A negative
    // one becomes huge and fails the comparison.
    Require(items.is_array() && size.is_number_integer() && size.get<std::size_t>() <= items.size(),
            "holds a damaged list");
    // With four slots and a size of 3, the last slot is dropped.
    items.get_ref<Json::array_t&>().resize(size.get<std::size_t>());
    return items;
  }

  // An empty dictionary is written without its array.
  static Json Pairs(Json& dictionary) {
    Json pairs = std::move(dictionary["KeyValuePairs"]);
    if (pairs.is_null()) return Json::array();
    Require(pairs.is_array(), "holds a damaged dictionary");
    return pairs;
  }

  const Graph& graph;
  Allowance allowance;
};

}  // namespace

Json Read(std::string_view bytes, std::string_view rootClass) {
  const Graph graph(bytes);
  // An array or a string has no class, so it is refused as a root.
  const Class* type = graph.Find(graph.Root()).type;
  if (!type || type->name != rootClass) {
    throw FormatError(fmt::format("The binary data does not hold a {}", rootClass));
  }
  return TreeBuilder(graph, bytes.size()).Build(graph.Root(), 0);
}

}  // namespace lookwell::nrbf
