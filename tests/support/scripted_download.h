#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/web/http_client.h"

namespace lookwell {

// The web client of a game whose GETs of one object key get their bytes when the test says, on the
// game's clock; every other request goes to the device's own client. Install it before the boot.
class ScriptedDownload : public HttpClient, public std::enable_shared_from_this<ScriptedDownload> {
 public:
  explicit ScriptedDownload(std::string key) : key("/" + std::move(key)) {}

  static std::shared_ptr<ScriptedDownload> Install(std::string key) {
    auto scripted = std::make_shared<ScriptedDownload>(std::move(key));
    scripted->device = &Platform::Get<HttpClient>();
    Platform::Provide<HttpClient>(scripted);
    return scripted;
  }

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
    const auto path = request.url.substr(0, request.url.find('?'));
    if (!path.ends_with(key)) return device->Send(std::move(request));
    const std::scoped_lock lock(mutex);
    auto transfer = std::make_unique<Transfer>(*this);
    if (failsEveryGet) transfer->Finish(500, "Internal error");
    transfers.push_back(transfer.get());
    ++gets;
    return transfer;
  }

  // That many more bytes of the body have come on every GET of the key that is under way.
  void Deliver(std::int64_t bytes) {
    const std::scoped_lock lock(mutex);
    for (Transfer* transfer : transfers) transfer->received += bytes;
  }
  // Ends every GET under way with this answer.
  void Finish(int status, const std::string& body) {
    const std::scoped_lock lock(mutex);
    for (Transfer* transfer : std::exchange(transfers, {})) transfer->Finish(status, body);
  }
  // Ends every GET under way as a link that breaks off does: without a whole reply.
  void BreakOff() {
    const std::scoped_lock lock(mutex);
    for (Transfer* transfer : std::exchange(transfers, {})) transfer->BreakOff();
  }
  int Gets() const {
    const std::scoped_lock lock(mutex);
    return gets;
  }
  bool IsUnderWay() const {
    const std::scoped_lock lock(mutex);
    return !transfers.empty();
  }

  // From now on every GET of the key ends at once with a server error.
  bool failsEveryGet = false;
  // The length of the body that every GET of the key announces; 0 announces none.
  std::int64_t totalBytes = 0;

 private:
  class Transfer : public HttpTransfer {
   public:
    explicit Transfer(ScriptedDownload& client) : client(client.shared_from_this()) {}
    ~Transfer() override {
      const std::scoped_lock lock(client->mutex);
      std::erase(client->transfers, this);
    }

    bool IsDone() const override {
      const std::scoped_lock lock(client->mutex);
      return isDone;
    }
    HttpProgress Progress() const override {
      const std::scoped_lock lock(client->mutex);
      return {.receivedBytes = received, .totalBytes = client->totalBytes};
    }
    // Asked only once it is done.
    HttpResponse TakeResponse(CancellationToken) override {
      const std::scoped_lock lock(client->mutex);
      return response;
    }

    // Under the client's lock.
    void Finish(int status, const std::string& body, std::string error = "") {
      isDone = true;
      received = static_cast<std::int64_t>(body.size());
      if (error.empty() && status / 100 != 2) error = "HTTP status " + std::to_string(status);
      response = {.status = status, .body = body, .error = std::move(error)};
    }

    // Under the client's lock. What came stays counted.
    void BreakOff() {
      isDone = true;
      response = {.error = "broke off", .isAnswered = true, .brokenStatus = 200};
    }

    std::int64_t received = 0;

   private:
    std::shared_ptr<ScriptedDownload> client;
    bool isDone = false;
    HttpResponse response;
  };

  const std::string key;
  HttpClient* device = nullptr;
  mutable std::mutex mutex;
  std::vector<Transfer*> transfers;
  int gets = 0;
};

}  // namespace lookwell
