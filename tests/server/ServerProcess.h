#pragma once
// The real game server in a child process on a loopback port, with its own database; the
// server's own tests and the game's online tests both start it this way.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

namespace rf::test {

// The pass key the game's online tests give the server they start.
inline constexpr const char* kPassKey = "Loop1Key2Of3Length23!ab";

class ServerProcess {
 public:
  // Port 0 lets the server pick a free port; a given port takes it up again after a stop.
  // A `maxFiles` above 0 limits the descriptors the server may open. Without a `program` the
  // server of the build is started.
  ServerProcess(const std::filesystem::path& db, const char* key, int port = 0, rlim_t maxFiles = 0,
                std::string program = {}) {
    if (program.empty()) {
      const char* build = std::getenv("RUNEFELL_BUILD");
      program = std::string(build ? build : "build/release") + "/bin/runefell-server";
    }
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
      if (maxFiles) {
        const rlimit limit{maxFiles, maxFiles};
        ::setrlimit(RLIMIT_NOFILE, &limit);
      }
      ::execl(program.c_str(), program.c_str(), "--db", db.c_str(), "--listen", listen.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    // The port is in the line that says the server listens.
    std::string seen;
    char c = 0;
    while (::read(out[0], &c, 1) == 1) {
      seen += c;
      const auto at = seen.find("listening on 127.0.0.1:");
      if (at != std::string::npos && c == '\n') {
        port_ = static_cast<std::uint16_t>(std::stoi(seen.substr(at + 23)));
        break;
      }
    }
    // Keep reading its log so that the child never blocks on a full pipe.
    drain_ = std::thread([fd = out[0]] {
      char buffer[4096];
      while (::read(fd, buffer, sizeof buffer) > 0) {
      }
      ::close(fd);
    });
  }
  ~ServerProcess() { kill(); }

  std::uint16_t port() const { return port_; }
  pid_t pid() const { return pid_; }
  // Stops the server at once and waits for it.
  void kill() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    if (drain_.joinable()) drain_.join();
  }
  void signal(int sig) { ::kill(pid_, sig); }
  // Waits for the server to end and gives its status.
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return status;
  }
  // Processor time the server has used so far, in seconds.
  double cpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  }

 private:
  pid_t pid_ = -1;
  std::uint16_t port_ = 0;
  bool reaped_ = false;
  std::thread drain_;
};

}  // namespace rf::test
