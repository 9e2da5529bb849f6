/*
 * Keeps players, their rows, alliances, raids, scores and rewards in an SQLite database, with one
 * connection per Storage. The constructor sets up the connection and creates the schema in a new
 * file. Work is meant to run between begin and commit or rollback, with a savepoint for the part
 * that may have to be undone alone. Methods get their statements from prepare, which shares them
 * by SQL text, so a result must be read out before the same text is prepared again. Player
 * summaries pair the kSummary columns with readSummary, and the two must change together.
 */
#include "server/Storage.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>

#include "server/Guid.h"

namespace rf::server {

namespace {

// The columns of PlayerSummary, in its order, for "SELECT " + kSummary + " FROM players p".
const std::string kSummary =
    "p.id, p.uid, p.public_id, p.name, p.avatar, p.xp, p.gold, p.social, p.results, p.empire, p.purchased, "
    "p.game_time, p.raids_won, p.raids_lost, p.restores, p.tr_gold, p.tr_silver, p.tr_bronze, p.tr_wood";

// Five minutes, or 300000 ms: the least time between two writes of seen_at by updateUser.
constexpr std::int64_t kSeenStepMs = std::int64_t{5} * 60 * 1000;
// 64 << 20 is 67108864 bytes, or 64 MiB.
constexpr std::int64_t kLogSizeLimitBytes = 64LL << 20;  // the log is cut back to this after a restart

// Whole numbers and flags are stored as INTEGER, though a Cell holds them as double; SQLite
// converts on the way in and rows() reads them back as double. The defaults match the kind, so no
// column is ever NULL.
std::string rowColumnType(CellKind kind) {
  switch (kind) {
    case CellKind::Text:
    case CellKind::Token:
    case CellKind::Choice:
      return "TEXT NOT NULL DEFAULT ''";
    case CellKind::Whole:
    case CellKind::Flag:
      return "INTEGER NOT NULL DEFAULT 0";
    case CellKind::Number:
      return "REAL NOT NULL DEFAULT 0";
  }
  return "";
}

// Has to agree with rowColumnType on which kinds are text: rows() uses it to pick the type of each
// Cell, and replaceRows compares those cells with the uploaded ones.
bool isTextKind(CellKind kind) {
  return kind == CellKind::Text || kind == CellKind::Token || kind == CellKind::Choice;
}

// Builds the table for one kind of per-player row. seq is the row's position in the list, and with
// (player, seq) as key and no rowid a player's rows lie together in that order. The names are
// joined into the SQL as they are, so they have to be fixed identifiers, not input.
std::string rowTableSql(const RowTable& t) {
  std::string sql = "CREATE TABLE " + std::string(t.table) + "(player INTEGER NOT NULL, seq INTEGER NOT NULL";
  for (const auto& f : t.fields) sql += ", " + std::string(f.column) + " " + rowColumnType(f.kind);
  sql += ", PRIMARY KEY(player, seq)) WITHOUT ROWID;\n";
  return sql;
}

// The complete schema for an empty database. createSchema runs it just for files at version 0, so
// a change made here does not reach a database that already exists.
std::string schemaSql() {
  std::string sql = R"(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE players(
  id INTEGER PRIMARY KEY,
  uid TEXT NOT NULL UNIQUE,
  public_id TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL DEFAULT '',
  avatar TEXT NOT NULL DEFAULT 'Avatar_1',
  social INTEGER NOT NULL DEFAULT 1,
  results INTEGER NOT NULL DEFAULT 1,
  empire INTEGER NOT NULL DEFAULT 0,
  purchased INTEGER NOT NULL DEFAULT 0,
  game_time REAL NOT NULL DEFAULT 0,
  tutorials REAL NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL,
  seen_at INTEGER NOT NULL,
  raids_won INTEGER NOT NULL DEFAULT 0,
  raids_lost INTEGER NOT NULL DEFAULT 0,
  raid_score INTEGER NOT NULL DEFAULT 0,
  restores INTEGER NOT NULL DEFAULT 0,
  tr_gold INTEGER NOT NULL DEFAULT 0,
  tr_silver INTEGER NOT NULL DEFAULT 0,
  tr_bronze INTEGER NOT NULL DEFAULT 0,
  tr_wood INTEGER NOT NULL DEFAULT 0)";
  // The players table is still open at this point: one REAL column is added for each player value,
  // and the next piece of text begins with the bracket that closes it.
  for (const auto& v : playerValues()) sql += ",\n  " + std::string(v.column) + " REAL NOT NULL DEFAULT 0";
  // The partial indexes serve a query only if its conditions imply theirs: wanted() has to ask for
  // raids_won > 0, openRaidsOn for the two statuses, and the reward queries for delivered = 0. The
  // rowid of player_names is the player's id, which is how a search gets back to players.
  sql += R"();
CREATE INDEX players_listed ON players(social, seen_at DESC, id);
CREATE INDEX players_wanted ON players(raid_score DESC, id) WHERE raids_won > 0;
CREATE VIRTUAL TABLE player_names USING fts5(name, tokenize='trigram');
CREATE TABLE alliances(id INTEGER PRIMARY KEY AUTOINCREMENT, low INTEGER NOT NULL, high INTEGER NOT NULL,
  created_at INTEGER NOT NULL, UNIQUE(low, high));
CREATE INDEX alliances_high ON alliances(high);
CREATE TABLE requests(id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER NOT NULL, receiver INTEGER NOT NULL,
  created_at INTEGER NOT NULL, UNIQUE(sender, receiver));
CREATE INDEX requests_receiver ON requests(receiver);
CREATE TABLE raids(id INTEGER PRIMARY KEY AUTOINCREMENT, attacker INTEGER NOT NULL, defender INTEGER NOT NULL,
  started_day INTEGER NOT NULL, started_at INTEGER NOT NULL, status TEXT, gold REAL, xp REAL,
  ended_day INTEGER, ended_at INTEGER, avenged INTEGER NOT NULL DEFAULT 0);
CREATE INDEX raids_pair ON raids(attacker, defender, started_day);
CREATE INDEX raids_suffered ON raids(defender, ended_day) WHERE status IN ('VICTORY', 'REVENGE');
CREATE TABLE scores(period INTEGER NOT NULL, key INTEGER NOT NULL, player INTEGER NOT NULL, score REAL NOT NULL,
  at INTEGER NOT NULL, PRIMARY KEY(period, key, player)) WITHOUT ROWID;
CREATE INDEX scores_rank ON scores(period, key, score DESC, at);
CREATE TABLE settled_days(day INTEGER PRIMARY KEY);
CREATE TABLE rewards(id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, gold REAL NOT NULL,
  crystals REAL NOT NULL, xp REAL NOT NULL, ap REAL NOT NULL, mastery REAL NOT NULL, food REAL NOT NULL,
  contest INTEGER NOT NULL, created_at INTEGER NOT NULL, delivered INTEGER NOT NULL DEFAULT 0);
CREATE INDEX rewards_due ON rewards(player, id) WHERE delivered = 0;
CREATE TABLE links(digest TEXT PRIMARY KEY, player INTEGER NOT NULL) WITHOUT ROWID;
)";
  for (const RowTable* t : {&tileRows(), &unitRows(), &boosterRows(), &albumRows()}) sql += rowTableSql(*t);
  return sql;
}

