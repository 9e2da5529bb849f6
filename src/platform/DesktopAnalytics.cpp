/*
 * Turns each analytics call into one tab-separated line whose first field names the kind of event,
 * and appends it to the log through write(). Free text passes through clean() first, so a line
 * keeps its field count. Until a folder is set write() returns at once, and errors on the file are
 * not reported to the caller.
 */
#include "platform/DesktopAnalytics.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace rf {
namespace {

// Indexed by the numeric value of ProgressionStatus, so the order here must follow that enum.
constexpr const char* kStatusNames[] = {"start", "complete", "fail"};

// One field of a line: its separators and line breaks would forge other fields or lines.
std::string clean(const std::string& text) {
  std::string out;
  for (char c : text) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
  return out;
}

// Default stream formatting keeps six significant digits: 1234567 is written as 1.23457e+06.
std::string number(double value) {
  if (!std::isfinite(value)) return "-";
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

bool DesktopAnalytics::start(const std::string& build, const std::string&, const std::string&) {
  started_ = true;
  write("start\tbuild " + clean(build));
  return true;
}

void DesktopAnalytics::setUserId(const std::string& id) {
  hasUser_ = !id.empty();
  write(std::string("user\t") + (hasUser_ ? "set" : "none"));
}

void DesktopAnalytics::design(const std::string& eventId, double value) {
  write("design\t" + clean(eventId) + "\t" + number(value));
}

void DesktopAnalytics::business(const BusinessEvent& e) {
  write("business\t" + clean(e.currency) + "\t" + std::to_string(e.amount) + "\t" + clean(e.itemType) + "\t" +
        clean(e.itemId) + "\t" + clean(e.cartType) + "\t" + (e.receipt.empty() ? "unreceipted" : "receipted"));
}

void DesktopAnalytics::progression(ProgressionStatus status, const std::string& name, int score) {
  write(std::string("progression\t") + kStatusNames[static_cast<int>(status)] + "\t" + clean(name) + "\t" +
        std::to_string(score));
}

void DesktopAnalytics::write(const std::string& line) {
  if (file_.empty()) return;
  std::error_code ec;
  // For a log that does not exist yet file_size sets ec, and the trimming is skipped.
  if (std::filesystem::file_size(file_, ec) + line.size() + 1 > kMaxBytes && !ec) {
    // The newer half stays, from the start of a whole line.
    std::string kept;
    {
      std::ifstream in(file_, std::ios::binary);
      kept.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t from = kept.size() > kMaxBytes / 2 ? kept.size() - kMaxBytes / 2 : 0;
    // The search begins one byte early so that a line starting exactly at the cut is kept. With
    // 65530 bytes held, from is 32762 and the search starts at 32761; a newline there keeps
    // everything from 32762 on.
    from = kept.find('\n', from == 0 ? 0 : from - 1);
    kept = from == std::string::npos ? std::string() : kept.substr(from + 1);
    std::ofstream out(file_, std::ios::binary | std::ios::trunc);
    out << kept;
  }
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  out << line << '\n';
}

}  // namespace rf
