/*
 * Carries HTTP requests on a single thread that drives libcurl. Send packs a request into a job,
 * queues it under a mutex and wakes the thread, which moves the job to its running map, lets
 * libcurl advance it and leaves the response in a mailbox. The caller's transfer shares that
 * mailbox and waits on it. Dropping the transfer marks the mailbox abandoned, so that the thread
 * cancels a job still under way.
 */
#include "desktop/web/curl_http_client.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/web/curl_exchange.h"
#include "engine/async/background_work.h"

namespace lookwell {
namespace {

// The longest sleep; new requests, cancellations and libcurl's own timers end it sooner.
constexpr int kIdleMilliseconds = 60'000;
constexpr std::chrono::milliseconds kTokenCheckInterval{10};
constexpr const char* kCancelledError = "The request was cancelled";

// Where the client's thread leaves a response for the transfer that waits for it.
class Mailbox {
 public:
  void Deliver(HttpResponse delivered) {
    const std::scoped_lock lock(mutex);
    response = std::move(delivered);
    arrived.notify_all();
  }

  bool HasResponse() const {
    const std::scoped_lock lock(mutex);
    return response.has_value();
  }

  void Report(const HttpProgress& progress) {
    receivedBytes = progress.receivedBytes;
    totalBytes = progress.totalBytes;
  }

  HttpProgress Progress() const {
    return {.receivedBytes = receivedBytes, .totalBytes = totalBytes};
  }

  // A response that has arrived wins over a cancelled token, because the token is asked only while
  // the mailbox is empty. Cancelling does not signal the condition variable, so the wait ends
  // every 10 ms to ask again. Giving up here leaves the request running until the transfer is
  // destroyed.
  HttpResponse Take(const CancellationToken& token) {
    std::unique_lock lock(mutex);
    while (!response) {
      if (token.IsCancelled()) return {.error = kCancelledError};
      arrived.wait_for(lock, kTokenCheckInterval);
    }
    return std::move(*response);
  }

  std::atomic<bool> abandoned = false;

 private:
  std::atomic<std::int64_t> receivedBytes = 0;
  std::atomic<std::int64_t> totalBytes = 0;
  mutable std::mutex mutex;
  std::condition_variable arrived;
  std::optional<HttpResponse> response;
};

struct Job {
  BackgroundWork::Ticket ticket;
  std::unique_ptr<CurlExchange> exchange;
  std::shared_ptr<Mailbox> mailbox;
};

}  // namespace

class CurlHttpClient::Loop {
 public:
  Loop() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }

  ~Loop() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void Add(Job job) {
    {
      const std::scoped_lock lock(mutex);
      arrivals.push_back(std::move(job));
    }
    Wake();
  }

  void Wake() { curl_multi_wakeup(multi); }

  void Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
      StartArrivals();
      CancelWhere([](const Job& job) { return job.mailbox->abandoned.load(); });
      int unfinished = 0;
      curl_multi_perform(multi, &unfinished);
      DeliverFinished();
      // libcurl remembers a wake-up sent while the loop is busy above and ends this poll at once,
      // so a request added after StartArrivals does not wait out the minute.
      curl_multi_poll(multi, nullptr, 0, kIdleMilliseconds, nullptr);
    }
    // Requests queued since the last pass are taken in too, so that they get the cancelled
    // response and no transfer waits for one in vain.
    StartArrivals();
    CancelWhere([](const Job&) { return true; });
  }

 private:
  void StartArrivals() {
    const std::scoped_lock lock(mutex);
    for (auto& job : std::exchange(arrivals, {})) {
      CURL* handle = job.exchange->Handle();
      if (handle && curl_multi_add_handle(multi, handle) == CURLM_OK) {
        running.emplace(handle, std::move(job));
      } else {
        job.mailbox->Deliver({.error = "The request's address or headers are malformed"});
      }
    }
  }

  void CancelWhere(bool (*shouldCancel)(const Job&)) {
    std::erase_if(running, [&](const auto& entry) {
      const auto& [handle, job] = entry;
      if (!shouldCancel(job)) return false;
      // libcurl must let go of the handle before erasing the entry frees it with its exchange.
      curl_multi_remove_handle(multi, handle);
      job.mailbox->Deliver({.error = kCancelledError});
      return true;
    });
  }

  void DeliverFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      const auto finished = running.extract(message->easy_handle);
      const Job& job = finished.mapped();
      // The message is read before the handle is removed, since removal invalidates it. The
      // extracted job lives to the end of this pass, so its handle is freed only after libcurl has
      // let go.
      job.mailbox->Deliver(job.exchange->TakeResponse(message->data.result));
      curl_multi_remove_handle(multi, finished.key());
    }
  }

  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<Job> arrivals;
  // Only the client's thread touches this.
  std::map<CURL*, Job> running;
};

class CurlHttpClient::Transfer final : public HttpTransfer {
 public:
  Transfer(std::shared_ptr<Mailbox> mailbox, std::weak_ptr<Loop> loop)
      : mailbox(std::move(mailbox)), loop(std::move(loop)) {}

  ~Transfer() override {
    // Set before the wake-up, so that the pass it triggers finds the mark.
    mailbox->abandoned = true;
    if (const auto alive = loop.lock()) alive->Wake();
  }

  bool IsDone() const override { return mailbox->HasResponse(); }
  HttpProgress Progress() const override { return mailbox->Progress(); }
  HttpResponse TakeResponse(CancellationToken token) override { return mailbox->Take(token); }

 private:
  std::shared_ptr<Mailbox> mailbox;
  std::weak_ptr<Loop> loop;
};

CurlHttpClient::CurlHttpClient()
    : loop(std::make_shared<Loop>()),
      thread([loop = loop](std::stop_token stop) { loop->Run(stop); }) {}

CurlHttpClient::~CurlHttpClient() {
  // The stop comes before the wake-up, or the woken loop could go back to sleep. The thread is
  // declared after the loop member, so its destructor joins first.
  thread.request_stop();
  loop->Wake();
}

std::unique_ptr<HttpTransfer> CurlHttpClient::Send(HttpRequest request) {
  auto mailbox = std::make_shared<Mailbox>();
  auto exchange = std::make_unique<CurlExchange>(
      std::move(request), [mailbox](const HttpProgress& progress) { mailbox->Report(progress); });
  loop->Add({BackgroundWork::Begin(), std::move(exchange), mailbox});
  return std::make_unique<Transfer>(std::move(mailbox), loop);
}

}  // namespace lookwell