// A Cell that holds no double is taken to be a string; std::get would throw for anything else.
void bindCell(SQLite::Statement& q, int index, const Cell& cell) {
  if (const auto* d = std::get_if<double>(&cell)) {
    q.bind(index, *d);
  } else {
    q.bind(index, std::get<std::string>(cell));
  }
}

}  // namespace

Storage::Storage(const std::string& path)
    // Each connection is used by one thread at a time, so SQLite need not lock around each call.
    : db_(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE |
                                                       SQLite::OPEN_NOMUTEX)) {
  // Set first, so that the statements below, too, wait up to ten seconds for another connection's
  // lock instead of failing at once.
  db_->setBusyTimeout(10000);
  // With a write-ahead log, readers keep their snapshot and go on while another connection writes.
  db_->exec("PRAGMA journal_mode = WAL");
  // Every commit reaches the disk before the server answers the requests in it.
  db_->exec("PRAGMA synchronous = FULL");
  db_->exec("PRAGMA temp_store = MEMORY");
  // The server moves the log into the database from a thread of its own, off the writer's path.
  db_->exec("PRAGMA wal_autocheckpoint = 0");
  db_->exec("PRAGMA journal_size_limit = " + std::to_string(kLogSizeLimitBytes));
  const int version = db_->execAndGet("PRAGMA user_version").getInt();
  if (version == 0) {
    SQLite::Transaction t(*db_);
    // The version is read again inside the transaction, as another connection may have created the
    // schema since the first look. Tables, salt and version number are committed together, so a
    // failure in between leaves version 0 and the next start begins anew.
    if (db_->execAndGet("PRAGMA user_version").getInt() == 0) createSchema();
    t.commit();
  } else if (version > kSchemaVersion) {
    throw std::runtime_error("the database was written by a newer server (schema " + std::to_string(version) + ")");
  }
}

Storage::~Storage() = default;

// Expects the caller to hold a transaction, as the constructor does.
void Storage::createSchema() {
  db_->exec(schemaSql());
  SQLite::Statement q(*db_, "INSERT INTO meta(key, value) VALUES('salt', ?)");
  // The salt is made once for the life of the database; salt() reads it back.
  q.bind(1, randomGuid() + randomGuid());
  q.exec();
  db_->exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
}

// Hands out the one cached statement for this exact text, ready for new values. The reference
// stays good when the cache grows, because the statement sits behind a pointer. Values belong in
// bindings and not in the text: each new text would add an entry that stays in the cache.
SQLite::Statement& Storage::prepare(const std::string& sql) {
  auto& slot = cache_[sql];
  if (!slot) {
    slot = std::make_unique<SQLite::Statement>(*db_, sql);
  } else {
    // SQLite refuses to bind to a statement that is part-way through its rows, so the reset comes
    // first. Clearing the bindings turns a parameter the caller forgets into NULL instead of the
    // previous caller's value.
    slot->reset();
    slot->clearBindings();
  }
  return *slot;
}

// A writer takes the write lock at the start, where the busy timeout applies. Starting as a reader
// and changing over later can fail at once if another connection has written in the meantime.
void Storage::begin(bool write) { db_->exec(write ? "BEGIN IMMEDIATE" : "BEGIN"); }
// A statement left part-way through would hold its snapshot past the end of the transaction.
void Storage::resetStatements() {
  for (auto& [sql, statement] : cache_) statement->reset();
}
void Storage::commit() {
  resetStatements();
  db_->exec("COMMIT");
}
void Storage::rollback() {
  resetStatements();
  db_->exec("ROLLBACK");
}
// The savepoint lies inside the transaction opened by begin, and each one must end in release or
// rollbackToSavepoint.
void Storage::savepoint() { db_->exec("SAVEPOINT request"); }
void Storage::release() { db_->exec("RELEASE request"); }
void Storage::rollbackToSavepoint() {
  db_->exec("ROLLBACK TO request");
  // ROLLBACK TO undoes the changes but leaves the savepoint open; without the release the next
  // savepoint would be nested inside it.
  db_->exec("RELEASE request");
}

