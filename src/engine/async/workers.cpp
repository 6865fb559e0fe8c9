/*
 * Gives each job a thread and a Worker entry in a shared pool. A job's ticket is dropped when it
 * sleeps or finishes; WakeSleepers, called at the end of a frame, clears out finished workers and
 * wakes those whose time has come. JoinAll cancels the quit token and waits for the rest.
 */
#include "engine/async/workers.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/async/background_work.h"
#include "engine/core/process_state.h"
#include "engine/time/time.h"

namespace lookwell {
namespace {

struct Worker {
  // Empty while it sleeps and once it has finished.
  BackgroundWork::Ticket ticket;
  std::optional<double> wakeTime;
  bool finished = false;
  // Declared last, so it is destroyed and joined first, while the fields its job uses still exist.
  std::jthread thread;
};

struct Pool {
  std::mutex mutex;
  std::condition_variable wake;
  CancellationSource quit;
  // A list keeps its elements in place, so each thread can hold a reference to its own Worker.
  std::list<Worker> workers;
};

thread_local Worker* currentWorker = nullptr;

}  // namespace

void Workers::Launch(std::function<void()> job) {
  auto& pool = ProcessState<Pool>();
  std::lock_guard lock(pool.mutex);
  if (pool.quit.IsCancelled()) return;
  Worker& worker = pool.workers.emplace_back();
  worker.ticket = BackgroundWork::Begin();
  worker.thread = std::jthread([&pool, &worker, job = std::move(job)]() mutable {
    currentWorker = &worker;
    // Moving the job out destroys its captures here, before the worker gives up its ticket.
    std::exchange(job, {})();
    std::lock_guard lock(pool.mutex);
    worker.finished = true;
    worker.ticket.reset();
  });
}

bool Workers::Sleep(double seconds) {
  if (!currentWorker) throw std::logic_error("Only a worker's job may sleep");
  auto& pool = ProcessState<Pool>();
  std::unique_lock lock(pool.mutex);
  currentWorker->wakeTime = Time::Real() + seconds;
  currentWorker->ticket.reset();
  pool.wake.wait(lock, [&] { return !currentWorker->wakeTime || pool.quit.IsCancelled(); });
  return !pool.quit.IsCancelled();
}

CancellationToken Workers::QuitToken() { return ProcessState<Pool>().quit.Token(); }

void Workers::WakeSleepers() {
  auto& pool = ProcessState<Pool>();
  std::lock_guard lock(pool.mutex);
  pool.workers.remove_if([](const Worker& worker) { return worker.finished; });
  for (Worker& worker : pool.workers) {
    if (!worker.wakeTime || *worker.wakeTime > Time::Real()) continue;
    worker.wakeTime.reset();
    worker.ticket = BackgroundWork::Begin();
    // Wakes all sleepers; those whose wakeTime is still set go back to sleep.
    pool.wake.notify_all();
  }
}

void Workers::JoinAll() {
  auto& pool = ProcessState<Pool>();
  // Declared before the lock, so the threads are joined after the mutex is released; they need it
  // to finish.
  std::list<Worker> joined;
  std::lock_guard lock(pool.mutex);
  pool.quit.Cancel();
  pool.wake.notify_all();
  joined.swap(pool.workers);
}

}  // namespace lookwell
