/*
 * Notifications wait in a map by id until poll() finds them due and hands them to show_.
 * desktopNotificationService() supplies runClient for that, which starts a separate client
 * process, or an empty function, with which schedule() refuses everything. Time enters only
 * through poll(): schedule() and idleMs() both reckon from the time of the last one.
 */
#include "platform/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "core/Log.h"

extern char** environ;

namespace rf {
namespace {

constexpr const char* kClient = "notify-send";
constexpr const char* kAppName = "Runefell";
constexpr const char* kSoundPrefix = "assets/";

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  const std::string all = path;
  // For the last entry find() gives npos, which min() turns into the length. "/usr/bin:/bin" has
  // 13 characters: the entries end at 8 and 13, then start becomes 14 and the loop stops. Empty
  // entries are skipped.
  for (std::size_t start = 0; start <= all.size();) {
    const auto end = std::min(all.find(':', start), all.size());
    const auto folder = all.substr(start, end - start);
    std::error_code ec;
    if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / program, ec)) return true;
    start = end + 1;
  }
  return false;
}

bool sessionBus() {
  // An address that is set but empty counts as missing, and the socket in the runtime folder is
  // tried instead.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

// Each client is left to finish alone; its exit is collected at a later showing.
std::vector<pid_t>& clients() {
  static std::vector<pid_t> running;
  return running;
}

void reapClients() {
  auto& running = clients();
  // With WNOHANG, waitpid() returns 0 at once for a client still running. Its pid (ended) or -1
  // (nothing to wait for) takes it off the list.
  std::erase_if(running, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool runClient(const LocalNotification& n, const std::string& sound, const std::string& icon) {
  reapClients();
  std::vector<std::string> args = {kClient, std::string("--app-name=") + kAppName};
  if (!icon.empty()) args.push_back("--icon=" + icon);
  if (!sound.empty()) args.push_back("--hint=string:sound-file:" + sound);
  if (sound.empty()) args.push_back("--hint=boolean:suppress-sound:true");
  // Ends the options, so a title that begins with a dash is still taken as text.
  args.push_back("--");
  args.push_back(n.title);
  args.push_back(n.body);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // argv points into the strings of args, so args must not change from here until the client is
  // started.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // True means only that the client was started; how it ends is not looked at.
  if (::posix_spawnp(&pid, kClient, nullptr, nullptr, argv.data(), environ) != 0) return false;
  clients().push_back(pid);
  return true;
}

}  // namespace

DesktopNotifications::Show desktopNotificationService() {
  if (!sessionBus() || !onPath(kClient)) return {};
  return runClient;
}

DesktopNotifications::DesktopNotifications(std::string assetsFolder, Show show)
    : assetsFolder_(std::move(assetsFolder)), show_(std::move(show)) {}

bool DesktopNotifications::schedule(const LocalNotification& n) {
  if (!show_) return false;
  // The same id replaces what was waiting under it. With the last poll at 5000, a delay of 2.5 s
  // falls due at 7500; a negative delay counts as none.
  due_[n.id] = {n, nowMs_ + std::max(0.0, n.delaySeconds) * 1000};
  return true;
}

void DesktopNotifications::cancel(int id) { due_.erase(id); }

std::string DesktopNotifications::soundPath(const std::string& sound) const {
  if (sound.empty()) return {};
  const std::string prefix = kSoundPrefix;
  // "assets/a.mp3" and "a.mp3" both lead to a.mp3 in the assets folder.
  const auto file = sound.rfind(prefix, 0) == 0 ? sound.substr(prefix.size()) : sound;
  return (std::filesystem::path(assetsFolder_) / file).string();
}

void DesktopNotifications::poll(double nowMs) {
  nowMs_ = nowMs;
  for (auto it = due_.begin(); it != due_.end();) {
    if (it->second.atMs > nowMs) {
      ++it;
      continue;
    }
    const auto& n = it->second.notification;
    const auto icon = (std::filesystem::path(assetsFolder_) / kIcon).string();
    // A notification that could not be shown is logged and dropped like a shown one, not tried
    // again.
    if (!show_(n, soundPath(n.sound), icon)) log::warn("the desktop did not show a notification");
    it = due_.erase(it);
  }
}

double DesktopNotifications::idleMs() const {
  double ms = std::numeric_limits<double>::infinity();
  for (const auto& [id, d] : due_) ms = std::min(ms, d.atMs - nowMs_);
  return std::max(0.0, ms);
}

}  // namespace rf