// uid is unique, so one step is enough. The statement stays on its row until the same text is
// prepared again or the transaction ends; the other lookups by key work the same way.
std::optional<PlayerId> Storage::playerByUid(std::string_view uid) {
  auto& q = prepare("SELECT id FROM players WHERE uid = ?");
  q.bind(1, std::string(uid));
  if (!q.executeStep()) return std::nullopt;
  return q.getColumn(0).getInt64();
}

std::optional<PlayerId> Storage::playerByPublicId(std::string_view publicId) {
  auto& q = prepare("SELECT id FROM players WHERE public_id = ?");
  q.bind(1, std::string(publicId));
  if (!q.executeStep()) return std::nullopt;
  return q.getColumn(0).getInt64();
}

// Finds the player or creates one, so it needs a write transaction whenever the uid may be new.
PlayerId Storage::ensurePlayer(std::string_view uid, std::int64_t nowMs) {
  if (auto id = playerByUid(uid)) return *id;
  std::string publicId;
  // Draws again if the id is already in use, either as a public id or as some player's uid, so
  // that the id shown to others does not match a uid on record.
  do {
    publicId = randomGuid();
  } while (playerByPublicId(publicId) || playerByUid(publicId));
  auto& q = prepare("INSERT INTO players(uid, public_id, created_at, seen_at) VALUES(?, ?, ?, ?)");
  q.bind(1, std::string(uid));
  q.bind(2, publicId);
  q.bind(3, static_cast<std::int64_t>(nowMs));
  q.bind(4, static_cast<std::int64_t>(nowMs));
  q.exec();
  // Read before the next INSERT, which may change the last rowid.
  const PlayerId id = db_->getLastInsertRowid();
  // The empty entry gives updateUser a row to update later; its UPDATE would otherwise match
  // nothing and the player could not be found by name.
  auto& n = prepare("INSERT INTO player_names(rowid, name) VALUES(?, '')");
  n.bind(1, static_cast<std::int64_t>(id));
  n.exec();
  return id;
}

// Reads the 19 columns of kSummary, beginning at column `first`. openRaidsOn selects three columns
// of its own ahead of them and passes 3, so the id is taken from column 3 and the last trophy from
// column 21. An added or moved column has to change in both places.
PlayerSummary Storage::readSummary(SQLite::Statement& q, int first) {
  PlayerSummary s;
  int c = first;
  s.id = q.getColumn(c++).getInt64();
  s.uid = q.getColumn(c++).getString();
  s.publicId = q.getColumn(c++).getString();
  s.name = q.getColumn(c++).getString();
  s.avatar = q.getColumn(c++).getString();
  s.xp = q.getColumn(c++).getDouble();
  s.gold = q.getColumn(c++).getDouble();
  s.social = q.getColumn(c++).getInt() != 0;
  s.results = q.getColumn(c++).getInt() != 0;
  s.empire = q.getColumn(c++).getInt() != 0;
  s.purchased = q.getColumn(c++).getInt() != 0;
  s.gameTime = q.getColumn(c++).getDouble();
  s.raidsWon = q.getColumn(c++).getInt64();
  s.raidsLost = q.getColumn(c++).getInt64();
  s.restores = q.getColumn(c++).getInt64();
  for (auto& t : s.trophies) t = q.getColumn(c++).getInt64();
  return s;
}

PlayerSummary Storage::summary(PlayerId id) {
  auto& q = prepare("SELECT " + kSummary + " FROM players p WHERE p.id = ?");
  q.bind(1, static_cast<std::int64_t>(id));
  // An unknown id is an error here, unlike in the lookups that return nullopt, so callers with an
  // optional player must test it first.
  if (!q.executeStep()) throw std::runtime_error("no such player");
  return readSummary(q, 0);
}

// A field that is not set in UserFields is left as it is, and an unknown id changes nothing.
void Storage::updateUser(PlayerId id, const UserFields& f, std::int64_t nowMs) {
  // Only what changed is written, so that a repeated upload leaves the pages and the name index
  // alone; the time last seen, which orders the lists, moves in steps of a few minutes.
  auto& cur = prepare(
      "SELECT name, avatar, social, results, empire, purchased, game_time, tutorials, seen_at FROM players WHERE id = ?");
  cur.bind(1, static_cast<std::int64_t>(id));
  if (!cur.executeStep()) return;
  const std::string name = cur.getColumn(0).getString();
  const std::string avatar = cur.getColumn(1).getString();
  const bool flags[] = {cur.getColumn(2).getInt() != 0, cur.getColumn(3).getInt() != 0,
                        cur.getColumn(4).getInt() != 0, cur.getColumn(5).getInt() != 0};
  const double gameTime = cur.getColumn(6).getDouble();
  const double tutorials = cur.getColumn(7).getDouble();
  const std::int64_t seenAt = cur.getColumn(8).getInt64();
  // The values are copied out above, so the read can end before the row is updated.
  cur.reset();

  std::string sql;
  std::vector<Cell> cells;
  // Adds a column to the SET list and its value to cells in step, so the n-th cell belongs to the
  // n-th placeholder. An empty sql afterwards means that nothing changed.
  auto set = [&](const char* column, Cell value) {
    sql += sql.empty() ? "UPDATE players SET " : ", ";
    sql += std::string(column) + " = ?";
    cells.push_back(std::move(value));
  };
  // With 1000000 stored, uploads up to 1299999 leave the time alone and one at 1300000 moves it. A
  // Cell has no integer type, but a double holds millisecond times exactly and the INTEGER column
  // turns it back.
  if (nowMs - seenAt >= kSeenStepMs) set("seen_at", static_cast<double>(nowMs));
  const bool renamed = f.name && *f.name != name;
  if (renamed) set("name", *f.name);
  if (f.avatar && *f.avatar != avatar) set("avatar", *f.avatar);
  // wanted, flags and kFlagColumns share one order, which is also that of columns 2 to 5 in the
  // SELECT above.
  const std::optional<bool> wanted[] = {f.social, f.results, f.empire, f.purchased};
  static const char* const kFlagColumns[] = {"social", "results", "empire", "purchased"};
  for (int i = 0; i < 4; ++i)
    if (wanted[i] && *wanted[i] != flags[i]) set(kFlagColumns[i], *wanted[i] ? 1.0 : 0.0);
  if (f.gameTime && *f.gameTime != gameTime) set("game_time", *f.gameTime);
  if (f.tutorials && *f.tutorials != tutorials) set("tutorials", *f.tutorials);
  if (sql.empty()) return;
  sql += " WHERE id = ?";
  auto& q = prepare(sql);
  int i = 1;
  for (const auto& c : cells) bindCell(q, i++, c);
  // After the loop i is one past the last cell: with two changed columns they take 1 and 2, and
  // the id takes 3.
  q.bind(i, static_cast<std::int64_t>(id));
  q.exec();
  if (renamed) {
    // The name index is a table of its own that nothing keeps in step, so a rename has to be
    // written to both.
    auto& n = prepare("UPDATE player_names SET name = ? WHERE rowid = ?");
    n.bind(1, *f.name);
    n.bind(2, static_cast<std::int64_t>(id));
    n.exec();
  }
}

