#pragma once
// The request kinds the game sends, each answered by one function. A kind either only reads (it
// may run beside others on a reading connection) or writes (it runs on the one writing
// connection, in a savepoint of the batch that commits it).
#include <cstdint>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FormEncoding.h"
#include "server/Input.h"
#include "server/RankIndex.h"
#include "server/Storage.h"

namespace rf::server {

// What the operator sets when starting the server.
struct ServerSettings {
  std::string passKey;
  std::string message;    // shown to players once per id; empty for none
  std::string messageId;
  double updateVersion = 0;  // the newest game version; 0 for no notice
  int updateType = 1;        // 1 optional, 2 important, 3 important, test channel
};

// An upload's variables read and checked ahead, off the writer's thread.
struct UploadData {
  UserFields user;
  std::vector<std::pair<std::string_view, double>> values;
  std::optional<std::vector<Row>> tiles, units, boosters, albums;
  std::optional<double> result;
};
// Reads what an upload kind stores; throws Refusal on a bad value.
UploadData readUploadData(const Input& in, std::string_view action);

struct Context {
  Storage& db;
  RankIndex& ranks;
  std::int64_t nowMs;
  std::vector<std::function<void()>>& afterCommit;  // run once the request's writes are durable
  bool canWrite = true;  // false on a reading connection
  const UploadData* upload = nullptr;  // read ahead, for the kinds that have it
};

// Thrown by a reading answer that finds it must write after all: the request goes to the writer.
struct NeedsWriter {};

class Reply {
 public:
  void put(std::string_view name, std::string_view value) { fields_.emplace_back(name, value); }
  void put(std::string_view name, double value);
  void putIndexed(std::string_view prefix, std::size_t i, std::string_view suffix, std::string_view value);
  void putIndexed(std::string_view prefix, std::size_t i, std::string_view suffix, double value);
  const FormFields& fields() const { return fields_; }
  std::string body() const { return formEncode(fields_); }
  // The reply's kind, sent as TYPE: the request's own unless an answer names another.
  void setType(std::string_view type) { type_ = type; }
  const std::string& type() const { return type_; }

 private:
  FormFields fields_;
  std::string type_;
};

enum class Access { Read, Write };

struct Kind {
  std::string_view action;
  Access access;
  void (*answer)(const Input& in, Context& ctx, Reply& out);
  bool readsAhead = false;  // its variables are read by readUploadData before it runs
};

const Kind* findKind(std::string_view action);
std::size_t kindCount();

// Checks the pass key and the player id: a refusal when either is wrong.
void checkCredentials(const Input& in, const ServerSettings& settings);
// The common reply fields: the operator's message and the update notice.
void putNotices(Reply& out, const ServerSettings& settings);
bool sameSecret(std::string_view a, std::string_view b);  // in constant time for a given length

// The day's contests that have ended and were not settled yet get their trophies and rewards.
void settleFinishedDays(Context& ctx);

// The answers, by kind (in the files named for their subject).
void answerUpdateUser(const Input&, Context&, Reply&);
void answerUpdateEmpire(const Input&, Context&, Reply&);
void answerUpdateCards(const Input&, Context&, Reply&);
void answerPrivacy(const Input&, Context&, Reply&);
void answerStoreResult(const Input&, Context&, Reply&);
void answerFbStatus(const Input&, Context&, Reply&);
void answerFbRestore(const Input&, Context&, Reply&);
void answerRaidStart(const Input&, Context&, Reply&);
void answerRaidEnd(const Input&, Context&, Reply&);
void answerGetAwards(const Input&, Context&, Reply&);
void answerGetHighscores(const Input&, Context&, Reply&);
void answerGetSocial(const Input&, Context&, Reply&);
void answerGetEvents(const Input&, Context&, Reply&);
void answerGetUser(const Input&, Context&, Reply&);
void answerSearchProfiles(const Input&, Context&, Reply&);
void answerGetProfiles(const Input&, Context&, Reply&);
void answerGetFriends(const Input&, Context&, Reply&);
void answerAllyAction(const Input&, Context&, Reply&);

// Shared by the answers.
std::string_view shownId(const PlayerSummary& who, PlayerId asker);  // the real id only to its owner
PlayerId askerId(const Input& in, Context& ctx, bool create);        // 0 for an unknown reader
// The raids won against a player this week and not avenged, as rows of the social and empire replies.
void putOpenRaids(Reply& out, Context& ctx, PlayerId player);
void storeUserOf(const Input& in, Context& ctx, PlayerId id);  // the user fields it carries
void putRows(Reply& out, const RowTable& table, bool restore, const std::vector<Row>& rows);
std::vector<Row> readRows(const Input& in, const RowTable& table);

}  // namespace rf::server
