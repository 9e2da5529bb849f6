#pragma once
// Records the pages the game opens; refuses what the real one refuses.
#include <string>
#include <vector>

#include "engine/services/HttpClient.h"
#include "engine/services/WebPage.h"

namespace rf {

class FakeWebPage final : public WebPage {
 public:
  bool open(const std::string& url) override {
    if (!isWebUrl(url)) return false;
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace rf
