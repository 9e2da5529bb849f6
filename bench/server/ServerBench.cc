// runefell-server-bench: a bounded load on the game server over loopback. It fills a database
// with players, starts the real server on it, holds idle connections open, and sends a mix of
// requests like the game's from several connections at once, for a bounded time and count.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/FormEncoding.h"
#include "server/HttpServer.h"
#include "server/LoopbackClient.h"
#include "server/ServerProcess.h"
#include "server/Storage.h"

namespace {

using namespace rf;
using namespace rf::server;
using namespace rf::server::testing;
using Clock = std::chrono::steady_clock;

constexpr const char* kBenchKey = "Bench1Key2Of3Length23!x";
constexpr std::int64_t kSeedTime = 1767607200000LL;

// The uid comes from the index alone, so seed, idsOf and requestFor agree on who player n is.
// Player 42 ends in 000000000042, and a kept database is looked up by these strings, so a new
// format would miss its players.
std::string uidOf(std::size_t n) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "BEBEBEBE-0000-0000-0000-%012zu", n % 1000000000000);
  return buffer;
}

const std::array<const char*, 16> kSyllables = {"rag", "nar", "bjo", "rn", "sig", "rid", "ulf", "har",
                                                 "ald", "gun", "hil", "ey", "vin", "dis", "tor", "ke"};
// Seeding the generator from n gives a player the same name on each call. The shortest name is two
// two-letter syllables and one digit, five characters, and the search requests below rely on that
// length.
std::string nameOf(std::size_t n) {
  std::mt19937 rng(static_cast<unsigned>(n * 7919 + 1));
  std::string s;
  const int parts = 2 + static_cast<int>(rng() % 3);
  for (int i = 0; i < parts; ++i) s += kSyllables[rng() % kSyllables.size()];
  s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s + std::to_string(n % 97);
}

// One player's empire, the same each time for the same player and seed.
struct Empire {
  // appendRows pairs cell c of a Row with field c of its RowTable, so the cells must keep that
  // table's order and be at least as many as its fields.
  std::vector<Row> tiles, units, boosters;
};

// All draws come from one generator in the order written, so adding or moving a rng() call shifts
// the later ones. seed and requestFor both pass salt 0, so an upload resembles the rows seeded for
// that player.
Empire empireOf(std::size_t n, unsigned salt) {
  std::mt19937 rng(static_cast<unsigned>(n) * 31 + salt);
  static const char* const kTypes[] = {"FARM", "RESOURCE", "UNIT1", "UNIT2", "MASTERY", "BLANK2", "BOOSTER3"};
  static const char* const kProfessions[] = {"BERSERKER", "CHIEFTAIN", "SHAMAN", "ROGUE", "Z_DEFAULT"};
  static const char* const kTribes[] = {"UNIT1", "UNIT2", "UNIT3"};
  static const char* const kEffects[] = {"ATK", "HP", "ARMORY"};
  Empire e;
  const int tiles = 5 + static_cast<int>(rng() % 36);
  for (int t = 0; t < tiles; ++t) {
    // Integer arithmetic: with 5 tiles, 5 * 3 / 4 is 3, so tiles 0 to 2 get 1 and the last two get
    // 0.
    const double owned = t < tiles * 3 / 4 ? 1 : 0;
    e.tiles.push_back({1.0 + t / 93, static_cast<double>(t % 93), std::string(t == 0 ? "BASE" : kTypes[rng() % 7]),
                       1.0, static_cast<double>(rng() % 5), 1.0 + rng() % 9, owned, 0.0, std::string("-1"), owned,
                       owned, static_cast<double>(rng() % 2), 12.0, static_cast<double>(rng() % 6)});
  }
  const int units = 8 + static_cast<int>(rng() % 23);
  for (int u = 0; u < units; ++u) {
    e.units.push_back({"U" + std::to_string(n) + "-" + std::to_string(u), nameOf(n + u), std::string(kProfessions[rng() % 5]),
                       static_cast<double>(rng() % 500), static_cast<double>(rng() % 5), static_cast<double>(rng() % 5),
                       std::string(kTribes[rng() % 3]), static_cast<double>(rng() % 2), std::string("-1"),
                       1.0 + rng() % 3, u < 10 ? 1.0 : 0.0, 0.0, -1.0, 0.0});
  }
  const int boosters = static_cast<int>(rng() % 6);
  for (int b = 0; b < boosters; ++b)
    e.boosters.push_back({"B" + std::to_string(n) + "-" + std::to_string(b), std::string(kEffects[rng() % 3]),
                          1.0 + rng() % 3, std::string("-1")});
  return e;
}

