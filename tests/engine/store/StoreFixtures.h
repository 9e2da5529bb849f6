/*
 * Supplies the save store's tests with two record classes that can share and link objects, a
 * directory that vanishes after use, a log recorder and whole-file byte access. A record's
 * describe lists its fields for writing and reading alike, and its alias must equal the name it is
 * registered under, or decoding cannot find the class.
 */
#pragma once
// Records, a scratch folder and a log catcher shared by the save store's tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Record.h"

namespace rf::testing {

struct StoreCard : Record {
  std::string_view alias() const override { return "StoreCard"; }
  void describe(Fields& f) override {
    f.text("name", name);
    f.real("power", power);
    f.record("link", link);
  }
  std::string name;
  double power = 0;
  // Can form a cycle, which the test that builds it must cut.
  std::shared_ptr<StoreCard> link;
};

struct StoreDeck : Record {
  std::string_view alias() const override { return "StoreDeck"; }
  void describe(Fields& f) override {
    f.u32("count", count);
    f.record("leader", leader);
    f.records("cards", cards);
  }
  std::uint32_t count = 0;
  std::shared_ptr<StoreCard> leader;
  // May hold nulls, which are written but dropped on reading.
  std::vector<std::shared_ptr<StoreCard>> cards;
};

// Runs many times in one process, so adding an alias again must be harmless.
inline void registerStoreRecords() {
  RecordRegistry::instance().add<StoreCard>("StoreCard");
  RecordRegistry::instance().add<StoreDeck>("StoreDeck");
}

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-test-XXXXXX").string();
    // mkdtemp fills in the six X's in place, hence the writable string.
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() {
    std::error_code ec;
    // The error code overload keeps the destructor from throwing.
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class LogCatcher {
 public:
  LogCatcher() {
    // The sink holds this object's address, so the destructor has to put the old one back.
    old_ = log::setSink([this](log::Level, std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCatcher() { log::setSink(std::move(old_)); }
  bool saw(std::string_view part) const {
    for (const auto& l : lines_) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::string all() const {
    std::string s;
    for (const auto& l : lines_) s += l + "\n";
    return s;
  }

 private:
  log::Sink old_;
  std::vector<std::string> lines_;
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as empty.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace rf::testing
