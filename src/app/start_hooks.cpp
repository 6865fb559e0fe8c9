#include "app/start_hooks.h"

#include "data/backend/firebase_manager.h"
#include "engine/core/log.h"
#include "foundation/entry_point.h"
#include "localization/text_table.h"

namespace lookwell {
namespace {

using StartHook = void (*)();

constexpr StartHook kStartHooks[] = {
    EntryPoint::Init,
    TextTable::Rebuild,
    FirebaseManager::Init,
};

}  // namespace

void RunStartHooks() {
  for (const StartHook hook : kStartHooks) LogExceptions(hook);
}

}  // namespace lookwell
