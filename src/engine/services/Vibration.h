#pragma once
// Vibrates the device for a while.
namespace rf {

class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual bool supported() const = 0;
  virtual void vibrate(double milliseconds) = 0;
};

}  // namespace rf
