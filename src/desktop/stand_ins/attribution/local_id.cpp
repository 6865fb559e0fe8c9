/*
 * Settles an id once per run, taking it from memory, else from the file, else making a new one.
 */
#include "desktop/stand_ins/attribution/local_id.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/files.h"

namespace lookwell {
namespace {

// The fixed 4 and 8 mark a random UUID of version 4 and the standard variant.
constexpr std::string_view kShape = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
constexpr std::string_view kDigits = "0123456789abcdef";

std::string RandomUuid() {
  std::string id(kShape);
  for (char& character : id) {
    if (character == 'x') character = kDigits[Random::Bits() % kDigits.size()];
  }
  return id;
}

}  // namespace

const std::string& LocalId::Value() {
  if (!value.empty()) return value;
  try {
    if (Files::Exists(file)) value = Files::Read(file);
    // Only the length is checked: anything but 36 characters is replaced. The assignment comes
    // before the write, so a failed write still leaves an id.
    if (value.size() != kShape.size()) Files::Write(file, value = RandomUuid());
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
    // Empty only if the failure came before an id was read or made.
    if (value.empty()) value = RandomUuid();
  }
  return value;
}

}  // namespace lookwell
