#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temporary_folder.h"

namespace lookwell {

// A program that a test runs, with its output kept. It never outlives the test.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command, std::string_view input = "") {
    const std::string streams[] = {folder / "input", folder / "output", folder / "errors"};
    for (const std::string& stream : streams) Files::Write(stream, &stream == streams ? input : "");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid = fork();
    if (pid < 0) throw std::runtime_error("Cannot start " + command.front());
    if (pid > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    for (int i = 0; i < 3; ++i) dup2(open(streams[i].c_str(), O_RDWR | O_CLOEXEC), i);
    execvp(arguments.front(), arguments.data());
    _exit(127);
  }
  ~ChildProcess() { Terminate(); }

  // One of the game's own programs, which are built next to the tests.
  static std::string Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
  }

  // The exit status, or minus the signal that killed it.
  int Wait() {
    if (int raw = 0; !status && waitpid(pid, &raw, 0) == pid)
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    return status.value();
  }
  int Terminate() {
    if (!status) kill(pid, SIGTERM);
    return Wait();
  }

  std::string Output() const { return Files::Read(folder / "output"); }
  std::string Errors() const { return Files::Read(folder / "errors"); }

 private:
  TemporaryFolder folder;
  pid_t pid = 0;
  std::optional<int> status;
};

}  // namespace lookwell
