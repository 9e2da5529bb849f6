/*
 * Runs the server program as a child whose output comes back through a pipe, and learns its port
 * from the line it prints. start() reads the pipe itself until that line, then a thread takes
 * over. The port outlives stop(), so the next start() asks for the same one.
 */
#include "platform/drive/LoopbackServer.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace rf {

namespace {
constexpr const char* kListening = "listening on 127.0.0.1:";
constexpr const char* kHandler = "/BrakmoorHandler.ashx";
}  // namespace

std::string LoopbackServer::url() const {
  return "http://127.0.0.1:" + std::to_string(port_) + kHandler;
}

bool LoopbackServer::start(std::string& error) {
  if (running()) return true;
  const std::string listen = "127.0.0.1:" + std::to_string(port_);
  int out[2];
  if (::pipe(out) != 0) {
    error = "no pipe for the server";
    return false;
  }
  pid_ = ::fork();
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a run that crashed
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::setenv("RUNEFELL_PASS_KEY", passKey_.c_str(), 1);
    ::execl(program_.c_str(), program_.c_str(), "--db", database_.c_str(), "--listen", listen.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string seen;
  char c = 0;
  bool listening = false;
  while (::read(out[0], &c, 1) == 1) {
    seen += c;
    const auto at = seen.find(kListening);
    // The port is read only once the line is whole: of 4100, the first digit alone would give 4.
    if (at != std::string::npos && c == '\n') {
      port_ = std::atoi(seen.c_str() + at + std::char_traits<char>::length(kListening));
      listening = true;
      break;
    }
  }
  // Output left unread would fill the pipe and block the server in a write.
  drain_ = std::thread([fd = out[0]] {
    char buffer[4096];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    ::close(fd);
  });
  if (!listening) {
    stop();
    error = "the server did not start: " + seen.substr(0, 400);
    return false;
  }
  return true;
}

void LoopbackServer::stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Joined after the kill, since the thread's read ends only when the child's end of the pipe
  // closes.
  if (drain_.joinable()) drain_.join();
}

}  // namespace rf
