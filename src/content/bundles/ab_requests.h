#pragma once

#include "content/bundles/base_ab_request.h"

// The four kinds of bundle request. They differ in their key, their folder and their download.
namespace lookwell {

class LevelAbRequest final : public BaseAbRequest {
 public:
  static constexpr std::string_view CloudRootPath = "Android";

  // The level's key in the catalogue.
  static std::string GetKey(int level);
  // In the store, of a key in the catalogue.
  static std::string ObjectKeyOf(const std::string& key);

  LevelAbRequest(ServicePtr service, ProgressHandler progress, PreloadedHandler preloaded,
                 int level);

  const int Level;

 private:
  bool IsOnDisk() const override;
  void StartDownload(const ProgressHandler&, Completion, CancellationToken) const override;
};

class BonusLevelAbRequest : public BaseAbRequest {
 public:
  static std::string GetKey(const std::string& url) { return "bonus_" + url; }

  BonusLevelAbRequest(ServicePtr service, ProgressHandler progress, const std::string& url,
                      PreloadedHandler preloaded);

  // The object key.
  const std::string Url;

 private:
  bool IsOnDisk() const override;
  void StartDownload(const ProgressHandler&, Completion, CancellationToken) const override;
};

// ZoomIt bundles lie among the bonus bundles; their object keys end in "_75".
class ZoomItLevelAbRequest final : public BonusLevelAbRequest {
 public:
  using BonusLevelAbRequest::BonusLevelAbRequest;
};

class DailyLevelAbRequest final : public BaseAbRequest {
 public:
  static std::string GetKey(const std::string& url) { return "daily_" + url; }

  DailyLevelAbRequest(ServicePtr service, ProgressHandler progress, const std::string& url,
                      PreloadedHandler preloaded);

  // The object key.
  const std::string Url;

 private:
  bool IsOnDisk() const override;
  void StartDownload(const ProgressHandler&, Completion, CancellationToken) const override;
};

}  // namespace lookwell
