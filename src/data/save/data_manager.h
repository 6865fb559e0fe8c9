#pragma once

#include <memory>
#include <string>

#include "data/save/storage.h"

namespace lookwell {

// Holds a model that is kept in a JSON file and was once kept in a binary one. A subclass's
// constructor ends with Load, because the migration hook is out of reach before then.
template <typename T>
class DataManager {
 public:
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;
  virtual ~DataManager() = default;

  // Returns whether the file was written.
  virtual bool Save() { return Storage::Save(Data(), jsonSaveFileName); }

  // Goes back to the default model, without saving.
  virtual void ResetData() { data = std::make_shared<T>(); }

 protected:
  DataManager(std::string fileName, std::string jsonSaveFileName)
      : fileName(std::move(fileName)), jsonSaveFileName(std::move(jsonSaveFileName)) {}

  T& Data() {
    if (!data) Load();
    return *data;
  }
  void SetData(std::shared_ptr<T> model) { data = std::move(model); }

  const std::string& FileName() const { return fileName; }
  const std::string& JsonSaveFileName() const { return jsonSaveFileName; }

  // Runs after every load.
  virtual void MigrateToJson() = 0;

  void Load() {
    if (!data) data = std::make_shared<T>(Storage::UpdatedLoad(fileName, jsonSaveFileName, T()));
    MigrateToJson();
  }

  std::shared_ptr<T> data;

 private:
  std::string fileName;
  std::string jsonSaveFileName;
};

}  // namespace lookwell
