#include "desktop/device/system_link_opener.h"

#include <sys/wait.h>

#include "support/test_device.h"

namespace lookwell {
namespace {

TEST(SystemLinkOpener, PassesWebAndMailLinksAsOneArgumentAndRefusesTheRest) {
  TestDevice app;
  app.Write("opener", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n");
  std::filesystem::permissions(app.Folder() / "opener", std::filesystem::perms::owner_all);
  SystemLinkOpener opener(app.Folder() / "opener");

  for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "http://a\nb"}) {
    EXPECT_FALSE(opener.Open(url)) << url;
  }
  for (const char* url : {"HTTPS://a/$(id) b;c", "mailto:a@b"}) {
    EXPECT_TRUE(opener.Open(url)) << url;
    wait(nullptr);
  }
  EXPECT_EQ(app.Read("opener.log"), "HTTPS://a/$(id) b;c|mailto:a@b|");
  EXPECT_FALSE(SystemLinkOpener("/no/such/opener").Open("https://a"));
}

}  // namespace
}  // namespace lookwell
