#include "data/save/storage.h"

#include <map>

#include "data/save/storage_utils.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "foundation/logger.h"
#include "platform/device.h"
#include "platform/files.h"

namespace lookwell {
namespace {

// What the saves whose last write failed were to hold. The progress is in memory still, and
// goes to disk at the next save point, when the game goes to the background and when it quits.
struct UnwrittenSaves : Lifetime {
  UnwrittenSaves() {
    Application::PauseChanged().Subscribe(*this, [](bool paused) {
      if (paused) Storage::WriteUnwritten();
    });
    Application::StoppingThreads().Subscribe(*this, [] { Storage::WriteUnwritten(); });
  }

  std::map<std::string, std::string> texts;
};

// The next save replaces the file, and with it whatever could still be rescued by hand.
void KeepUnreadable(const std::filesystem::path& path) {
  try {
    Log::Warning("[Storage] The unreadable file is kept as {}", Files::CopyAside(path).string());
  } catch (const FileError& error) {
    Log::Warning("[Storage] {}", error.what());
  }
}

// What went wrong with a file, said with the file's name: a file's own error names it already,
// and what a reader says is about the bytes alone.
std::string NamingTheFile(const std::filesystem::path& path, const std::exception& error) {
  if (dynamic_cast<const FileError*>(&error)) return error.what();
  return fmt::format("{}: {}", path.string(), error.what());
}

}  // namespace

std::filesystem::path Storage::Path() { return Device::Current().dataFolder; }

std::filesystem::path Storage::GetFilePath(const std::string& filePath) {
  const std::filesystem::path path = Path() / filePath;
  // Whoever goes on to write the file reports a folder that could not be made.
  try {
    Files::MakeFolder(path.parent_path(), Path());
  } catch (const FileError&) {
  }
  return path;
}

std::filesystem::path Storage::PlayersFile(const std::string& filePath) {
  return Files::Through(GetFilePath(filePath));
}

void Storage::Delete(const std::string& filePath) {
  ProcessState<UnwrittenSaves>().texts.erase(filePath);
  std::error_code error;
  std::filesystem::remove(GetFilePath(filePath), error);
  if (error) Log::Warning("[Storage] Cannot delete {}: {}", filePath, error.message());
}

bool Storage::Write(const std::string& filePath, const std::string& text) {
  auto& unwritten = ProcessState<UnwrittenSaves>().texts;
  try {
    Files::Write(PlayersFile(filePath), text);
    unwritten.erase(filePath);
    StorageUtils::NoteWrite(filePath, true);
    return true;
  } catch (const FileError& error) {
    Log::Warning("[Storage] Save data error: {}", error.what());
    unwritten.insert_or_assign(filePath, text);
    StorageUtils::NoteWrite(filePath, false);
    return false;
  }
}

void Storage::WriteUnwritten() {
  // A copy, as every write changes the list.
  const auto unwritten = ProcessState<UnwrittenSaves>().texts;
  for (const auto& [filePath, text] : unwritten) Write(filePath, text);
}

void Storage::ReadLegacy(const std::string& filePath, const Decode& decode) {
  const auto path = PlayersFile(filePath);
  try {
    if (Files::Exists(path)) decode(Files::Read(path));
  } catch (const std::exception& error) {
    Log::Warning("[Storage] Load data error: {} ", NamingTheFile(path, error));
  }
}

bool Storage::ReadJson(const std::string& filePath, const Decode& decode) {
  const auto path = PlayersFile(filePath);
  // A folder, a pipe or a link that leads to no file in the save's place reads as unreadable, and
  // is kept aside too.
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return false;
  Utilities::Logger::Msg("Open json save");
  try {
    decode(Files::Read(path));
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    KeepUnreadable(path);
  } catch (const std::exception& error) {
    // What a reader says is about the text alone.
    Log::Error("{}: {}", path.string(), error.what());
    KeepUnreadable(path);
  }
  return true;
}

bool Storage::ReadForMigration(const std::string& filePath, const Decode& decode) {
  Utilities::Logger::Msg("Json save not found. Try  to open old binary format");
  const auto path = PlayersFile(filePath);
  if (!Files::Exists(path)) {
    Utilities::Logger::Msg("Not found bytes save  file. Set default data to json");
    return false;
  }
  try {
    Utilities::Logger::Msg("Deserializa save with binary formatter");
    decode(Files::Read(path));
    return true;
  } catch (const std::exception& error) {
    Log::Error("[Storage] Load error from old binary format, save default json  : {} ",
               NamingTheFile(path, error));
    return false;
  }
}

}  // namespace lookwell
