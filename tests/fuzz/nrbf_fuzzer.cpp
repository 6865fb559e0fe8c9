/*
 * Feeds arbitrary bytes to the binary save reader as three kinds of model and takes whatever is
 * accepted through a further round trip. An exception from the first read is an ordinary
 * rejection.
 */
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "data/save/format/save_format.h"
#include "data/save/game_save.h"

namespace lookwell {
namespace {

template <typename Model>
bool Read(std::string_view bytes, Model& model) {
  try {
    SaveFormat::FromBinary(bytes, model);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void Check(std::string_view bytes) {
  GameSaveModel player;
  DailyChallengeModel daily;
  GameSave payload, again;
  // Whatever is accepted must be fit to be saved and read again.
  if (Read(bytes, player)) SaveFormat::FromJson(SaveFormat::ToJson(player), player);
  if (Read(bytes, daily)) SaveFormat::FromJson(SaveFormat::ToJson(daily), daily);
  // Read turns the exception into false, so a failed second read has to abort explicitly. The JSON
  // trips above need no such step, since their exceptions escape.
  if (Read(bytes, payload) && !Read(SaveFormat::ToBinary(payload), again)) std::abort();
}

}  // namespace
}  // namespace lookwell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lookwell::Check({reinterpret_cast<const char*>(data), size});
  return 0;
}
