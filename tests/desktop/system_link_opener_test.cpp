/*
 * Runs small shell scripts in place of the desktop's link opener and checks which links reach them
 * and what `Open` reports.
 */
#include "desktop/device/system_link_opener.h"

#include <sys/wait.h>

#include "support/test_device.h"

namespace lookwell {
namespace {

TEST(SystemLinkOpener, PassesWebAndMailLinksAsOneArgumentAndRefusesTheRest) {
  TestDevice app;
  // Appends each argument with a bar after it to opener.log, so a link that was split at its space
  // or expanded by a shell would show there.
  app.Write("opener", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n");
  std::filesystem::permissions(app.Folder() / "opener", std::filesystem::perms::owner_all);
  SystemLinkOpener opener(app.Folder() / "opener");

  for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a\nb"}) {
    EXPECT_FALSE(opener.Open(url)) << url;
  }
  for (const char* url : {"HTTPS://a/$(id) b;c", "mailto:a@b"}) {
    EXPECT_TRUE(opener.Open(url)) << url;
    // Lets the script finish, so its text is in the log before the next one starts.
    wait(nullptr);
  }
  EXPECT_EQ(app.Read("opener.log"), "HTTPS://a/$(id) b;c|mailto:a@b|");
  EXPECT_FALSE(SystemLinkOpener("/no/such/opener").Open("https://a"));
}

TEST(SystemLinkOpener, CountsAnOpenerThatEndsInFailureAsNotOpened) {
  TestDevice app;
  const struct {
    const char* name;
    const char* script;
    bool opens;
  } openers[] = {
      {"hands-on", "exit 0", true},
      // As the desktop's opener does when nothing takes such links.
      {"no-handler", "exit 3", false},
      {"killed", "kill -KILL $$", false},
      // The browser itself, in the foreground, until its file goes.
      {"browser", "while [ -e \"$0\" ]; do sleep 0.01; done", true},
  };
  for (const auto& [name, script, opens] : openers) {
    app.Write(name, std::string("#!/bin/sh\n") + script + "\n");
    std::filesystem::permissions(app.Folder() / name, std::filesystem::perms::owner_all);
    EXPECT_EQ(SystemLinkOpener(app.Folder() / name).Open("https://a"), opens) << name;
  }
  // The browser script loops while its own file exists, so removing the file ends it; the loop
  // below then reaps children until `wait` finds none left.
  std::filesystem::remove(app.Folder() / "browser");
  while (wait(nullptr) > 0) {
  }
}

}  // namespace
}  // namespace lookwell
