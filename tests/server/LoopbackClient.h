#pragma once
// A plain blocking HTTP/1.1 client for loopback: tests and the load benchmark speak to the server
// through it exactly as the game does, one request at a time on a kept-alive connection.
#include <cstdint>
#include <string>
#include <string_view>

namespace rf::server::testing {

struct HttpAnswer {
  int status = 0;  // 0 when the connection failed
  std::string body;
};

class LoopbackClient {
 public:
  explicit LoopbackClient(std::uint16_t port) : port_(port) {}
  ~LoopbackClient();
  LoopbackClient(const LoopbackClient&) = delete;
  LoopbackClient& operator=(const LoopbackClient&) = delete;

  HttpAnswer post(std::string_view path, std::string_view body,
                  std::string_view contentType = "application/x-www-form-urlencoded");
  HttpAnswer raw(std::string_view request);  // sends bytes as they are, reads one answer
  bool connect();
  void close();

 private:
  HttpAnswer readAnswer();
  bool sendAll(std::string_view data);

  std::uint16_t port_;
  int fd_ = -1;
  std::string pending_;
};

}  // namespace rf::server::testing
