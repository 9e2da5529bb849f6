#include "platform/DesktopWebPage.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "core/Log.h"
#include "engine/services/HttpClient.h"

extern char** environ;

namespace rf {

DesktopWebPage::~DesktopWebPage() { reap(); }

bool DesktopWebPage::open(const std::string& url) {
  reap();
  if (!isWebUrl(url)) {
    log::warn("web page refused, not an http or https address");
    return false;
  }
  std::string program = opener_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    log::warn("cannot start " + opener_ + " to open a web page");
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopWebPage::reap() {
  // The opener usually hands the page on and ends at once; collect it so it leaves no zombie.
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace rf
