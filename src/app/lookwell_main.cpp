#include "app/command_line.h"
#include "app/game_run.h"

int main(int argc, char** argv) {
  using namespace lookwell;
  return RunWithCommandLine(argc, argv, {.isDevelopmentBuild = LOOKWELL_DEVELOPMENT},
                            [](const RunOptions& options) { GameRun(options).Play(); });
}
