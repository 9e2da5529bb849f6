/*
 * A small shell script takes the place of the browser opener and writes each argument it receives
 * in brackets on its own line, so an address that was split or altered would not match. The other
 * test checks that addresses of other kinds, and an opener that cannot be started, make open
 * return false.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "TempFolder.h"
#include "platform/DesktopWebPage.h"

namespace rf {
namespace {

TEST(DesktopWebPage, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  test::TempFolder dir;
  std::string out = (dir.path() / "args").string();
  std::string opener =
      dir.write("opener", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + out + "'\n");
  chmod(opener.c_str(), 0755);

  DesktopWebPage web(opener);
  const std::string url = "https://example.org/p?a=1&b=$(touch${IFS}x);`touch${IFS}x`||x&&touch${IFS}x";
  ASSERT_TRUE(web.open(url));
  std::string got;
  // The script may still be running when open returns, so its output is awaited for about two
  // seconds.
  for (int i = 0; i < 200 && got.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    got = ss.str();
  }
  EXPECT_EQ(got, "[" + url + "]\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x"));
}

TEST(DesktopWebPage, RefusesWhatIsNotAWebPage) {
  DesktopWebPage web("/nonexistent/opener");
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", ""})
    EXPECT_FALSE(web.open(url)) << url;
  EXPECT_FALSE(web.open("https://example.org")) << "no opener program: reported, not thrown";
}

}  // namespace
}  // namespace rf
