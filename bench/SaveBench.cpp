// The save of a late game: the game's one routine that writes the whole saved state, timed on
// the late game as the player's next launch loads it. Timed twice: in a folder on the disk,
// where the file and the folder are made durable before the call returns, and in a folder in
// memory, where a sync costs nothing, which leaves the work before the disk's sync. The
// encoding of the store into the file's bytes is shown apart, and so is the reading of those
// bytes back into the store's values and records, as a launch does. Fails when the save before
// the sync takes 5 ms or more (median).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "BenchCases.h"
#include "LateGame.h"
#include "app/Main.h"
#include "engine/store/SaveStore.h"
#include "engine/store/StoreCodec.h"
#include "platform/BuildConfig.h"
#include "platform/drive/Driver.h"
#include "platform/main/shared/Game.h"

namespace rf::bench {
namespace {

constexpr double kBudgetMs = 5;
constexpr int kSaves = 40;
constexpr const char* kMemoryFolder = "/dev/shm";
constexpr std::size_t kLargestShown = 6;

struct Timed {
  Summary save, encode, decode;
  std::size_t bytes = 0;
  std::vector<std::pair<std::size_t, std::string>> largest;
  bool ok = false;
};

Timed timeSaves(const std::filesystem::path& data, std::string& error) {
  Timed t;
  Driver driver(driverOptions(data), makeGame);
  std::ostringstream out;
  if (!driver.start(error) || !driver.execute("wait 3", out, error)) return t;
  Main* main = Main::instance;
  if (!main || !main->gameObj) {
    error = "the late game did not load";
    return t;
  }
  std::vector<double> saves, encodes, decodes;
  for (int i = 0; i < kSaves; ++i) {
    const double start = wallMs();
    main->save.saveGame();
    saves.push_back(wallMs() - start);
    const double before = wallMs();
    EncodedStore encoded = encodeStore(main->gameObj->values());
    encodes.push_back(wallMs() - before);
    t.bytes = encoded.bytes.size();
    const double read = wallMs();
    const DecodedStore decoded = decodeStore(encoded.bytes);
    decodes.push_back(wallMs() - read);
    if (!decoded.ok()) {
      error = "the store did not read back: " + decoded.error;
      return t;
    }
  }
  // What the bytes are: each key of the store encoded alone, with the records it holds.
  for (const auto& [key, value] : main->gameObj->values()) {
    const std::size_t bytes = encodeStore(ValueMap{{key, value}}).bytes.size();
    t.largest.emplace_back(bytes, key);
  }
  std::sort(t.largest.rbegin(), t.largest.rend());
  t.largest.resize(std::min<std::size_t>(t.largest.size(), kLargestShown));
  t.save = summarise(saves);
  t.encode = summarise(encodes);
  t.decode = summarise(decodes);
  t.ok = true;
  return t;
}

}  // namespace

int lateSave() {
  const auto disk = scratchFolder("save");
  LateGame late;
  std::string error;
  if (!makeLateGame(disk, late, error)) {
    std::fprintf(stderr, "save bench: %s\n", error.c_str());
    return 1;
  }
  const auto memory = std::filesystem::path(kMemoryFolder) / disk.filename();
  std::filesystem::remove_all(memory);
  std::filesystem::copy(disk, memory, std::filesystem::copy_options::recursive);

  const Timed synced = timeSaves(disk, error);
  const Timed unsynced = synced.ok ? timeSaves(memory, error) : Timed{};
  std::filesystem::remove_all(disk);
  std::filesystem::remove_all(memory);
  if (!synced.ok || !unsynced.ok) {
    std::fprintf(stderr, "save bench: %s\n", error.c_str());
    return 1;
  }
  std::printf("the save of a late game, %d saves each, the store %zu bytes:\n", kSaves, synced.bytes);
  describe(late);
  std::printf("  its largest keys:");
  for (const auto& [bytes, key] : synced.largest) std::printf(" %s %zu,", key.c_str(), bytes);
  std::printf("\n");
  print("on the disk, synced", synced.save);
  print("in memory, before the sync", unsynced.save);
  print("of which the encoding", unsynced.encode);
  print("reading the bytes back", unsynced.decode);
  const bool ok = unsynced.save.median < kBudgetMs;
  std::printf("%s (budget %.0f ms before the sync)\n", ok ? "PASS" : "FAIL", kBudgetMs);
  return ok ? 0 : 1;
}

}  // namespace rf::bench
