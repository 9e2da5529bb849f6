#pragma once
// Everything the server keeps, in one SQLite file in WAL mode with a numbered schema. All SQL
// lives in this class and every value reaches it as a bound parameter. One instance is one
// connection and is used by one thread at a time; the caller brackets each request in a
// transaction (the writer in a savepoint inside a batch).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "server/FieldTable.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace rf::server {

using PlayerId = std::int64_t;
using Cell = std::variant<double, std::string>;
using Row = std::vector<Cell>;

struct PlayerSummary {
  PlayerId id = 0;
  std::string uid;
  std::string publicId;
  std::string name;
  std::string avatar;
  double xp = 0;
  double gold = 0;
  bool social = true;
  bool results = true;
  bool empire = false;
  bool purchased = false;
  double gameTime = 0;
  std::int64_t raidsWon = 0;
  std::int64_t raidsLost = 0;
  std::int64_t restores = 0;
  std::array<std::int64_t, 4> trophies{};  // gold, silver, bronze, wood
};

struct UserFields {
  std::optional<std::string> name, avatar;
  std::optional<bool> social, results, empire, purchased;
  std::optional<double> gameTime, tutorials;
};

// Which rows of a player's cards and tiles to read.
enum class RowFilter { All, DeckOnly, OwnedTiles, RaidTiles, DeckBoosters };

struct AllyRow {
  std::int64_t relation = 0;
  PlayerSummary who;
};
struct RequestRow {
  std::int64_t id = 0;
  PlayerSummary from;
};
struct RaidRow {
  std::int64_t id = 0;
  PlayerSummary attacker;
  std::string status;
  std::int64_t day = 0;  // UTC day number of its end
};
struct ScoreRow {
  PlayerSummary who;
  double score = 0;
};
struct RewardRow {
  std::int64_t id = 0;
  double gold = 0, crystals = 0, xp = 0, ap = 0, mastery = 0, food = 0;
  bool contest = true;
};
struct RankedScore {
  PlayerId player;
  double score;
  std::int64_t at;
};

enum class Period { All = 0, Month = 1, Week = 2, Day = 3 };

class Storage {
 public:
  static constexpr int kSchemaVersion = 1;

  explicit Storage(const std::string& path);
  ~Storage();
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  void begin(bool write);
  // Moves what the log holds into the database file, as far as readers allow; a restart also
  // waits for them, so that the log starts again from its beginning instead of growing.
  void checkpoint(bool restart = false);
  void commit();
  void rollback();
  void savepoint();
  void release();
  void rollbackToSavepoint();

  // Players. A player exists from the first request that stores something for it.
  std::optional<PlayerId> playerByUid(std::string_view uid);
  std::optional<PlayerId> playerByPublicId(std::string_view publicId);
  PlayerId ensurePlayer(std::string_view uid, std::int64_t nowMs);
  PlayerSummary summary(PlayerId id);
  void updateUser(PlayerId id, const UserFields& fields, std::int64_t nowMs);
  void updateValues(PlayerId id, const std::vector<std::pair<std::string_view, double>>& values);
  std::vector<double> values(PlayerId id);  // in the order of playerValues()
  void replaceRows(const RowTable& table, PlayerId id, const std::vector<Row>& rows);
  std::vector<Row> rows(const RowTable& table, PlayerId id, RowFilter filter);
  std::int64_t countRestore(PlayerId id);

  // Lists of other players, newest first, and the search over names.
  std::vector<PlayerSummary> listedProfiles(PlayerId except, std::size_t start, std::size_t count);
  std::vector<PlayerSummary> searchProfiles(PlayerId except, std::string_view needle, std::size_t start,
                                            std::size_t count);

  // Alliances and requests.
  std::vector<AllyRow> allies(PlayerId id, std::size_t start, std::size_t count);
  std::size_t allyCount(PlayerId id);
  bool areAllies(PlayerId a, PlayerId b);
  bool hasRequest(PlayerId from, PlayerId to);
  std::vector<RequestRow> incomingRequests(PlayerId to);
  void addRequest(PlayerId from, PlayerId to, std::int64_t nowMs);
  void removeRequests(PlayerId a, PlayerId b);
  void addAlliance(PlayerId a, PlayerId b, std::int64_t nowMs);
  void removeAlliance(PlayerId a, PlayerId b);

  // Raids: a ticket is opened by the start and closed by the first end.
  void openRaid(PlayerId attacker, PlayerId defender, std::int64_t day, std::int64_t nowMs);
  std::optional<std::int64_t> openTicket(PlayerId attacker, PlayerId defender);
  void closeRaid(std::int64_t ticket, std::string_view status, double gold, double xp, std::int64_t day,
                 std::int64_t nowMs);
  void avengeRaid(std::int64_t raid, PlayerId victim);
  std::vector<RaidRow> openRaidsOn(PlayerId victim, std::int64_t sinceDay, std::size_t limit);
  std::size_t raidsStartedToday(PlayerId attacker, PlayerId defender, std::int64_t day);
  void countRaid(PlayerId attacker, bool won);
  std::vector<PlayerSummary> wanted(std::size_t limit);

  // Rankings: the best score a player in each period; an equal score keeps the earlier one.
  bool storeScore(PlayerId id, Period period, std::int64_t key, double score, std::int64_t nowMs);
  std::vector<ScoreRow> top(Period period, std::int64_t key, std::size_t limit);
  std::vector<RankedScore> publicAllTimeScores();
  std::optional<RankedScore> allTimeScore(PlayerId id);
  std::vector<std::int64_t> unsettledDays(std::int64_t beforeDay);
  void markSettled(std::int64_t day);
  void addTrophy(PlayerId id, int kind);
  void addReward(PlayerId id, const RewardRow& reward, std::int64_t nowMs);
  std::optional<RewardRow> takeReward(PlayerId id);
  bool hasReward(PlayerId id);

  // Social network links, kept only as salted digests.
  std::string salt();
  std::optional<PlayerId> linkedPlayer(std::string_view digest);
  void link(std::string_view digest, PlayerId id);

 private:
  SQLite::Statement& prepare(const std::string& sql);
  void createSchema();
  void resetStatements();
  PlayerSummary readSummary(SQLite::Statement& q, int first);

  std::unique_ptr<SQLite::Database> db_;
  std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> cache_;
};

}  // namespace rf::server
