#pragma once
// Opens a web page in the player's browser (the privacy page, the store listing). Only http://
// and https:// addresses are opened; the browser is started directly, never through a shell.
#include <string>

namespace rf {

class WebPage {
 public:
  virtual ~WebPage() = default;
  // False when the address is refused or no browser could be started.
  virtual bool open(const std::string& url) = 0;
};

}  // namespace rf
