#pragma once

#include <cstdint>

// The codes of the MS-NRBF format that the reader and the writer share.
namespace lookwell::nrbf {

enum class Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

// How a member or an array element is declared.
enum class Kind : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// A date and time is its 100 ns ticks since 0001-01-01, with its kind in the two top bits.
inline constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
inline constexpr std::uint64_t kLocalTimeFlag = std::uint64_t{2} << 62;

}  // namespace lookwell::nrbf
