/*
 * Accepts connections on its own thread, records what each one sent and writes back the fixed
 * reply given at construction. The socket is listening before the constructor returns, so a client
 * may connect at once. Tests read the recorded requests through seen(), which shares a mutex with
 * the thread. The destructor ends the loop by shutting the listening socket, then waits for the
 * thread.
 */
#pragma once
// A one-thread HTTP server on loopback for the client's tests: it reads one request at a time
// and answers it after a delay, or never.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rf::test {

class LoopbackServer {
 public:
  // `head` is the request line and headers without the blank line, and `body` is what follows it.
  struct Seen {
    std::string head;
    std::string body;
  };

  // `delayMs` < 0 means the server takes the request and never answers.
  LoopbackServer(int status, std::string reply, int delayMs = 0)
      : status_(status), reply_(std::move(reply)), delayMs_(delayMs) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    listen(fd_, 8);
    // Started last, since serve() needs the listening socket.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // The flag is set before the shutdown, which wakes a thread waiting in accept(). held_ has no
    // lock, so it may be read only after the join.
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
    for (int c : held_) close(c);
  }

  std::string url(const std::string& path = "/handler") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  void serve() {
    while (!stop_) {
      int c = accept(fd_, nullptr, nullptr);
      // The usual way out: accept() fails once the destructor has shut the socket.
      if (c < 0) return;
      Seen s = readRequest(c);
      {
        // Recorded before the delay and the reply, so a client that has its answer will find its
        // request in seen().
        std::lock_guard lock(mutex_);
        seen_.push_back(s);
      }
      if (delayMs_ < 0) {
        // Kept open, because closing it would tell the client that no answer is coming. The
        // destructor closes it.
        held_.push_back(c);
        continue;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
      std::string out = "HTTP/1.1 " + std::to_string(status_) +
                        " X\r\nContent-Length: " + std::to_string(reply_.size()) +
                        "\r\nConnection: close\r\n\r\n" + reply_;
      (void)!write(c, out.data(), out.size());
      close(c);
    }
  }
  static Seen readRequest(int c) {
    std::string data;
    char buf[4096];
    // npos means that the end of the headers has not been seen yet.
    std::size_t want = std::string::npos;
    while (want == std::string::npos || data.size() < want) {
      ssize_t n = read(c, buf, sizeof buf);
      if (n <= 0) break;
      data.append(buf, static_cast<std::size_t>(n));
      std::size_t end = data.find("\r\n\r\n");
      if (end != std::string::npos && want == std::string::npos) {
        std::size_t cl = data.find("Content-Length: ");
        // 16 is the length of "Content-Length: ". Without that header the body counts as empty.
        std::size_t length = cl == std::string::npos ? 0 : std::stoul(data.substr(cl + 16));
        // With headers of 100 bytes and a body of 18 the request is complete at 100 + 4 + 18 = 122
        // bytes. It may arrive in several reads.
        want = end + 4 + length;
      }
    }
    std::size_t end = data.find("\r\n\r\n");
    // The connection ended before the blank line, so all that came goes into the head.
    if (end == std::string::npos) return {data, ""};
    return {data.substr(0, end), data.substr(end + 4)};
  }

  int status_;
  std::string reply_;
  int delayMs_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Seen> seen_;
  std::vector<int> held_;
};

}  // namespace rf::test
