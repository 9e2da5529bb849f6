#pragma once
// The real game server in a child process on a loopback port, with its own database.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace rf::test {

inline constexpr const char* kPassKey = "Loop1Key2Of3Length23!ab";

class ServerProcess {
 public:
  // Port 0 lets the server pick a free port; a given port takes it up again after a stop.
  ServerProcess(const std::filesystem::path& db, const char* key, int port = 0) {
    const char* build = std::getenv("RUNEFELL_BUILD");
    const std::string program = std::string(build ? build : "build/release") + "/bin/runefell-server";
    const std::string listen = "127.0.0.1:" + std::to_string(port);
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that crashed
      ::dup2(out[1], 2);
      ::dup2(out[1], 1);
      ::close(out[0]);
      ::setenv("RUNEFELL_PASS_KEY", key, 1);
      ::execl(program.c_str(), program.c_str(), "--db", db.c_str(), "--listen", listen.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    std::string seen;
    char c = 0;
    while (::read(out[0], &c, 1) == 1) {
      seen += c;
      const auto at = seen.find("listening on 127.0.0.1:");
      if (at != std::string::npos && c == '\n') {
        port_ = std::stoi(seen.substr(at + 23));
        break;
      }
    }
    drain_ = std::thread([fd = out[0]] {
      char buffer[4096];
      while (::read(fd, buffer, sizeof buffer) > 0) {
      }
      ::close(fd);
    });
  }
  ~ServerProcess() { kill(); }
  void kill() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    if (drain_.joinable()) drain_.join();
  }
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::thread drain_;
};

}  // namespace rf::test