// The column names go straight into the SQL, so they must be columns of players and not text from
// a request.
void Storage::updateValues(PlayerId id, const std::vector<std::pair<std::string_view, double>>& values) {
  if (values.empty()) return;
  // The parameter hides the method of the same name, hence `this->`.
  const std::vector<double> current = this->values(id);
  const auto fields = playerValues();
  std::string sql;
  std::vector<double> changed;
  for (const auto& [column, value] : values) {
    // Looks up the column's place in playerValues, which is also its place in current. A column
    // not listed there ends past the last entry and is written without a comparison.
    std::size_t at = 0;
    while (at < fields.size() && fields[at].column != column) ++at;
    if (at < current.size() && current[at] == value) continue;
    sql += sql.empty() ? "UPDATE players SET " : ", ";
    sql += std::string(column) + " = ?";
    changed.push_back(value);
  }
  if (sql.empty()) return;
  sql += " WHERE id = ?";
  auto& q = prepare(sql);
  int i = 1;
  for (double value : changed) q.bind(i++, value);
  q.bind(i, static_cast<std::int64_t>(id));
  q.exec();
}

// Returns the numbers in the order of playerValues, which updateValues and answerGetUser rely on.
// An unknown player gives an empty vector, not zeros.
std::vector<double> Storage::values(PlayerId id) {
  std::string sql = "SELECT ";
  bool first = true;
  for (const auto& v : playerValues()) {
    if (!first) sql += ", ";
    first = false;
    sql += std::string(v.column);
  }
  sql += " FROM players WHERE id = ?";
  auto& q = prepare(sql);
  q.bind(1, static_cast<std::int64_t>(id));
  std::vector<double> out;
  if (!q.executeStep()) return out;
  for (int i = 0; i < q.getColumnCount(); ++i) out.push_back(q.getColumn(i).getDouble());
  return out;
}

// Makes the stored list equal to `rows`, where a row's index is its seq. If five rows are stored
// and three arrive with only the second changed, seq 1 is updated and seq 3 and 4 are deleted; if
// two are stored and three arrive, seq 2 is inserted. Removing a row from the middle therefore
// rewrites those behind it that now differ.
void Storage::replaceRows(const RowTable& t, PlayerId id, const std::vector<Row>& rows) {
  // Only the rows that changed are written: an upload mostly repeats what is stored, and an
  // unchanged page costs the log nothing.
  const std::vector<Row> old = this->rows(t, id, RowFilter::All);
  const std::string table(t.table);
  std::string update = "UPDATE " + table + " SET ";
  std::string insert = "INSERT INTO " + table + "(player, seq";
  for (std::size_t i = 0; i < t.fields.size(); ++i) {
    // Both statements use ?1 for the player, ?2 for seq and ?3 onwards for the fields, so one
    // piece of binding code below serves either.
    update += (i ? ", " : "") + std::string(t.fields[i].column) + " = ?" + std::to_string(i + 3);
    insert += ", " + std::string(t.fields[i].column);
  }
  update += " WHERE player = ?1 AND seq = ?2";
  insert += ") VALUES(?1, ?2";
  for (std::size_t i = 0; i < t.fields.size(); ++i) insert += ", ?" + std::to_string(i + 3);
  insert += ")";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r < old.size() && old[r] == rows[r]) continue;
    auto& q = prepare(r < old.size() ? update : insert);
    q.bind(1, static_cast<std::int64_t>(id));
    q.bind(2, static_cast<std::int64_t>(r));
    // Each row needs one cell per field, in the table's order. A missing cell would be bound as
    // NULL, which the NOT NULL columns refuse.
    for (std::size_t c = 0; c < rows[r].size(); ++c) bindCell(q, static_cast<int>(c) + 3, rows[r][c]);
    q.exec();
  }
  if (old.size() > rows.size()) {
    auto& d = prepare("DELETE FROM " + table + " WHERE player = ? AND seq >= ?");
    d.bind(1, static_cast<std::int64_t>(id));
    d.bind(2, static_cast<std::int64_t>(rows.size()));
    d.exec();
  }
}

