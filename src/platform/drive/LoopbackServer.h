#pragma once
// Test equipment: the real game server in a child process on a loopback port, with its own
// database, that can be stopped and started again on the same port (the server going down and
// coming back up under a running game).
#include <sys/types.h>

#include <string>
#include <thread>

namespace rf {

class LoopbackServer {
 public:
  LoopbackServer(std::string program, std::string database, std::string passKey)
      : program_(std::move(program)), database_(std::move(database)), passKey_(std::move(passKey)) {}
  ~LoopbackServer() { stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Starts the server (on the port it had before, or a free one the first time); false with the
  // reason when it does not say it listens.
  bool start(std::string& error);
  void stop();
  bool running() const { return pid_ > 0; }
  int port() const { return port_; }
  std::string url() const;

 private:
  std::string program_, database_, passKey_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::thread drain_;
};

}  // namespace rf
