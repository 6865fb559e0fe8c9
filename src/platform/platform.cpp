/*
 * Shares ownership of the services it is given until the application signals that its threads are
 * stopping, then lets go of them one by one.
 */
#include "platform/platform.h"

#include <vector>

#include "engine/application.h"

namespace lookwell {
namespace {

struct KeptServices : Lifetime {
  KeptServices() {
    // Popping from the back fixes the order, which clear() would leave open.
    Application::StoppingThreads().Subscribe(*this, [this] {
      while (!services.empty()) services.pop_back();
    });
  }

  std::vector<std::shared_ptr<void>> services;
};

}  // namespace

void Platform::Keep(std::shared_ptr<void> service) {
  ProcessState<KeptServices>().services.push_back(std::move(service));
}

}  // namespace lookwell
