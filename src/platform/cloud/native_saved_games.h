#pragma once

#include <span>
#include <string>

namespace lookwell {

// One version of a saved game, in the layout that native code uses.
struct NativeSavedGame {
  const char* deviceName;
  const char* name;
  double modificationDate;  // Seconds; negative when the entry is not valid.
};

// The native saved-game functions of iOS. Answers are plain functions that may be called on any
// thread, with a null pointer for failure. Pointers, both ways, are good only during the call.
class NativeSavedGames {
 public:
  using ListAnswer = void (*)(const NativeSavedGame* records, int count);
  using RecordAnswer = void (*)(const NativeSavedGame* record);
  using BytesAnswer = void (*)(const char* bytes, int length);
  using SuccessAnswer = void (*)(bool success);

  virtual ~NativeSavedGames() = default;

  virtual void Listen(ListAnswer conflict, RecordAnswer modified) = 0;
  // Lists every version of every saved game; versions in conflict share a name.
  virtual void Fetch(ListAnswer done) = 0;
  // Replaces the given versions by one that holds the bytes.
  virtual void Resolve(std::span<const NativeSavedGame> records, const std::string& bytes,
                       SuccessAnswer done) = 0;
  virtual void Delete(const std::string& name, SuccessAnswer done) = 0;
  virtual void Save(const std::string& bytes, const std::string& name, RecordAnswer done) = 0;
  virtual void Load(const NativeSavedGame& record, BytesAnswer done) = 0;
};

}  // namespace lookwell