// Apart from All, each filter names columns that belong to a certain table: in_deck to units,
// owned, lost and type to tiles, card to boosters. It must be paired with that table or the SQL
// fails to prepare.
std::vector<Row> Storage::rows(const RowTable& t, PlayerId id, RowFilter filter) {
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < t.fields.size(); ++i) sql += (i ? ", " : "") + std::string(t.fields[i].column);
  sql += " FROM " + std::string(t.table) + " WHERE player = ?1";
  switch (filter) {
    case RowFilter::All:
      break;
    case RowFilter::DeckOnly:
      sql += " AND in_deck = 1";
      break;
    case RowFilter::OwnedTiles:
      sql += " AND owned = 1";
      break;
    case RowFilter::RaidTiles:  // what the raid battle reads of a private empire: its booster tiles
      sql += " AND owned = 1 AND lost = 0 AND instr(type, 'BOOSTER') > 0";
      break;
    case RowFilter::DeckBoosters:
      // Keeps the boosters whose card is a unit in the same player's deck; the numbered ?1 lets
      // one binding serve both places.
      sql += " AND card IN (SELECT guid FROM units WHERE player = ?1 AND in_deck = 1)";
      break;
  }
  // replaceRows depends on this order: it takes the index in the result for the stored seq.
  sql += " ORDER BY seq";
  auto& q = prepare(sql);
  q.bind(1, static_cast<std::int64_t>(id));
  std::vector<Row> out;
  while (q.executeStep()) {
    Row row;
    row.reserve(t.fields.size());
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const auto col = q.getColumn(static_cast<int>(i));
      if (isTextKind(t.fields[i].kind)) {
        row.emplace_back(col.getString());
      } else {
        // Whole numbers and flags also come back as double, so that they compare equal to uploaded
        // cells of the same value.
        row.emplace_back(col.getDouble());
      }
    }
    out.push_back(std::move(row));
  }
  return out;
}

// Adds one and returns the new count in a single statement, so no other write can fall between the
// two. An unknown player gives 0.
std::int64_t Storage::countRestore(PlayerId id) {
  auto& q = prepare("UPDATE players SET restores = restores + 1 WHERE id = ? RETURNING restores");
  q.bind(1, static_cast<std::int64_t>(id));
  if (!q.executeStep()) return 0;
  const std::int64_t n = q.getColumn(0).getInt64();
  // Steps on to the end so that the UPDATE is finished and not left active.
  while (q.executeStep()) {
  }
  return n;
}

// The most recently seen players come first, and the id settles ties so that pages do not overlap
// by chance. As ids start at 1, an `except` of 0 leaves nobody out.
std::vector<PlayerSummary> Storage::listedProfiles(PlayerId except, std::size_t start, std::size_t count) {
  auto& q = prepare("SELECT " + kSummary +
                    " FROM players p WHERE p.social = 1 AND p.id != ? ORDER BY p.seen_at DESC, p.id LIMIT ? OFFSET ?");
  q.bind(1, static_cast<std::int64_t>(except));
  q.bind(2, static_cast<std::int64_t>(count));
  q.bind(3, static_cast<std::int64_t>(start));
  std::vector<PlayerSummary> out;
  while (q.executeStep()) out.push_back(readSummary(q, 0));
  return out;
}

std::vector<PlayerSummary> Storage::searchProfiles(PlayerId except, std::string_view needle, std::size_t start,
                                                   std::size_t count) {
  std::vector<PlayerSummary> out;
  // Three characters or more go through the trigram index; a shorter needle is looked for name by name.
  std::size_t characters = 0;
  // Counts characters, not bytes, by passing over UTF-8 continuation bytes (10xxxxxx). An accented
  // letter of two bytes followed by a plain one is three bytes but two characters, too short for a
  // trigram.
  for (unsigned char c : needle) characters += (c & 0xC0) != 0x80;
  std::string sql;
  std::string pattern;
  if (characters >= 3) {
    pattern = "\"";
    // The quotes make the whole needle one FTS5 phrase, so words such as OR or a star lose their
    // special meaning. A quote inside it is doubled: ab"c becomes "ab""c".
    for (char c : needle) pattern += c == '"' ? std::string("\"\"") : std::string(1, c);
    pattern += "\"";
    sql = "SELECT " + kSummary +
          " FROM player_names n JOIN players p ON p.id = n.rowid WHERE player_names MATCH ?1 AND p.social = 1"
          " AND p.id != ?2 ORDER BY n.rowid LIMIT ?3 OFFSET ?4";  // in the index's order: no sort
  } else {
    // instr takes the needle literally, so % and _ need no escaping as they would with LIKE.
    // SQLite's own lower folds only ASCII letters.
    pattern = std::string(needle);
    sql = "SELECT " + kSummary +
          " FROM players p WHERE instr(lower(p.name), lower(?1)) > 0 AND p.social = 1 AND p.id != ?2"
          " ORDER BY p.id LIMIT ?3 OFFSET ?4";
  }
  // Both queries number their parameters alike, so the bindings are shared.
  auto& q = prepare(sql);
  q.bind(1, pattern);
  q.bind(2, static_cast<std::int64_t>(except));
  q.bind(3, static_cast<std::int64_t>(count));
  q.bind(4, static_cast<std::int64_t>(start));
  while (q.executeStep()) out.push_back(readSummary(q, 0));
  return out;
}

// An alliance is one row with the smaller id in low, so the ally is whichever side is not `id`:
// for player 7 the rows (3, 7) and (7, 9) give 3 and 9. The oldest alliance comes first, and its
// row id is returned as the relation.
std::vector<AllyRow> Storage::allies(PlayerId id, std::size_t start, std::size_t count) {
  auto& q = prepare("SELECT a.id, " + kSummary +
                    " FROM alliances a JOIN players p ON p.id = (CASE WHEN a.low = ?1 THEN a.high ELSE a.low END)"
                    " WHERE a.low = ?1 OR a.high = ?1 ORDER BY a.id LIMIT ?2 OFFSET ?3");
  q.bind(1, static_cast<std::int64_t>(id));
  q.bind(2, static_cast<std::int64_t>(count));
  q.bind(3, static_cast<std::int64_t>(start));
  std::vector<AllyRow> out;
  while (q.executeStep()) out.push_back({q.getColumn(0).getInt64(), readSummary(q, 1)});
  return out;
}

