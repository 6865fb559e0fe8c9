/*
 * Lists the keys of a bucket and writes their objects as files from several threads. The workers
 * share one counter, which hands each index to a single worker, and one mutex, which guards the
 * written count and the progress call.
 */
#include "studio/publish.h"

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "studio/bucket.h"
#include "studio/catalogue.h"
#include "studio/output_file.h"

namespace lookwell::studio {

std::vector<std::string> BucketKeys(Month first, Month last) {
  std::vector<std::string> keys{"Android/order.json", "Android/TestOrder/order.json"};
  for (const std::string& key : CatalogueKeys()) keys.push_back("Android/" + key);
  for (Month month = first; month <= last; month = month.Next()) {
    for (const std::string& key : month.Keys()) {
      keys.push_back("Android/" + key);
      // An iPhone looks in a folder of its own for month files and ZoomIt pictures only.
      if (key.ends_with(".json") || key.ends_with("_75")) keys.push_back("IOS/" + key);
    }
  }
  return keys;
}

void Publish(const std::vector<std::string>& keys, const std::filesystem::path& folder,
             const std::function<void(size_t)>& progress) {
  std::atomic<size_t> next = 0;
  std::mutex progressMutex;
  size_t written = 0;
  const auto work = [&] {
    try {
      for (size_t i = next++; i < keys.size(); i = next++) {
        WriteOutputFile(folder / keys[i], MakeObject(keys[i]).value());
        const std::lock_guard lock(progressMutex);
        progress(++written);
      }
    } catch (...) {
      // Moving the counter to the end lets the other workers finish the object in hand and take no
      // more. The rethrown error waits in this worker's future.
      next = keys.size();
      throw;
    }
  };
  // Must stay declared after the locals that `work` refers to: if a get throws, the destructors of
  // the other futures wait for their workers while those locals still exist.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
}

}  // namespace lookwell::studio
