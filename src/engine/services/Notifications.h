#pragma once
// Local notifications shown by the system while the game is away.
#include <string>

namespace rf {

struct LocalNotification {
  int id = 0;
  double delaySeconds = 0;
  std::string title;
  std::string body;
  std::string shortText;
  std::string sound;  // a file of the assets, or empty for none
  std::string icon;
  bool vibrate = false;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual bool supported() const = 0;
  virtual bool start() = 0;
  virtual bool schedule(const LocalNotification& notification) = 0;
  virtual void cancel(int id) = 0;
};

}  // namespace rf
