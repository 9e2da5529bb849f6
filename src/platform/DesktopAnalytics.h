#pragma once
// The desktop's stand-in for the analytics service: nothing leaves the machine. Each event is
// one line of a local log beside the saves, which keeps to a bounded size by dropping its oldest
// half. The log holds the build and the events only: the keys and the player's id that the
// service is given, and a sale's receipt and signature, are never written.
#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/services/Analytics.h"

namespace rf {

class DesktopAnalytics final : public Analytics {
 public:
  static constexpr const char* kFile = "analytics.log";
  static constexpr std::size_t kMaxBytes = std::size_t{64} * 1024;

  // Where the log lives; until set, events go nowhere.
  void setFolder(const std::filesystem::path& folder) { file_ = folder / kFile; }

  bool supported() const override { return true; }
  bool start(const std::string& build, const std::string& gameKey, const std::string& secretKey) override;
  void setUserId(const std::string& id) override;
  void design(const std::string& eventId, double value) override;
  void business(const BusinessEvent& event) override;
  void progression(ProgressionStatus status, const std::string& progression, int score) override;

  bool started() const { return started_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void write(const std::string& line);

  std::filesystem::path file_;
  bool started_ = false;
  bool hasUser_ = false;
};

}  // namespace rf