// Flattens rows into form fields: first the row count, then one field per cell, named by prefix,
// row index and field suffix. An empty list still sends its count of 0.
void appendRows(FormFields& f, const RowTable& t, const std::vector<Row>& rows) {
  f.emplace_back(std::string(t.uploadCount), std::to_string(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < t.fields.size(); ++c) {
      std::string name = std::string(t.uploadPrefix) + std::to_string(r) + std::string(t.fields[c].upload);
      if (const auto* d = std::get_if<double>(&rows[r][c])) {
        char buffer[32];
        // %g drops the decimals of whole numbers, so 12.0 is sent as "12". It keeps six
        // significant digits, which covers the cells made here; 1000000 would turn into "1e+06".
        std::snprintf(buffer, sizeof buffer, "%g", *d);
        f.emplace_back(std::move(name), buffer);
      } else {
        f.emplace_back(std::move(name), std::get<std::string>(rows[r][c]));
      }
    }
}

// Fills a fresh database the way the server itself would store these players.
std::vector<std::string> seed(const std::string& path, std::size_t players) {
  Storage db(path);
  std::vector<std::string> publicIds(players);
  std::mt19937 rng(4242);
  constexpr std::size_t kChunk = 5000;
  for (std::size_t start = 0; start < players; start += kChunk) {
    db.begin(true);
    for (std::size_t n = start; n < std::min(players, start + kChunk); ++n) {
      const PlayerId id = db.ensurePlayer(uidOf(n), kSeedTime - static_cast<std::int64_t>(rng() % 1000000000));
      UserFields u;
      u.name = nameOf(n);
      u.avatar = "Avatar_" + std::to_string(1 + rng() % 15);
      u.social = rng() % 10 < 8;
      u.results = rng() % 10 < 9;
      u.empire = rng() % 10 < 4;
      db.updateUser(id, u, kSeedTime - static_cast<std::int64_t>(rng() % 1000000000));
      db.updateValues(id, {{"xp", static_cast<double>(rng() % 200000)}, {"gold", static_cast<double>(rng() % 90000)}});
      const Empire e = empireOf(n, 0);
      db.replaceRows(tileRows(), id, e.tiles);
      db.replaceRows(unitRows(), id, e.units);
      db.replaceRows(boosterRows(), id, e.boosters);
      if (rng() % 2) db.storeScore(id, Period::All, 0, static_cast<double>(rng() % 100000), kSeedTime);
      // This takes player ids to run from 1 in order of creation, so player n has id n + 1 and a
      // partner drawn from 1 to n is an earlier player. Player 0 has nobody before it, and n > 0
      // also keeps the modulo from dividing by zero.
      if (n > 0 && rng() % 3 == 0) db.addAlliance(id, 1 + static_cast<PlayerId>(rng() % n), kSeedTime);
      if (n > 0 && rng() % 5 == 0) db.addRequest(1 + static_cast<PlayerId>(rng() % n), id, kSeedTime);
      publicIds[n] = db.summary(id).publicId;
    }
    db.commit();
    db.checkpoint();
  }
  return publicIds;
}

// Reads the peak resident size from /proc, so the process must still exist. From "VmHWM: 51200 kB"
// substr drops the six-character label and stol stops at the unit, giving 51200. Without such a
// line the result is -1.
long peakRssKb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// The weight sets both the share of picks in runLoad and the number of prepared bodies. Weights
// need not add up to 100: they total 98, so GET_EVENTS with 24 is about 24.5% of the picks.
struct Mix {
  const char* action;
  int weight;
};
// What players do: the poll every quarter hour, uploads after play, browsing now and then.
constexpr Mix kMix[] = {
    {"GET_EVENTS", 24}, {"UPDATE_EMPIRE", 12}, {"UPDATE_USER", 8}, {"UPDATE_CARDS", 8}, {"GET_USER", 10},
    {"GET_SOCIAL", 8}, {"STORE_RESULT", 5}, {"GET_HIGHSCORES", 4}, {"GET_PROFILES", 3}, {"SEARCH_PROFILES", 3},
    {"SEARCH_MORE_PROFILES", 1}, {"GET_AWARDS", 2}, {"RAID_START", 2}, {"RAID_END", 2}, {"PRIVACY", 2},
    {"GET_FRIENDS", 1}, {"REQUEST_FRIEND", 1}, {"REMOVE_REQUEST", 1}, {"FB_STATUS", 1},
};

// Builds one form in which me is the sender and other the target, both indexes of seeded players.
// Actions without a branch below, such as GET_EVENTS, send just the four common fields, so a new
// kMix entry that needs more must get a branch.
FormFields requestFor(const char* action, std::size_t me, std::size_t other, const std::vector<std::string>& ids,
                      std::mt19937& rng) {
  FormFields f = {{"passKey", kBenchKey}, {"version", "1"}, {"action", action}, {"uID", uidOf(me)}};
  // A string_view makes == compare the text; on const char* it would compare addresses.
  const std::string_view a = action;
  auto user = [&] {
    f.insert(f.end(), {{"uName", nameOf(me)}, {"uAvatar", "Avatar_3"}, {"pSoc", "true"}, {"pRes", "true"},
                       {"pPro", "false"}, {"time", "1767607200"}, {"tuts", "19"}, {"pPurch", "false"}});
  };
  auto values = [&] {
    f.insert(f.end(), {{"cryst", "12"}, {"gold", std::to_string(rng() % 90000)}, {"xp", std::to_string(rng() % 200000)},
                       {"ap", "55"}, {"fp", "4"}, {"mp", "2"}, {"uGOLD", "3"}, {"uXP", "2"}, {"uUNIT1", "4"},
                       {"uUNIT2", "1"}, {"uUNIT3", "0"}, {"uRESOURCE", "2"}, {"uBOOSTER", "1"}, {"tATK", "2"},
                       {"tHP", "2"}, {"tARMORY", "1"}, {"tFOOD", "0"}, {"tMASTERY", "1"}, {"rW", "3"}, {"rL", "1"},
                       {"rP", "8"}, {"mining", "300"}, {"mA", "2"}, {"mS", "4100"}, {"bU", "1"}, {"aU", "4"},
                       {"nA", "3"}, {"cap1_UNIT1", "2"}});
  };
  if (a == "UPDATE_USER") {
    user();
    values();
  } else if (a == "UPDATE_EMPIRE" || a == "UPDATE_CARDS") {
    user();
    values();
    // After play an upload repeats most of the empire: a tile scouted further, a viking's XP.
    Empire e = empireOf(me, 0);
    // Indexes 12 and 3 follow the cell order in empireOf. A tile's cell 12 is generated as 12 and
    // redrawn from 0 to 11, so it differs from the generated row. Both modulos need filled lists,
    // and an empire has at least 5 tiles and 8 units.
    e.tiles[rng() % e.tiles.size()][12] = static_cast<double>(rng() % 12);
    e.units[rng() % e.units.size()][3] = static_cast<double>(rng() % 900);
    if (a == "UPDATE_EMPIRE") appendRows(f, tileRows(), e.tiles);
    appendRows(f, unitRows(), e.units);
    appendRows(f, boosterRows(), e.boosters);
  } else if (a == "PRIVACY") {
    user();
  } else if (a == "STORE_RESULT") {
    user();
    f.emplace_back("result", std::to_string(rng() % 100000));
  } else if (a == "GET_USER") {
    f.emplace_back("profileID", ids[other]);
  } else if (a == "GET_PROFILES") {
    f.emplace_back("startIndex", std::to_string(20 * (rng() % 3)));
  } else if (a == "SEARCH_PROFILES" || a == "SEARCH_MORE_PROFILES") {
    const std::string name = nameOf(other);
    const std::size_t len = 3 + rng() % 3;
    // The needle is a piece of a seeded player's name, so there is something to find. A name of 7
    // characters and a length of 4 allow starts 0 to 3. The length is at most 5, the shortest
    // name, so the modulo is at least 1.
    std::string needle = name.substr(rng() % (name.size() - len + 1), len);
    f.emplace_back("searchString", needle);
    f.emplace_back("startIndex", a == "SEARCH_PROFILES" ? "0" : "20");
  } else if (a == "GET_FRIENDS") {
    f.emplace_back("startIndexFriends", "0");
  } else if (a == "RAID_START" || a == "REQUEST_FRIEND" || a == "REMOVE_REQUEST") {
    // When both indexes agree the next player is taken, wrapping at the end, so that players don't
    // target themselves: with 10 players, 9 turns to 0. This needs at least two players.
    f.emplace_back(a == "RAID_START" ? "defenderID" : "friendID", ids[other == me ? (other + 1) % ids.size() : other]);
  } else if (a == "RAID_END") {
    f.insert(f.end(), {{"defenderID", ids[other == me ? (other + 1) % ids.size() : other]},
                       {"r_status", rng() % 2 ? "VICTORY" : "DEFEAT"}, {"r_gold", "30"}, {"r_xp", "12"},
                       {"r_tileID", "0"}, {"r_boardID", "1"}, {"r_difficulty", "1"}, {"r_tier", "1"}});
  } else if (a == "FB_STATUS") {
    user();
    f.insert(f.end(), {{"fbID", std::to_string(1000000 + me)}, {"fbName", "Bench"}});
  }
  return f;
}

struct Result {
  std::map<std::string, std::vector<double>> latencyMs;
  std::size_t failures = 0;
  double seconds = 0;
  long rssKb = 0;
};

// Sorts its own copy, so the caller's order stays. Of 10 values p 0.5 picks index 5, the sixth
// smallest, without interpolation; the min keeps p = 1 inside the vector.
double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The public ids of a database filled before, read back instead of filling it again.
std::vector<std::string> idsOf(const std::string& path, std::size_t players) {
  Storage db(path);
  std::vector<std::string> ids(players);
  db.begin(false);
  // The lookup is dereferenced directly, so every index below players must be in the file. runLoad
  // puts the player count in the file name, which ties a kept database to its size.
  for (std::size_t n = 0; n < players; ++n) ids[n] = db.summary(*db.playerByUid(uidOf(n))).publicId;
  db.commit();
  return ids;
}

// The order of the steps matters: the ids must exist before the bodies are made, and the server
// must be up before any client connects.
Result runLoad(const std::string& program, const std::string& dir, std::size_t players, int connections, int idle,
               double seconds, std::size_t maxRequests, bool keep) {
  const std::string db = dir + "/bench-" + std::to_string(players) + ".db";
  std::vector<std::string> ids;
  if (keep && std::filesystem::exists(db)) {
    ids = idsOf(db, players);
  } else {
    std::filesystem::remove(db);
    std::printf("seeding %zu players...\n", players);
    std::fflush(stdout);
    const auto seedStart = Clock::now();
    ids = seed(db, players);
    std::printf("  seeded in %.1f s\n", std::chrono::duration<double>(Clock::now() - seedStart).count());
  }

  test::ServerProcess server(db, kBenchKey, 0, 0, program);
  Result out;
  if (server.port() == 0) {
    std::fprintf(stderr, "the server did not start\n");
    out.failures = 1;
    return out;
  }
  // Held open through the load and cleared only after the memory is read, so the figures include
  // what these connections cost.
  std::vector<std::unique_ptr<LoopbackClient>> idlers;
  for (int i = 0; i < idle; ++i) {
    idlers.push_back(std::make_unique<LoopbackClient>(server.port()));
    idlers.back()->connect();
  }

  std::vector<int> weights;
  for (const auto& m : kMix) weights.push_back(m.weight);
  // The bodies are made before the clock starts, so that the load measures the server only.
  constexpr int kBodiesPerWeight = 100;
  // pool[k] holds the bodies of kMix[k], and the distribution below returns the same index k. At
  // 100 per weight, GET_EVENTS has 2400 of the 9800 bodies; a longer run sends bodies again.
  std::vector<std::vector<std::string>> pool(std::size(kMix));
  std::mt19937 poolRng(99);
  for (std::size_t k = 0; k < std::size(kMix); ++k)
    for (int i = 0; i < kMix[k].weight * kBodiesPerWeight; ++i)
      pool[k].push_back(formEncode(requestFor(kMix[k].action, poolRng() % players, poolRng() % players, ids, poolRng)));
  std::atomic<std::size_t> sent = 0;
  std::mutex merge;
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::duration<double>(seconds);
  std::vector<std::thread> threads;
  for (int c = 0; c < connections; ++c) {
    threads.emplace_back([&, c] {
      std::mt19937 rng(static_cast<unsigned>(c) * 977 + 3);
      std::discrete_distribution<int> pick(weights.begin(), weights.end());
      LoopbackClient client(server.port());
      std::map<std::string, std::vector<double>> mine;
      std::size_t failed = 0;
      // sent++ returns the old value, so at most maxRequests requests pass however the threads
      // interleave. The counter can end higher, since a refused try adds one too. A request begun
      // before the deadline is still finished and counted.
      while (Clock::now() < deadline && sent++ < maxRequests) {
        const int kind = pick(rng);
        const char* action = kMix[kind].action;
        const std::string& body = pool[kind][rng() % pool[kind].size()];
        const auto t0 = Clock::now();
        const HttpAnswer a = client.post(kHandlerPath, body);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // Conflicts and missing targets are answers too; only failures to answer count.
        if (a.status == 0 || a.status >= 500) ++failed;
        mine[action].push_back(ms);
      }
      std::lock_guard lock(merge);
      for (auto& [k, v] : mine) out.latencyMs[k].insert(out.latencyMs[k].end(), v.begin(), v.end());
      out.failures += failed;
    });
  }
  for (auto& t : threads) t.join();
  out.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // Read before the server is told to stop, because its /proc entry goes away with the process.
  out.rssKb = peakRssKb(server.pid());
  idlers.clear();
  server.signal(SIGTERM);
  // The wait comes before the removal below, so the server has ended before its database files go.
  server.wait();
  if (!keep) {
    std::filesystem::remove(db);
    std::filesystem::remove(db + "-wal");
    std::filesystem::remove(db + "-shm");
  }
  return out;
}

// The overall percentiles come from all latencies pooled together, so frequent kinds weigh more;
// they are not averages of the rows below.
void report(const char* title, const Result& r) {
  std::size_t total = 0;
  std::vector<double> all;
  for (const auto& [k, v] : r.latencyMs) {
    total += v.size();
    all.insert(all.end(), v.begin(), v.end());
  }
  std::printf("\n%s: %zu requests in %.2f s = %.0f a second, p50 %.2f ms, p99 %.2f ms, %zu failed, peak RSS %.1f MB\n",
              title, total, r.seconds, static_cast<double>(total) / r.seconds, percentile(all, 0.5),
              percentile(all, 0.99), r.failures, static_cast<double>(r.rssKb) / 1024.0);
  std::printf("  %-22s %8s %9s %9s\n", "kind", "count", "p50 ms", "p99 ms");
  for (const auto& [k, v] : r.latencyMs)
    std::printf("  %-22s %8zu %9.2f %9.2f\n", k.c_str(), v.size(), percentile(v, 0.5), percentile(v, 0.99));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Load benchmark of the game server, on loopback only"};
  std::string program = (std::filesystem::path(argv[0]).parent_path() / "runefell-server").string();
  std::string dir = std::filesystem::temp_directory_path().string();
  std::size_t players = 100000, small = 1000, maxRequests = 500000;
  int connections = 32, idle = 1000;
  double seconds = 10;
  app.add_option("--server", program, "the server program")->capture_default_str();
  app.add_option("--dir", dir, "where the database files go")->capture_default_str();
  app.add_option("--players", players, "players stored for the main run")->check(CLI::Range(10, 1000000))
      ->capture_default_str();
  app.add_option("--compare-with", small, "players of the run to compare with; 0 for none")
      ->check(CLI::Range(0, 1000000))->capture_default_str();
  app.add_option("--connections", connections, "busy connections")->check(CLI::Range(1, 512))->capture_default_str();
  app.add_option("--idle", idle, "idle connections held open meanwhile")->check(CLI::Range(0, 5000))
      ->capture_default_str();
  app.add_option("--seconds", seconds, "length of each run")->check(CLI::Range(1.0, 120.0))->capture_default_str();
  app.add_option("--max-requests", maxRequests, "requests of each run at most")->check(CLI::Range(1, 10000000))
      ->capture_default_str();
  bool keep = false;
  app.add_flag("--keep", keep, "keep the filled databases and use them again (the runs change them)");
  // The macro returns from main by itself on --help or a bad option, before any run starts.
  CLI11_PARSE(app, argc, argv);

  ::signal(SIGPIPE, SIG_IGN);
  Result base;
  if (small > 0) base = runLoad(program, dir, small, connections, idle, seconds, maxRequests, keep);
  const Result main = runLoad(program, dir, players, connections, idle, seconds, maxRequests, keep);
  if (small > 0) report(("with " + std::to_string(small) + " players").c_str(), base);
  report(("with " + std::to_string(players) + " players").c_str(), main);
  if (small > 0) {
    std::printf("\n  %-22s %14s\n", "kind", "p50 ratio");
    for (const auto& [k, v] : main.latencyMs) {
      auto it = base.latencyMs.find(k);
      if (it == base.latencyMs.end()) continue;
      // Above 1 means slower in the main run: 0.30 ms against 0.20 ms prints 1.50. The floor of
      // 1e-6 avoids a division by zero, and kinds the smaller run never sent are skipped above.
      std::printf("  %-22s %14.2f\n", k.c_str(), percentile(v, 0.5) / std::max(1e-6, percentile(it->second, 0.5)));
    }
  }
  // The main run alone decides the exit status; failures of the comparison run show in its report.
  return main.failures == 0 ? 0 : 1;
}
