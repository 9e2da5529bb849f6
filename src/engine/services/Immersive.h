#pragma once
// Full-screen mode that hides the system's bars where the device has them.
namespace rf {

class Immersive {
 public:
  virtual ~Immersive() = default;
  virtual bool supported() const = 0;
  virtual void enter() = 0;
};

}  // namespace rf
