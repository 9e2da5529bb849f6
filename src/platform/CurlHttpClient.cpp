/*
 * Runs each POST as a curl easy handle inside one multi handle. post() sets the transfer up and
 * files it under its id; poll() lets curl advance, gathers what has ended and passes it to
 * finish(), which calls Done. Addresses that fail isWebUrl() go to a side list answered at the
 * next poll, so Done never runs inside post(). idleMs() tells the loop how long it may wait
 * between polls.
 */
#include "platform/CurlHttpClient.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace rf {

namespace {
constexpr double kMaxIdleMs = 50;  // while transfers run, the loop looks in at least this often

// curl calls this for each piece of the reply; returning a count other than the one received would
// abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

// curl keeps plain pointers to the request body and to reply, so a Transfer must stay at one
// address until its handle has left the multi handle.
struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  std::string reply;
  Done done;

  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

CurlHttpClient::CurlHttpClient() {
  initCurlOnce();
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Handles leave the multi handle before ~Transfer cleans them up, and the multi handle goes
  // last. Callbacks still waiting are dropped unrun.
  for (auto& [id, t] : transfers_) curl_multi_remove_handle(multi_, t->easy);
  transfers_.clear();
  curl_multi_cleanup(multi_);
}

HttpClient::Id CurlHttpClient::post(HttpRequest request, Done done) {
  Id id = next_++;
  if (!isWebUrl(request.url)) {
    HttpResponse r;
    r.error = "not an http or https address";
    refused_.emplace_back(std::move(done), std::move(r));
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  t->done = std::move(done);
  t->easy = curl_easy_init();
  t->headers = curl_slist_append(nullptr, ("Content-Type: " + t->request.contentType).c_str());
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
  // Only the two schemes, also after a redirect, which is not followed anyway.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  // Rounded up and kept at 1 or more, because curl reads 0 as no limit: 0.3 becomes 1, 1500.2
  // becomes 1501.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, std::ceil(t->request.timeoutMs))));
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->reply);
  curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
  curl_multi_add_handle(multi_, e);
  transfers_.emplace(id, std::move(t));
  return id;
}

void CurlHttpClient::cancel(Id id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(multi_, it->second->easy);
  transfers_.erase(it);
}

int CurlHttpClient::poll() {
  int ran = 0;
  // Moved to a local list, so a callback that posts another bad address adds to the next poll's
  // list and not to the one being walked.
  auto refused = std::move(refused_);
  refused_.clear();
  for (auto& [done, r] : refused) {
    done(r);
    ++ran;
  }
  if (transfers_.empty()) return ran;
  int running = 0;
  curl_multi_perform(multi_, &running);
  // Take every finished transfer first: a callback may cancel or start others.
  std::vector<std::pair<Id, CURLcode>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    finished.emplace_back(static_cast<Id>(reinterpret_cast<std::uintptr_t>(priv)), msg->data.result);
  }
  for (auto [id, code] : finished) {
    if (transfers_.count(id)) ++ran;
    finish(id, code);
  }
  return ran;
}

void CurlHttpClient::finish(Id id, CURLcode code) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  std::unique_ptr<Transfer> t = std::move(it->second);
  // Taken out of the map before Done runs, so the callback no longer sees this transfer in flight
  // and may post or cancel freely.
  transfers_.erase(it);
  curl_multi_remove_handle(multi_, t->easy);
  HttpResponse r;
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    // A completed exchange counts as ok whatever its status: a 404 gives ok with status 404.
    r.ok = true;
    r.status = static_cast<int>(status);
    r.body = std::move(t->reply);
  } else {
    r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    r.error = curl_easy_strerror(code);
  }
  t->done(r);
}

double CurlHttpClient::idleMs() const {
  if (!refused_.empty()) return 0;
  if (transfers_.empty()) return INFINITY;
  long ms = -1;
  curl_multi_timeout(multi_, &ms);
  // curl gives -1 when it has no timer set, which becomes 50 here; 7 stays 7 and 200 is cut to 50.
  return ms < 0 ? kMaxIdleMs : std::min<double>(static_cast<double>(ms), kMaxIdleMs);
}

}  // namespace rf
