/*
 * Opens a save folder under an exclusive lock and hands out its stores by name. The object is
 * built only once the lock is held, and it then owns the descriptor that carries the lock. Stores
 * are made on first request and kept in a map.
 */
#include "engine/store/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace rf {

namespace {
// Store files have ".store" after the store's name, so none can collide with this one.
constexpr const char* kLockFile = "store.lock";
constexpr std::size_t kMaxNameBytes = 64;

bool nameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.';
}
}  // namespace

SaveFolder::Opened SaveFolder::open(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return {nullptr, "Cannot open the save folder " + dir.string() + ": " + ec.message() + "."};
  auto lockPath = dir / kLockFile;
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    return {nullptr, "Cannot open the save folder " + dir.string() + ": " + std::strerror(errno) + "."};
  }
  // The lock belongs to the open file, so it ends with the process however that ends.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close() may change errno.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) {
      return {nullptr, "Another copy of the game is already running on the saves in " + dir.string() +
                           ". Close it and start again."};
    }
    return {nullptr, "Cannot lock the save folder " + dir.string() + ": " + std::strerror(err) + "."};
  }
  return {std::unique_ptr<SaveFolder>(new SaveFolder(dir, fd)), {}};
}

SaveFolder::~SaveFolder() {
  // The stores go before the descriptor closes, while the folder is still locked against another
  // process.
  stores_.clear();
  ::close(lockFd_);
}

bool SaveFolder::validName(std::string_view name) {
  // Refusing a leading dot rules out "." and ".."; as '/' is not allowed either, a name cannot
  // lead out of the folder.
  if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.') return false;
  for (char c : name) {
    if (!nameChar(c)) return false;
  }
  return true;
}

SaveStore& SaveFolder::store(std::string_view name) {
  if (!validName(name)) throw std::invalid_argument("unusable store name: " + std::string(name));
  auto it = stores_.find(name);
  if (it == stores_.end()) {
    it = stores_.emplace(std::string(name), std::make_unique<SaveStore>(dir_, std::string(name))).first;
  }
  return *it->second;
}

}  // namespace rf
