#pragma once

#include <map>

#include "engine/core/lifetime.h"
#include "platform/backend/remote_config.h"

namespace lookwell {

// Remote configuration from the settings' address, which answers one JSON object of key: value.
class HttpRemoteConfig final : public RemoteConfig, public Lifetime {
 public:
  Task<> Fetch() override;
  FetchInfo LastFetch() const override { return lastFetch; }
  Task<> Activate() override;

  std::vector<std::string> Keys() const override;
  RemoteConfigValue GetValue(const std::string& key) const override;

 private:
  using Values = std::map<std::string, RemoteConfigValue>;

  // Throws JsonError.
  static Values ReadValues(const std::string& text);

  FetchInfo lastFetch;
  Values fetched;
  Values active;
};

}  // namespace lookwell
