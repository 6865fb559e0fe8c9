/*
 * Builds the archive as a file in a temporary folder and returns its bytes.
 */
#pragma once

#include <zip.h>

#include <map>
#include <string>

#include "platform/files.h"
#include "support/temporary_folder.h"

namespace lookwell {

// A zip file with these contents by name.
inline std::string ZipBytes(const std::map<std::string, std::string>& entries) {
  const TemporaryFolder folder;
  zip_t* archive = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0),
                 0);
  }
  // libzip reads the buffers and writes the file only now, so the entries must live until here.
  zip_close(archive);
  return Files::Read(folder / "zip");
}

}  // namespace lookwell
