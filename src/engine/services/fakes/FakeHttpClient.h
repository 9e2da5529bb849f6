#pragma once
// HTTP for tests: requests are recorded and answered by the test (reply, fail, timeOut);
// callbacks run from poll(), as with the real client. Addresses that are not http or https
// fail as they would for real.
#include <deque>
#include <functional>
#include <vector>

#include "engine/services/HttpClient.h"

namespace rf {

class FakeHttpClient final : public HttpClient {
 public:
  struct Sent {
    Id id;
    HttpRequest request;
    bool open = true;  // not yet answered or cancelled
  };

  Id post(HttpRequest request, Done done) override;
  void cancel(Id id) override;
  int poll() override;
  int inFlight() const override;

  const std::vector<Sent>& sent() const { return sent_; }
  // Answers the oldest open request.
  void reply(int status, std::string body) { answer(oldestOpen(), ok(status, std::move(body))); }
  void fail(std::string error) { answer(oldestOpen(), failed(std::move(error), false)); }
  void timeOut() { answer(oldestOpen(), failed("timed out", true)); }

 private:
  static HttpResponse ok(int status, std::string body);
  static HttpResponse failed(std::string error, bool timedOut);
  Id oldestOpen() const;
  void answer(Id id, HttpResponse response);

  std::vector<Sent> sent_;
  std::vector<std::pair<Id, Done>> waiting_;
  std::deque<std::function<void()>> ready_;
  Id next_ = 1;
};

}  // namespace rf