// Each half can use an index of its own, on (low, high) and on high. No row is counted twice as
// long as nobody is allied with themselves, which answerAllyAction refuses.
std::size_t Storage::allyCount(PlayerId id) {
  auto& q = prepare("SELECT (SELECT count(*) FROM alliances WHERE low = ?1) + (SELECT count(*) FROM alliances WHERE high = ?1)");
  q.bind(1, static_cast<std::int64_t>(id));
  q.executeStep();
  return static_cast<std::size_t>(q.getColumn(0).getInt64());
}

// The ids are put in the stored order first, so the order of the arguments does not matter.
bool Storage::areAllies(PlayerId a, PlayerId b) {
  auto& q = prepare("SELECT 1 FROM alliances WHERE low = ? AND high = ?");
  q.bind(1, static_cast<std::int64_t>(std::min(a, b)));
  q.bind(2, static_cast<std::int64_t>(std::max(a, b)));
  return q.executeStep();
}

// Looks in one direction only; callers that care about both ask twice with the players swapped.
bool Storage::hasRequest(PlayerId from, PlayerId to) {
  auto& q = prepare("SELECT 1 FROM requests WHERE sender = ? AND receiver = ?");
  q.bind(1, static_cast<std::int64_t>(from));
  q.bind(2, static_cast<std::int64_t>(to));
  return q.executeStep();
}

std::vector<RequestRow> Storage::incomingRequests(PlayerId to) {
  auto& q = prepare("SELECT r.id, " + kSummary +
                    " FROM requests r JOIN players p ON p.id = r.sender WHERE r.receiver = ? ORDER BY r.id");
  q.bind(1, static_cast<std::int64_t>(to));
  std::vector<RequestRow> out;
  while (q.executeStep()) out.push_back({q.getColumn(0).getInt64(), readSummary(q, 1)});
  return out;
}

// A request that is already waiting keeps its id and its time.
void Storage::addRequest(PlayerId from, PlayerId to, std::int64_t nowMs) {
  auto& q = prepare("INSERT OR IGNORE INTO requests(sender, receiver, created_at) VALUES(?, ?, ?)");
  q.bind(1, static_cast<std::int64_t>(from));
  q.bind(2, static_cast<std::int64_t>(to));
  q.bind(3, static_cast<std::int64_t>(nowMs));
  q.exec();
}

void Storage::removeRequests(PlayerId a, PlayerId b) {
  auto& q = prepare("DELETE FROM requests WHERE (sender = ?1 AND receiver = ?2) OR (sender = ?2 AND receiver = ?1)");
  q.bind(1, static_cast<std::int64_t>(a));
  q.bind(2, static_cast<std::int64_t>(b));
  q.exec();
}

// The smaller id must go into low: the UNIQUE pair catches a repeated alliance only if both
// directions give the same row.
void Storage::addAlliance(PlayerId a, PlayerId b, std::int64_t nowMs) {
  auto& q = prepare("INSERT OR IGNORE INTO alliances(low, high, created_at) VALUES(?, ?, ?)");
  q.bind(1, static_cast<std::int64_t>(std::min(a, b)));
  q.bind(2, static_cast<std::int64_t>(std::max(a, b)));
  q.bind(3, static_cast<std::int64_t>(nowMs));
  q.exec();
}

void Storage::removeAlliance(PlayerId a, PlayerId b) {
  auto& q = prepare("DELETE FROM alliances WHERE low = ? AND high = ?");
  q.bind(1, static_cast<std::int64_t>(std::min(a, b)));
  q.bind(2, static_cast<std::int64_t>(std::max(a, b)));
  q.exec();
}

// status stays NULL while the raid is under way, and that is what openTicket looks for.
void Storage::openRaid(PlayerId attacker, PlayerId defender, std::int64_t day, std::int64_t nowMs) {
  auto& q = prepare("INSERT INTO raids(attacker, defender, started_day, started_at) VALUES(?, ?, ?, ?)");
  q.bind(1, static_cast<std::int64_t>(attacker));
  q.bind(2, static_cast<std::int64_t>(defender));
  q.bind(3, static_cast<std::int64_t>(day));
  q.bind(4, static_cast<std::int64_t>(nowMs));
  q.exec();
}

// Several raids on the same defender may be open at once; the oldest is returned, so they are
// closed in the order they began.
std::optional<std::int64_t> Storage::openTicket(PlayerId attacker, PlayerId defender) {
  auto& q = prepare(
      "SELECT id FROM raids WHERE attacker = ? AND defender = ? AND status IS NULL ORDER BY id LIMIT 1");
  q.bind(1, static_cast<std::int64_t>(attacker));
  q.bind(2, static_cast<std::int64_t>(defender));
  if (!q.executeStep()) return std::nullopt;
  return q.getColumn(0).getInt64();
}

// Setting a status takes the raid out of openTicket's reach. The ticket alone selects the row, so
// a second call for it would replace the first result.
void Storage::closeRaid(std::int64_t ticket, std::string_view status, double gold, double xp, std::int64_t day,
                        std::int64_t nowMs) {
  auto& q = prepare("UPDATE raids SET status = ?, gold = ?, xp = ?, ended_day = ?, ended_at = ? WHERE id = ?");
  q.bind(1, std::string(status));
  q.bind(2, gold);
  q.bind(3, xp);
  q.bind(4, static_cast<std::int64_t>(day));
  q.bind(5, static_cast<std::int64_t>(nowMs));
  q.bind(6, static_cast<std::int64_t>(ticket));
  q.exec();
}

