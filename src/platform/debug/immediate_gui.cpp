/*
 * Keeps a token for each request and drops those of ended owners whenever IsWanted is asked, so
 * nobody has to withdraw a request.
 */
#include "platform/debug/immediate_gui.h"

#include <vector>

#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct GuiRequests {
  std::vector<LifetimeToken> owners;
};

}  // namespace

void ImmediateGui::Request(const Lifetime& owner) {
  ProcessState<GuiRequests>().owners.push_back(owner.Token());
}

bool ImmediateGui::IsWanted() {
  auto& owners = ProcessState<GuiRequests>().owners;
  std::erase_if(owners, [](const LifetimeToken& owner) { return !owner.IsAlive(); });
  return !owners.empty();
}

}  // namespace lookwell
