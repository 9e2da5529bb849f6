#pragma once
// HTTP and HTTPS POST for the game server. A request never blocks: the transfer runs in the
// background and its callback runs on the game thread from poll(). Only http:// and https://
// addresses are fetched; anything else fails. Every request has a time-out.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rf {

struct HttpResponse {
  bool ok = false;  // a reply came (any status)
  int status = 0;   // HTTP status, 0 without a reply
  std::string body;
  std::string error;  // why there was no reply: refused, time-out, bad address
  bool timedOut = false;
};

struct HttpRequest {
  std::string url;
  std::string body;
  std::string contentType = "application/x-www-form-urlencoded";
  double timeoutMs = 30000;
};

class HttpClient {
 public:
  using Done = std::function<void(HttpResponse&)>;
  using Id = std::uint64_t;

  virtual ~HttpClient() = default;
  virtual Id post(HttpRequest request, Done done) = 0;
  // Drops a request; its callback never runs. Unknown ids are ignored.
  virtual void cancel(Id id) = 0;
  virtual int poll() = 0;  // runs callbacks of finished requests; returns how many
  virtual int inFlight() const = 0;
};

// Whether a URL is one the client will fetch: http:// or https:// and a host.
bool isWebUrl(std::string_view url);

}  // namespace rf
