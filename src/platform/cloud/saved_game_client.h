#pragma once

#include <functional>
#include <string>

namespace lookwell {

enum class SavedGameStatus { Success, NotSignedIn, Failed };

inline const char* ToString(SavedGameStatus status) {
  switch (status) {
    case SavedGameStatus::Success: return "Success";
    case SavedGameStatus::NotSignedIn: return "NotSignedIn";
    case SavedGameStatus::Failed: break;
  }
  return "Failed";
}

// Identifies a saved game that has been opened.
struct SavedGameMetadata {
  std::string name;
};

// The signed-in player's saved games. Every callback comes later, on the main thread.
class SavedGameClient {
 public:
  enum class Choice { Held, Unmerged };
  // Picks between the version that the service holds and one that was written without knowing it.
  using ConflictRule = std::function<Choice(const std::string& held, const std::string& unmerged)>;

  virtual ~SavedGameClient() = default;

  // Settles every conflict before it answers. A game never saved opens with no bytes.
  virtual void Open(const std::string& name, ConflictRule rule,
                    std::function<void(SavedGameStatus, const SavedGameMetadata&)> done) = 0;
  virtual void Read(const SavedGameMetadata& game,
                    std::function<void(SavedGameStatus, const std::string& bytes)> done) = 0;
  virtual void Commit(const SavedGameMetadata& game, const std::string& description,
                      const std::string& bytes, std::function<void(SavedGameStatus)> done) = 0;
};

}  // namespace lookwell
