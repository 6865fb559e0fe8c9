/*
 * Builds a Driver from the parsed options and has it answer commands from standard input on
 * standard output, with the exit status left to RunWithCommandLine.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/driver/drive_commands.h"
#include "app/driver/driver.h"

int main(int argc, char** argv) {
  using namespace lookwell;
  return RunWithCommandLine(argc, argv,
                            {.isDevelopmentBuild = LOOKWELL_DEVELOPMENT, .isScripted = true},
                            [](const RunOptions& options) {
                              Driver driver(options);
                              AnswerCommands(driver, std::cin, std::cout);
                            });
}
