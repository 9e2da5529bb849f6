#pragma once
// HTTP and HTTPS POST over libcurl's multi interface. Transfers advance only in poll(), on the
// game thread, which never waits on the network: a frame is never blocked by a request.
#include <curl/curl.h>

#include <map>
#include <memory>

#include "engine/services/HttpClient.h"

namespace rf {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  Id post(HttpRequest request, Done done) override;
  void cancel(Id id) override;
  int poll() override;
  int inFlight() const override { return static_cast<int>(transfers_.size()); }
  // How long the loop may sleep before poll() has work: curl's own advice, capped.
  double idleMs() const;

 private:
  struct Transfer;

  void finish(Id id, CURLcode code);

  CURLM* multi_;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<Done, HttpResponse>> refused_;  // bad addresses, reported on poll
  Id next_ = 1;
};

}  // namespace rf