// The defender is part of the condition, so the id of a raid on somebody else changes nothing.
void Storage::avengeRaid(std::int64_t raid, PlayerId victim) {
  auto& q = prepare("UPDATE raids SET avenged = 1 WHERE id = ? AND defender = ?");
  q.bind(1, static_cast<std::int64_t>(raid));
  q.bind(2, static_cast<std::int64_t>(victim));
  q.exec();
}

// Covers raids that the attacker won and the victim has not avenged. Those still under way have
// neither a status nor an ended day and so fall out.
std::vector<RaidRow> Storage::openRaidsOn(PlayerId victim, std::int64_t sinceDay, std::size_t limit) {
  auto& q = prepare("SELECT r.id, r.status, r.ended_day, " + kSummary +
                    " FROM raids r JOIN players p ON p.id = r.attacker WHERE r.defender = ? AND r.ended_day >= ?"
                    " AND r.status IN ('VICTORY', 'REVENGE') AND r.avenged = 0 ORDER BY r.id LIMIT ?");
  q.bind(1, static_cast<std::int64_t>(victim));
  q.bind(2, static_cast<std::int64_t>(sinceDay));
  q.bind(3, static_cast<std::int64_t>(limit));
  std::vector<RaidRow> out;
  while (q.executeStep()) {
    RaidRow r;
    r.id = q.getColumn(0).getInt64();
    r.status = q.getColumn(1).getString();
    r.day = q.getColumn(2).getInt64();
    r.attacker = readSummary(q, 3);
    out.push_back(std::move(r));
  }
  return out;
}

// Counts by the day of the start, whether or not the raid has ended.
std::size_t Storage::raidsStartedToday(PlayerId attacker, PlayerId defender, std::int64_t day) {
  auto& q = prepare("SELECT count(*) FROM raids WHERE attacker = ? AND defender = ? AND started_day = ?");
  q.bind(1, static_cast<std::int64_t>(attacker));
  q.bind(2, static_cast<std::int64_t>(defender));
  q.bind(3, static_cast<std::int64_t>(day));
  q.executeStep();
  return static_cast<std::size_t>(q.getColumn(0).getInt64());
}

void Storage::countRaid(PlayerId attacker, bool won) {
  // The raid score: 3 a raid won, less the raids lost, which count at most three times the raids won.
  auto& q = prepare(won ? "UPDATE players SET raids_won = raids_won + 1 WHERE id = ?"
                        : "UPDATE players SET raids_lost = raids_lost + 1 WHERE id = ?");
  q.bind(1, static_cast<std::int64_t>(attacker));
  q.exec();
  // A statement of its own, because expressions in an UPDATE see the row as it was before and
  // would miss the new count. With 2 won, 4 lost gives 6 - 4 = 2 and 10 lost gives 6 - 6 = 0, so
  // the score does not fall below zero.
  auto& s = prepare("UPDATE players SET raid_score = 3 * raids_won - min(raids_lost, 3 * raids_won) WHERE id = ?");
  s.bind(1, static_cast<std::int64_t>(attacker));
  s.exec();
}

std::vector<PlayerSummary> Storage::wanted(std::size_t limit) {
  auto& q = prepare("SELECT " + kSummary +
                    " FROM players p WHERE p.raids_won > 0 AND p.results = 1 ORDER BY p.raid_score DESC, p.id LIMIT ?");
  q.bind(1, static_cast<std::int64_t>(limit));
  std::vector<PlayerSummary> out;
  while (q.executeStep()) out.push_back(readSummary(q, 0));
  return out;
}

// Keeps a player's best score for a period and key. An equal score changes nothing, so the earlier
// time stays, and top() ranks the earlier of two equal scores higher.
bool Storage::storeScore(PlayerId id, Period period, std::int64_t key, double score, std::int64_t nowMs) {
  auto& q = prepare(
      "INSERT INTO scores(period, key, player, score, at) VALUES(?1, ?2, ?3, ?4, ?5)"
      " ON CONFLICT(period, key, player) DO UPDATE SET score = excluded.score, at = excluded.at"
      " WHERE excluded.score > scores.score");
  q.bind(1, static_cast<int>(period));
  q.bind(2, static_cast<std::int64_t>(key));
  q.bind(3, static_cast<std::int64_t>(id));
  q.bind(4, score);
  q.bind(5, static_cast<std::int64_t>(nowMs));
  q.exec();
  // No row is changed when the stored score is as good or better, so the result tells whether this
  // was a new best.
  return db_->getChanges() > 0;
}

std::vector<ScoreRow> Storage::top(Period period, std::int64_t key, std::size_t limit) {
  auto& q = prepare("SELECT s.score, " + kSummary +
                    " FROM scores s JOIN players p ON p.id = s.player WHERE s.period = ? AND s.key = ?"
                    " AND p.results = 1 ORDER BY s.score DESC, s.at LIMIT ?");
  q.bind(1, static_cast<int>(period));
  q.bind(2, static_cast<std::int64_t>(key));
  q.bind(3, static_cast<std::int64_t>(limit));
  std::vector<ScoreRow> out;
  while (q.executeStep()) out.push_back({readSummary(q, 1), q.getColumn(0).getDouble()});
  return out;
}

// The literal 0 for the period has to match the Period value that storeScore casts to int; the
// same holds for the 3 in unsettledDays. Players who hide their results are left out.
std::vector<RankedScore> Storage::publicAllTimeScores() {
  auto& q = prepare(
      "SELECT s.player, s.score, s.at FROM scores s JOIN players p ON p.id = s.player"
      " WHERE s.period = 0 AND s.key = 0 AND p.results = 1");
  std::vector<RankedScore> out;
  while (q.executeStep())
    out.push_back({q.getColumn(0).getInt64(), q.getColumn(1).getDouble(), q.getColumn(2).getInt64()});
  return out;
}

