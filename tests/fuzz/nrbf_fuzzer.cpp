#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/nrbf/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char* root :
       {"GameSave", "GameSaveData+Model", "Quillfen.DailyChallenge.DailyChallengeData+Model"}) {
    try {
      lookwell::nrbf::Read(bytes, root);
    } catch (const lookwell::nrbf::FormatError&) {
    }
  }
  return 0;
}
