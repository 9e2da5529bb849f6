/*
 * Each request leaves a lasting record in sent_, while its callback waits in waiting_. Answering
 * moves that callback, bound to its response, into ready_, where it stays until poll() runs it.
 * Ids rise with each post, so the first open record in sent_ is the oldest.
 */
#include "engine/services/fakes/FakeHttpClient.h"

#include <algorithm>

namespace rf {

HttpClient::Id FakeHttpClient::post(HttpRequest request, Done done) {
  Id id = next_++;
  bool valid = isWebUrl(request.url);
  sent_.push_back({id, std::move(request), valid});
  waiting_.emplace_back(id, std::move(done));
  // The failure is only queued, so the caller holds the id before the callback runs.
  if (!valid) answer(id, failed("not an http or https address", false));
  return id;
}

void FakeHttpClient::cancel(Id id) {
  std::erase_if(waiting_, [id](const auto& w) { return w.first == id; });
  for (auto& s : sent_) {
    if (s.id == id) s.open = false;
  }
}

int FakeHttpClient::poll() {
  // Taken out before the loop, so a callback may post or answer again; what it queues waits for
  // the next poll().
  auto now = std::move(ready_);
  ready_.clear();
  for (auto& fn : now) fn();
  return static_cast<int>(now.size());
}

int FakeHttpClient::inFlight() const { return static_cast<int>(waiting_.size()); }

HttpResponse FakeHttpClient::ok(int status, std::string body) {
  HttpResponse r;
  r.ok = true;
  r.status = status;
  r.body = std::move(body);
  return r;
}

HttpResponse FakeHttpClient::failed(std::string error, bool timedOut) {
  HttpResponse r;
  r.error = std::move(error);
  r.timedOut = timedOut;
  return r;
}

HttpClient::Id FakeHttpClient::oldestOpen() const {
  for (const auto& s : sent_) {
    if (s.open) return s.id;
  }
  // No request has id 0, so answer() finds nothing and returns.
  return 0;
}

void FakeHttpClient::answer(Id id, HttpResponse response) {
  auto it = std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& w) { return w.first == id; });
  if (it == waiting_.end()) return;
  Done done = std::move(it->second);
  waiting_.erase(it);
  for (auto& s : sent_) {
    if (s.id == id) s.open = false;
  }
  ready_.push_back([done = std::move(done), response = std::move(response)]() mutable { done(response); });
}

}  // namespace rf
