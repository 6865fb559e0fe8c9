#include "data/config/text_download.h"

#include "data/config/signed_address.h"
#include "data/config/store_reach.h"
#include "engine/core/log.h"
#include "engine/core/outside_text.h"
#include "platform/web/web_request.h"

namespace lookwell::DailyChallenge {

Task<std::optional<std::string>> DigitalOceanSpacesService::Download(const std::string& objectKey) {
  Log::Info("Try to download: {}", OutsideText(objectKey));
  return GetRequest(GeneratePreSignedURL(objectKey));
}

std::string DigitalOceanSpacesService::GeneratePreSignedURL(const std::string& objectKey) {
  return SignedAddressOf(objectKey);
}

Task<std::optional<std::string>> DigitalOceanSpacesService::GetRequest(std::string url) {
  WebRequest request({.url = std::move(url)});
  HttpResponse response = co_await request;
  StoreReach::Note(response);
  if (!response.Succeeded()) {
    Log::Info("{}", OutsideText(response.error));
    co_return std::nullopt;
  }
  Log::Info("{}", OutsideReply(response.body));
  co_return std::move(response.body);
}

}  // namespace lookwell::DailyChallenge