// Unlike publicAllTimeScores, this also finds the score of a player who hides their results.
std::optional<RankedScore> Storage::allTimeScore(PlayerId id) {
  auto& q = prepare("SELECT score, at FROM scores WHERE period = 0 AND key = 0 AND player = ?");
  q.bind(1, static_cast<std::int64_t>(id));
  if (!q.executeStep()) return std::nullopt;
  return RankedScore{id, q.getColumn(0).getDouble(), q.getColumn(1).getInt64()};
}

// Lists days that have scores but are not settled, oldest first. With scores on days 10, 11 and
// 12, day 10 settled and beforeDay 12, the answer is 11: the day given is itself left out, as it
// may still gain scores.
std::vector<std::int64_t> Storage::unsettledDays(std::int64_t beforeDay) {
  auto& q = prepare(
      "SELECT DISTINCT key FROM scores WHERE period = 3 AND key < ? AND key NOT IN (SELECT day FROM settled_days)"
      " ORDER BY key");
  q.bind(1, static_cast<std::int64_t>(beforeDay));
  std::vector<std::int64_t> out;
  while (q.executeStep()) out.push_back(q.getColumn(0).getInt64());
  return out;
}

// Marking a day twice has no effect.
void Storage::markSettled(std::int64_t day) {
  auto& q = prepare("INSERT OR IGNORE INTO settled_days(day) VALUES(?)");
  q.bind(1, static_cast<std::int64_t>(day));
  q.exec();
}

// kind must be 0 to 3, as it indexes the column names: gold, silver, bronze, wood. They follow the
// order of PlayerSummary::trophies.
void Storage::addTrophy(PlayerId id, int kind) {
  static const char* const kColumns[] = {"tr_gold", "tr_silver", "tr_bronze", "tr_wood"};
  auto& q = prepare(std::string("UPDATE players SET ") + kColumns[kind] + " = " + kColumns[kind] + " + 1 WHERE id = ?");
  q.bind(1, static_cast<std::int64_t>(id));
  q.exec();
}

void Storage::addReward(PlayerId id, const RewardRow& r, std::int64_t nowMs) {
  auto& q = prepare(
      "INSERT INTO rewards(player, gold, crystals, xp, ap, mastery, food, contest, created_at)"
      " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
  q.bind(1, static_cast<std::int64_t>(id));
  q.bind(2, r.gold);
  q.bind(3, r.crystals);
  q.bind(4, r.xp);
  q.bind(5, r.ap);
  q.bind(6, r.mastery);
  q.bind(7, r.food);
  q.bind(8, r.contest ? 1 : 0);
  q.bind(9, static_cast<std::int64_t>(nowMs));
  q.exec();
}

// Returns the oldest undelivered reward and marks it delivered. Both happen in the caller's
// transaction, so if that is rolled back the reward is due again; the reply should go out only
// after the commit.
std::optional<RewardRow> Storage::takeReward(PlayerId id) {
  auto& q = prepare(
      "SELECT id, gold, crystals, xp, ap, mastery, food, contest FROM rewards WHERE player = ? AND delivered = 0"
      " ORDER BY id LIMIT 1");
  q.bind(1, static_cast<std::int64_t>(id));
  if (!q.executeStep()) return std::nullopt;
  RewardRow r;
  r.id = q.getColumn(0).getInt64();
  r.gold = q.getColumn(1).getDouble();
  r.crystals = q.getColumn(2).getDouble();
  r.xp = q.getColumn(3).getDouble();
  r.ap = q.getColumn(4).getDouble();
  r.mastery = q.getColumn(5).getDouble();
  r.food = q.getColumn(6).getDouble();
  r.contest = q.getColumn(7).getInt() != 0;
  // Ends the read before the same table is updated; r already holds copies of the values.
  q.reset();
  auto& u = prepare("UPDATE rewards SET delivered = 1 WHERE id = ?");
  u.bind(1, static_cast<std::int64_t>(r.id));
  u.exec();
  return r;
}

// Applies the same condition as takeReward but writes nothing, so a read-only transaction can use
// it.
bool Storage::hasReward(PlayerId id) {
  auto& q = prepare("SELECT 1 FROM rewards WHERE player = ? AND delivered = 0 LIMIT 1");
  q.bind(1, static_cast<std::int64_t>(id));
  return q.executeStep();
}

// PASSIVE moves as much of the log as it can without waiting for anyone. RESTART also waits for
// readers still using the log, so that the next writer can start it from the beginning. SQLite
// refuses either while this connection has a write transaction open.
void Storage::checkpoint(bool restart) {
  db_->exec(restart ? "PRAGMA wal_checkpoint(RESTART)" : "PRAGMA wal_checkpoint(PASSIVE)");
}

std::string Storage::salt() {
  auto& q = prepare("SELECT value FROM meta WHERE key = 'salt'");
  if (!q.executeStep()) throw std::runtime_error("the database has no salt");
  return q.getColumn(0).getString();
}

std::optional<PlayerId> Storage::linkedPlayer(std::string_view digest) {
  auto& q = prepare("SELECT player FROM links WHERE digest = ?");
  q.bind(1, std::string(digest));
  if (!q.executeStep()) return std::nullopt;
  return q.getColumn(0).getInt64();
}

// The first link of a digest stays: a later call with another player is ignored without an error,
// and linkedPlayer tells who holds it.
void Storage::link(std::string_view digest, PlayerId id) {
  auto& q = prepare("INSERT OR IGNORE INTO links(digest, player) VALUES(?, ?)");
  q.bind(1, std::string(digest));
  q.bind(2, static_cast<std::int64_t>(id));
  q.exec();
}

}  // namespace rf::server
