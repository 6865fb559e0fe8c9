/*
 * Runs the built programs as child processes and judges them by exit status, output and the files
 * they leave. The driver reads one command on each line of its input and answers each with one
 * line of JSON, which the tests match up in order. Every test works in a temporary folder.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "desktop/device/data_folder.h"
#include "support/child_process.h"

namespace lookwell {
namespace {

using testing::HasSubstr;

TEST(Programs, BadInputGetsOneLineAndAFailingStatus) {
  const TemporaryFolder folder;
  // Cut off after the key, so the file exists but does not parse.
  Files::Write(folder / "broken.json", "{\"probe_urls\": ");
  // Holds the folder for the whole test, so that the program in the last row finds it in use.
  const DataFolder taken(folder / "taken");
  // Each row holds a program, its arguments and a piece of the message it must print.
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* problem;
  } cases[] = {
      {"lookwell", {}, "No display"},
      {"lookwell-drive", {"--window"}, "No display"},
      {"lookwell", {"--seed", "1"}, "--seed"},
      {"lookwell", {"--device", "toaster"}, "android|ios|editor"},
      {"lookwell", {"--screen", "0x99999999999"}, "WxH"},
      {"lookwell", {"--locale", "Klingon"}, "ll_CC"},
      {"lookwell-drive", {"--now", "2026-02-30T10:00:00"}, "there is no such date"},
      {"lookwell-drive", {"--now", "2026-02-28T24:00:00"}, "there is no such time of day"},
      {"lookwell-drive", {"--now", "2262-04-12T00:00:00"}, "from 1678 to 2261"},
      {"lookwell-drive", {"--now", "9999-12-31T23:59:59"}, "--now"},
      {"lookwell-drive", {"--now", "0001-01-01T00:00:00"}, "--now"},
      {"lookwell-drive", {"--free-mb", "-1"}, "--free-mb"},
      {"lookwell", {"--settings", folder / "broken.json"}, "broken.json"},
      {"lookwell", {"--settings", folder / "absent.json"}, "absent.json"},
      {"lookwell", {"--data-dir", folder / "broken.json/below"}, "Cannot write"},
      {"lookwell", {"--data-dir", "/proc"}, "Cannot write"},
      {"lookwell-drive", {"--data-dir", taken.Path()}, "Another copy"},
  };
  for (const auto& [program, arguments, problem] : cases) {
    SCOPED_TRACE(problem);
    // The empty environment has no display, which is what the first two rows run into. The data
    // folder's default place is moved into the temporary folder, so no row touches the user's own
    // data.
    std::vector<std::string> command{"env", "-i", "XDG_DATA_HOME=" + folder.Path().string(),
                                     ChildProcess::Program(program)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    ChildProcess child(command);
    EXPECT_GT(child.Wait(), 0);
    EXPECT_THAT(child.Errors(), HasSubstr(problem));
    // Exactly one line break means one message, without a trace or a usage text after it.
    EXPECT_EQ(std::ranges::count(child.Errors(), '\n'), 1) << child.Errors();
  }
}

TEST(Programs, TheDriverAnswersEveryLineAndWritesNothingElse) {
  const TemporaryFolder folder;
  const std::string shot = folder / "a shot.png";
  // The flag says whether the command should succeed. A carriage return at the end is accepted,
  // while missing, extra or half-numeric arguments are refused, and so is a line of over a million
  // characters.
  const std::pair<std::string, bool> script[] = {
      {"wait 0.5", true},
      {"look", true},
      {"tap 1.5 2", true},
      {"touch 3 down 5 5", true},
      {"touch 3 up 5 5", true},
      {"pause", true},
      {"resume\r", true},
      {"shot " + shot, true},
      {"", false},
      {"dance \xFF", false},
      {"wait -1", false},
      {"wait nan", false},
      {"tap 1", false},
      {"tap 1 2 3", false},
      {"tap 1 2x", false},
      {"touch 0 hover 1 1", false},
      {"shot /no/such/folder/shot.png", false},
      {"shot /dev/full", false},
      {"tap 1 2" + std::string(1 << 20, ' '), false},
      {"links", true},
  };
  std::string input;
  for (const auto& [command, ok] : script) input += command + "\n";
  ChildProcess child({ChildProcess::Program("lookwell-drive"), "--data-dir", folder / "data",
                      "--screen", "270x480"},
                     input);
  ASSERT_EQ(child.Wait(), 0) << child.Errors();

  std::istringstream answers(child.Output());
  std::string line;
  for (const auto& [command, ok] : script) {
    ASSERT_TRUE(std::getline(answers, line)) << command;
    const auto answer = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(answer["ok"], ok) << command;
    EXPECT_EQ(answer.contains("error"), !ok) << command;
    // An error may not repeat its command in full, which matters for the very long line.
    EXPECT_LT(line.size(), 200u) << command.substr(0, 20);
  }
  // Nothing may follow the last answer, such as a log line that strayed into the output.
  EXPECT_FALSE(std::getline(answers, line)) << line;
  // Each PNG file begins with these bytes, so the picture was really written.
  EXPECT_TRUE(Files::Read(shot).starts_with("\x89PNG"));
}

TEST(Programs, TheEndOfTheDriversInputEndsTheCommandUnderWay) {
  const TemporaryFolder folder;
  ChildProcess child({ChildProcess::Program("lookwell-drive"), "--data-dir", folder / "data",
                      "--screen", "270x480"},
                     "wait 1\nwait 100000\n");
  // Running out of input is the normal way to end, even in the middle of a wait.
  ASSERT_EQ(child.Wait(), 0) << child.Errors();
  std::istringstream answers(child.Output());
  std::string line;
  // The first wait finishes. The second is cut short and still gets its answer, with a failure.
  for (const bool ok : {true, false}) {
    ASSERT_TRUE(std::getline(answers, line));
    EXPECT_EQ(nlohmann::ordered_json::parse(line)["ok"], ok) << line;
  }
}

TEST(Programs, AFileThatOutgrowsTheSizeLimitFailsAsOnAFullDiskAndLeavesNothingBehind) {
  const TemporaryFolder folder;
  const auto data = folder / "data";
  // The next write of the preferences is larger than the limit, as every level's bundle is.
  Files::Write(data / "Preferences.json",
               nlohmann::json{{"GDPR_first", 1}, {"kept", std::string(100'000, 'x')}}.dump());
  // Bash counts this limit in units of 1024 bytes, so a file may grow to 65,536 bytes, less than
  // the 100,000 characters kept in the preferences. The program's path arrives as $0 and its
  // arguments as $@, and exec puts it in the shell's place.
  ChildProcess child(
      {"bash", "-c", "ulimit -f 64 && exec \"$0\" \"$@\"", ChildProcess::Program("lookwell-drive"),
       "--data-dir", data, "--screen", "270x480"},
      "wait 5\npause\nresume\nwait 1\nlook\n");
  // A write beyond the limit raises a signal that ends a process by default, so a status of 0
  // shows that the program withstands it.
  ASSERT_EQ(child.Wait(), 0);
  EXPECT_THAT(child.Output(), HasSubstr("Your device is out of storage."));
  EXPECT_THAT(child.Errors(), HasSubstr("Preferences.json: File too large"));
  // A failed write must also remove the temporary file it had begun.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

}  // namespace
}  // namespace lookwell
