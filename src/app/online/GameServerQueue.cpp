/*
 * Sends form requests to one URL, one at a time. sendSQL drops, queues or posts a request, post
 * adds the common fields and hands the form to the HTTP client, and finished judges the response,
 * reports it through a hook and lets checkSQLQueue take the next entry. These steps share
 * awaiting_, which is cleared only in checkSQLQueue, after the hook has run. A request made from
 * inside a reply or failure hook is therefore queued behind the waiting ones instead of overtaking
 * them.
 */
#include "app/online/GameServerQueue.h"

#include <algorithm>
#include <array>

#include "core/Log.h"

namespace rf {

namespace {

constexpr std::array kPenaltyDropped = {"FB_RESTORE", "FB_STATUS", "UPDATE_USER", "UPDATE_EMPIRE", "UPDATE_CARDS",
                                        "GET_USER"};
// The ally actions are answered by a fresh load of the other player.
constexpr std::array kRefreshed = {"REQUEST_FRIEND", "ACCEPT_FRIEND", "REMOVE_FRIEND", "REMOVE_REQUEST"};
constexpr std::string_view kRefreshUser = "REFRESH_USER";
constexpr int kHttpOk = 200;

}  // namespace

GameServerQueue::GameServerQueue(HttpClient* http, std::string serverUrl, std::string passKey, Hooks hooks)
    : http_(http), url_(std::move(serverUrl)), passKey_(std::move(passKey)), hooks_(std::move(hooks)) {}

GameServerQueue::~GameServerQueue() {
  // The completion callback captures this, so a request still in flight must not outlive the
  // queue.
  if (http_ && awaiting_) http_->cancel(request_);
}

bool GameServerQueue::droppedByPenalty(std::string_view kind) {
  return std::find(kPenaltyDropped.begin(), kPenaltyDropped.end(), kind) != kPenaltyDropped.end();
}

bool GameServerQueue::answers(std::string_view replyType, std::string_view kind) {
  if (replyType == kind) return true;
  return replyType == kRefreshUser && std::find(kRefreshed.begin(), kRefreshed.end(), kind) != kRefreshed.end();
}

void GameServerQueue::sendSQL(RequestVars vars, const std::string& kind) {
  // Tested before awaiting_, and queued entries come back through here, so a request that waited
  // is tested again at its turn.
  if (hooks_.penaltyActive && hooks_.penaltyActive() && droppedByPenalty(kind)) {
    log::info("game server: " + kind + " dropped during the clock penalty");
    if (hooks_.dropped) hooks_.dropped(kind);
    return;
  }
  if (awaiting_) {
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.sqlType == kind; });
    if (it != queue_.end()) {
      it->sqlData = std::move(vars);
    } else {
      queue_.push_back({std::move(vars), kind});
    }
    return;
  }
  post(std::move(vars), kind);
}

void GameServerQueue::post(RequestVars vars, const std::string& kind) {
  // The common fields are set on sending, not on queueing, so a request that waited carries the
  // player id of the moment it goes out.
  vars.set("passKey", passKey_);
  vars.set("version", kVersion);
  vars.set("action", kind);
  vars.set("uID", hooks_.playerGUID ? hooks_.playerGUID() : std::string());
  sqlVariables_ = vars;
  if (!http_) {
    log::warn("game server: no HTTP client for " + kind);
    return;
  }
  // Both are set before the client is called, so finished would find them even if the callback ran
  // within the call.
  awaiting_ = true;
  inFlight_ = kind;
  HttpRequest request;
  request.url = url_;
  request.body = formEncode(vars.fields());
  request.timeoutMs = timeoutMs_;
  request_ = http_->post(std::move(request), [this](HttpResponse& response) { finished(response); });
}

void GameServerQueue::finished(HttpResponse& response) {
  const std::string kind = inFlight_;
  std::string why;
  FormFields reply;
  if (!response.ok) {
    why = response.timedOut ? "timed out" : "no answer";
  } else if (response.status != kHttpOk) {
    why = "HTTP status " + std::to_string(response.status);
  } else {
    reply = formDecode(response.body);
    const std::string type = formGet(reply, "TYPE", "");
    if (reply.empty()) {
      why = "an empty or undecodable reply";
    } else if (!answers(type, kind)) {
      // The type is the server's own text, so at most 32 characters of it reach the log.
      why = "a reply of kind '" + type.substr(0, 32) + "'";
    }
  }
  if (why.empty()) {
    if (hooks_.reply) hooks_.reply(kind, reply);
  } else {
    log::warn("game server: " + kind + " failed: " + why);
    if (hooks_.failure) hooks_.failure(kind);
  }
  checkSQLQueue();
}

void GameServerQueue::checkSQLQueue() {
  awaiting_ = false;
  inFlight_.clear();
  // A head dropped by the penalty must not hold up the requests behind it.
  while (!awaiting_ && !queue_.empty()) {
    // Taken out before sendSQL, which may itself search or extend the queue.
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    SQLType = entry.sqlType;
    sendSQL(std::move(entry.sqlData), entry.sqlType);
  }
}

}  // namespace rf
