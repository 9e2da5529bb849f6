#pragma once
// The one way to the game server: a request goes out at once when nothing is in flight, else
// it waits in a queue that holds at most one request of each kind (a newer one of a waiting
// kind takes its variables and keeps its place). A request ends in exactly one of its reply and
// its failure, each reported with the kind that was in flight; then the next waiting request
// goes out. A time-out, an HTTP error, an undecodable reply and a reply whose TYPE does not
// answer the request are failures. While the clock penalty runs, the upload and profile kinds
// are dropped, also when they reach the head of the queue; the requests behind them still go.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "app/online/RequestVars.h"
#include "core/FormEncoding.h"
#include "engine/services/HttpClient.h"

namespace rf {

class GameServerQueue {
 public:
  struct Entry {
    RequestVars sqlData;
    std::string sqlType;
  };
  struct Hooks {
    std::function<bool()> penaltyActive;
    std::function<std::string()> playerGUID;
    std::function<void(const std::string& kind, const FormFields& reply)> reply;
    std::function<void(const std::string& kind)> failure;
    std::function<void(const std::string& kind)> dropped;  // discarded by the penalty
  };

  static constexpr double kTimeoutMs = 20000;
  static constexpr const char* kVersion = "1";

  GameServerQueue(HttpClient* http, std::string serverUrl, std::string passKey, Hooks hooks);
  ~GameServerQueue();
  GameServerQueue(const GameServerQueue&) = delete;
  GameServerQueue& operator=(const GameServerQueue&) = delete;

  // How long a request may take before it counts as failed.
  void setTimeoutMs(double ms) { timeoutMs_ = ms; }

  // Sends, queues or (under the penalty) drops a built request.
  void sendSQL(RequestVars vars, const std::string& kind);

  // Kinds the clock penalty discards.
  static bool droppedByPenalty(std::string_view kind);
  // Whether a reply of this TYPE answers a request of this kind.
  static bool answers(std::string_view replyType, std::string_view kind);

  bool awaitingSQL() const { return awaiting_; }
  const std::string& inFlight() const { return inFlight_; }
  const std::deque<Entry>& sqlQueue() const { return queue_; }
  // The variables last handed to the client, common fields included.
  const RequestVars& sqlVariables() const { return sqlVariables_; }

  // The kind last built or taken from the queue: the builders write it, the social controller
  // reads it. Failures are not decided by it (a newer build would take the older failure).
  std::string SQLType;

 private:
  void post(RequestVars vars, const std::string& kind);
  void finished(HttpResponse& response);
  void checkSQLQueue();

  HttpClient* http_;
  std::string url_;
  std::string passKey_;
  Hooks hooks_;
  double timeoutMs_ = kTimeoutMs;
  bool awaiting_ = false;
  std::string inFlight_;
  HttpClient::Id request_ = 0;
  std::deque<Entry> queue_;
  RequestVars sqlVariables_;
};

}  // namespace rf
