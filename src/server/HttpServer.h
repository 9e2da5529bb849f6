#pragma once
// The HTTP side of the server: accepts connections, reads each POST to the handler path within
// the size and time bounds, hands the body to the processor and writes its answer back.
#include <cstdint>
#include <memory>
#include <string>

namespace rf::server {

class Processor;

inline constexpr std::string_view kHandlerPath = "/BrakmoorHandler.ashx";

struct HttpSettings {
  std::string address = "127.0.0.1";
  std::uint16_t port = 8080;  // 0 picks a free one
  int threads = 2;
  int requestTimeoutSeconds = 30;  // to receive a whole request, kept-alive wait included
};

class HttpServer {
 public:
  HttpServer(HttpSettings settings, Processor& processor);
  ~HttpServer();  // NOLINT(bugprone-exception-escape): see its definition
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  void start();  // throws when the address cannot be bound
  std::uint16_t port() const;
  // Stops accepting and closes idle connections; requests under way are answered first.
  void stop();
  void wait();  // returns once stopped and every connection is closed

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace rf::server
