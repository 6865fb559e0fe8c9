#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/nrbf/format.h"
#include "platform/nrbf/reader.h"
#include "support/save_samples.h"

namespace lookwell::nrbf {
namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Pieces for streams that no serializer would write.
std::string Byte(auto value) { return std::string(1, static_cast<char>(value)); }
std::string Int(std::int32_t value) { return {reinterpret_cast<char*>(&value), sizeof value}; }
std::string Text(const std::string& text) { return Byte(text.size()) + text; }
std::string Ref(int id) { return Byte(Record::Reference) + Int(id); }
std::string Array(int id, int length) { return Byte(Record::ObjectArray) + Int(id) + Int(length); }
std::string Instance(int id, const std::string& type, const std::vector<std::string>& members) {
  std::string bytes = Byte(Record::SystemClassWithMembersAndTypes) + Int(id) + Text(type);
  bytes += Int(members.size());
  for (const std::string& name : members) bytes += Text(name);
  return bytes + std::string(members.size(), static_cast<char>(Kind::Object));
}
// A stream whose root, a "Root", has one member; `rest` begins with its value.
std::string Stream(const std::string& rest) {
  return Byte(Record::Header) + Int(1) + Int(-1) + Int(1) + Int(0) + Instance(1, "Root", {"it"}) +
         rest + Byte(Record::MessageEnd);
}

TEST(Nrbf, ReadsWhatARealSerializerWrote) {
  for (const std::string age : {"current", "older"}) {
    EXPECT_EQ(Read(SaveSample(age + "/game.dat"), "GameSaveData+Model"),
              Json::parse(SaveSample(age + "/game.holds.json")));
  }
  const Json daily =
      Read(SaveSample("current/Save.dat"), "Quillfen.DailyChallenge.DailyChallengeData+Model");
  EXPECT_EQ(daily["LastOpenTime"], "2023-05-14T09:03:27.0000000");
  EXPECT_EQ(daily["BonusLevels"].dump(),
            R"([{"key":{"Item1":2023,"Item2":1},"value":{"MaxFoundDifferences":9}},)"
            R"({"key":{"Item1":2023,"Item2":2},"value":{"MaxFoundDifferences":8}}])");
}

TEST(Nrbf, ReadsALongListWithALongRunOfSpareSlots) {
  const std::string number = Byte(Record::TypedPrimitive) + Byte(Primitive::Int32);
  std::string list = Instance(2, "System.Collections.Generic.List`1[[X]]", {"_items", "_size"}) +
                     Ref(3) + number + Int(40'000) + Array(3, 65'536);
  for (int i = 0; i < 40'000; ++i) list += number + Int(i);
  list += Byte(Record::ManyNulls) + Int(25'536);

  const Json items = Read(Stream(list), "Root")["it"];
  EXPECT_EQ(items.size(), 40'000);
  EXPECT_EQ(items.back(), 39'999);
}

TEST(Nrbf, RefusesEveryTruncationAndAnotherRoot) {
  const std::string whole = SaveSample("current/cloud.dat");
  for (std::size_t length = 0; length < whole.size(); ++length) {
    ASSERT_THROW(Read(whole.substr(0, length), "GameSave"), FormatError) << length;
  }
  EXPECT_THROW(Read(whole, "GameSaveData+Model"), FormatError);
}

TEST(Nrbf, RefusesHostileStreams) {
  constexpr int kHuge = 0x7fffffff;
  const std::string null = Byte(Record::Null);
  std::string nested, doubling = Ref(2), sharedText = Array(2, 5000);
  for (int id = 2; id < 100'000; ++id) nested += Array(id, 1);
  for (int id = 2; id < 30; ++id) doubling += Array(id, 2) + Ref(id + 1) + Ref(id + 1);
  for (int i = 0; i < 5000; ++i) sharedText += Ref(3);
  sharedText += Byte(Record::String) + Int(3) + "\x80\x80\x04" + std::string(1 << 16, 'x');

  const std::pair<std::string, const char*> cases[] = {
      {Array(2, kHuge) + Byte(Record::ManyNulls) + Int(kHuge), "too many values"},
      {Array(2, -1), "negative length"},
      {Array(2, 3) + Byte(Record::ManyNulls) + Int(kHuge), "more nulls"},
      {Byte(Record::String) + Int(2) + "\xff\xff\xff\xff\x07", "ends too early"},
      {Byte(Record::String) + Int(2) + std::string(20, '\xff'), "endless string"},
      {Byte(Record::SystemClassWithMembersAndTypes) + Int(2) + Text("A") + Int(kHuge), "members"},
      {Byte(Record::ClassWithId) + Int(2) + Int(7), "has not described"},
      {nested + null, "nested too deeply"},
      {Ref(1), "cyclic"},
      {doubling + Array(30, 0), "too many values"},
      {sharedText, "too many values"},
      {Ref(5), "does not hold"},
      {Array(1, 0), "same id"},
      {Byte(99) + Int(2), "unknown or misplaced"},
      {Instance(2, "System.Collections.Generic.List`1", {"_items", "_size"}) + Array(3, 1) + null +
           Byte(Record::TypedPrimitive) + Byte(Primitive::Int32) + Int(2),
       "damaged list"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { Read(Stream(hostile.first), "Root"); },
                ThrowsMessage<FormatError>(HasSubstr(hostile.second)));
  }
}

}  // namespace
}  // namespace lookwell::nrbf
