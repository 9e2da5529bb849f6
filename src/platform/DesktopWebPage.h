#pragma once
// Opens web pages with the desktop's opener program, started directly (no shell), so the
// address is one argument whatever it holds.
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/services/WebPage.h"

namespace rf {

class DesktopWebPage final : public WebPage {
 public:
  explicit DesktopWebPage(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  ~DesktopWebPage() override;
  bool open(const std::string& url) override;

 private:
  void reap();

  std::string opener_;
  std::vector<pid_t> children_;
};

}  // namespace rf
