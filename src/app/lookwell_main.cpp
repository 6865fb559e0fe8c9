#include "app/command_line.h"
#include "app/game_run.h"

#if defined(__SANITIZE_ADDRESS__)
// LeakSanitizer asks for these. When no session bus answers, libdbus loses the buffer in which it
// read why, while SDL looks for one as the window opens; nothing of ours can free it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) {
  using namespace lookwell;
  return RunWithCommandLine(argc, argv, {.isDevelopmentBuild = LOOKWELL_DEVELOPMENT},
                            [](const RunOptions& options) { GameRun(options).Play(); });
}
