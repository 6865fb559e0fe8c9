#include "app/start_hooks.h"

#include "engine/core/log.h"
#include "localization/text_table.h"

namespace lookwell {
namespace {

using StartHook = void (*)();

constexpr StartHook kStartHooks[] = {
    TextTable::Rebuild,
};

}  // namespace

void RunStartHooks() {
  for (const StartHook hook : kStartHooks) LogExceptions(hook);
}

}  // namespace lookwell
