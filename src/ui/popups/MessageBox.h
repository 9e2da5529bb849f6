#pragma once
// The game server's message and the notice of a newer version. The update button opens the app's
// page in the store of the platform, chosen by init.
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class WebPage;

class MessageBox : public MovieClip {
 public:
  static constexpr std::string_view kTestflightText = "Important update available on Testflight App.";

  MessageBox();

  void init(bool isAndroid);
  // 1: an update is offered and the box may be closed; 2: an important update, no way around it;
  // 3: an update from the test channel, nothing to press.
  void initVersion(int type);
  void initMessage(std::string_view message);

  WebPage* web = nullptr;
  std::string androidStoreUrl;
  std::string iosStoreUrl;
  std::string storeLink;  // the link chosen by init
};

}  // namespace rf
