/*
 * Keeps a store's values in memory and on disk as a current file and a previous copy. Loading
 * tries them in that order and renames a damaged one aside; if that fails, flush() refuses to
 * write. Flushing syncs a temporary file, keeps the current file as the previous copy, renames the
 * temporary file into place and syncs the folder. Thanks to that order, a kill at any step leaves
 * a whole copy of a store that was saved before.
 */
#include "engine/store/SaveStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/Log.h"
#include "engine/store/StoreCodec.h"

namespace rf {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCurrentSuffix = ".store";
constexpr const char* kPreviousSuffix = ".store.prev";
constexpr const char* kTempSuffix = ".store.tmp";
// Added to the whole previous name, so a store called main uses main.store.prev.new for a moment.
constexpr const char* kLinkSuffix = ".new";
constexpr const char* kDamagedSuffix = ".store.damaged-";
constexpr int kMaxSetAside = 1000;

// Call it before anything else that may change errno, such as close() or unlink().
std::string lastError() { return std::strerror(errno); }

// Missing is normal for a new store and is passed over quietly; Failed is treated as damage.
enum class ReadState { Read, Missing, Failed };

struct FileBytes {
  ReadState state = ReadState::Failed;
  std::vector<std::uint8_t> bytes;
  std::string error;
};

FileBytes readFile(const fs::path& file) {
  FileBytes out;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    out.state = errno == ENOENT ? ReadState::Missing : ReadState::Failed;
    out.error = lastError();
    return out;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // The state stays Failed on this path, as it does on any path that does not read the whole
    // file.
    out.error = "not a regular file";
  } else if (static_cast<std::uint64_t>(st.st_size) > kStoreMaxFileBytes) {
    out.error = "the file is too large";
  } else {
    out.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < out.bytes.size()) {
      ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      // Zero means the file ended before the size fstat() gave, so the length check below fails.
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got == out.bytes.size()) {
      out.state = ReadState::Read;
    } else {
      out.error = "the file could not be read whole";
    }
  }
  ::close(fd);
  return out;
}

// Writes the bytes to a new file and makes them durable before anything is renamed over.
bool writeDurably(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
  // O_TRUNC clears what an interrupted flush may have left under this name.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + file.string() + ": " + lastError();
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot write " + file.string() + ": " + lastError();
      ::close(fd);
      return false;
    }
    // write() may take fewer bytes than offered: if 4096 of 10000 are taken, the next round offers
    // the remaining 5904.
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    error = "cannot sync " + file.string() + ": " + lastError();
    ::close(fd);
    return false;
  }
  // Some file systems report a failed write only at close, so this result counts too.
  if (::close(fd) != 0) {
    error = "cannot close " + file.string() + ": " + lastError();
    return false;
  }
  return true;
}

// Syncing a file does not secure its name. Renames are changes to the folder, which needs an fsync
// of its own.
bool syncFolder(const fs::path& dir, std::string& error) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    error = "cannot sync the folder " + dir.string() + ": " + lastError();
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

bool pathExists(const fs::path& file) {
  struct stat st {};
  // lstat() does not follow links, so even a dangling symbolic link counts as a name in use.
  return ::lstat(file.c_str(), &st) == 0;
}

// Makes `previous` a copy of `current`: a hard link where the file system has them, else by
// moving it (a kill right after that leaves only the previous copy, which loading then takes).
bool keepPrevious(const fs::path& current, const fs::path& previous, bool& movedAway, std::string& error) {
  // link() will not replace an existing file, so the link is made under a spare name and then
  // renamed over the old previous copy in one step.
  fs::path link = previous;
  link += kLinkSuffix;
  ::unlink(link.c_str());
  if (::link(current.c_str(), link.c_str()) == 0) {
    // If a flush was cut short after this step, both names may already be the same file. rename()
    // then succeeds without doing anything, and the spare name stays until the next call unlinks
    // it.
    if (::rename(link.c_str(), previous.c_str()) == 0) return true;
    error = "cannot keep the previous copy: " + lastError();
    ::unlink(link.c_str());
    return false;
  }
  if (::rename(current.c_str(), previous.c_str()) == 0) {
    // The current name is now empty, so the caller must move the file back if its own rename
    // fails.
    movedAway = true;
    return true;
  }
  error = "cannot keep the previous copy: " + lastError();
  return false;
}

}  // namespace

SaveStore::SaveStore(fs::path folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {
  load();
}

fs::path SaveStore::currentFile() const { return folder_ / (name_ + kCurrentSuffix); }
fs::path SaveStore::previousFile() const { return folder_ / (name_ + kPreviousSuffix); }
fs::path SaveStore::tempFile() const { return folder_ / (name_ + kTempSuffix); }

void SaveStore::set(std::string_view key, Value v) {
  // Setting an absent value removes the key rather than storing an empty entry.
  if (v.absent()) {
    root_.erase(key);
    return;
  }
  root_.set(key, std::move(v));
}

void SaveStore::load() {
  Loaded current = loadCopy(currentFile(), "current");
  // The previous copy is not even opened when the current one is good.
  if (current == Loaded::Good) return;
  Loaded previous = loadCopy(previousFile(), "previous");
  if (previous == Loaded::Good) {
    // A damaged current file has normally been moved aside by now, so the next flush finds none to
    // keep and leaves this good previous copy alone.
    log::warn("save store " + name_ + ": loaded the previous copy " + previousFile().string());
  } else if (current == Loaded::Damaged || previous == Loaded::Damaged) {
    log::error("save store " + name_ + ": no good copy is left; starting empty");
  }
}

SaveStore::Loaded SaveStore::loadCopy(const fs::path& file, const char* which) {
  FileBytes in = readFile(file);
  if (in.state == ReadState::Missing) return Loaded::Missing;
  std::string problem = in.error;
  if (in.state == ReadState::Read) {
    DecodedStore decoded = decodeStore(in.bytes);
    for (const auto& alias : decoded.unknownAliases) {
      log::warn("save store " + name_ + ": no class is registered for records of \"" + alias +
                "\"; they read as absent");
    }
    if (decoded.ok()) {
      // Replaced only after a full decode, so a damaged copy adds nothing to the values.
      root_ = Value(std::move(decoded.values));
      return Loaded::Good;
    }
    problem = decoded.error;
  }
  log::warn("save store " + name_ + ": the " + which + " file " + file.string() + " is damaged (" + problem +
            ")");
  if (!setAside(file)) {
    // Left under its name, a damaged current file would be kept by the next flush as the previous
    // copy, pushing out a good one.
    refuseWrites("the damaged file " + file.string() + " could not be set aside");
  }
  return Loaded::Damaged;
}

// Moves a damaged file to a name of its own, so that no later flush writes over it.
bool SaveStore::setAside(const fs::path& file) {
  for (int n = 1; n <= kMaxSetAside; ++n) {
    fs::path target = folder_ / (name_ + kDamagedSuffix + std::to_string(n));
    // rename() would silently replace an existing target, so used numbers are skipped: with 1 and
    // 2 taken, the file ends in .store.damaged-3.
    if (pathExists(target)) continue;
    if (::rename(file.c_str(), target.c_str()) != 0) {
      log::error("save store " + name_ + ": cannot set aside " + file.string() + ": " + lastError());
      return false;
    }
    log::warn("save store " + name_ + ": set aside as " + target.string());
    std::string error;
    // Only a warning, because the file has already left its old name.
    if (!syncFolder(folder_, error)) log::warn("save store " + name_ + ": " + error);
    return true;
  }
  log::error("save store " + name_ + ": too many damaged files are set aside already");
  return false;
}

void SaveStore::refuseWrites(std::string why) {
  // flush() recognises a refusal by this text not being empty, so the reason must never be empty.
  writeRefusal_ = std::move(why);
  log::error("save store " + name_ + ": " + writeRefusal_ + "; the store will not be written");
}

bool SaveStore::flush() {
  auto fail = [this](const std::string& why) {
    log::error("save store " + name_ + ": not written: " + why);
    return false;
  };
  if (!writeRefusal_.empty()) return fail(writeRefusal_);
  // Encoded before any file is touched, so values that cannot be encoded leave the disk as it was.
  EncodedStore encoded = encodeStore(values());
  if (!encoded.error.empty()) return fail(encoded.error);

  std::string error;
  fs::path temp = tempFile(), current = currentFile(), previous = previousFile();
  if (!writeDurably(temp, encoded.bytes, error)) {
    ::unlink(temp.c_str());
    return fail(error);
  }
  // The current file is good (it was loaded or written here), so it becomes the previous copy.
  // A second name for it is made first, so that the current name always holds a whole file.
  bool movedAway = false;
  // On a first flush there is no current file, and this step is skipped.
  if (pathExists(current) && !keepPrevious(current, previous, movedAway, error)) {
    ::unlink(temp.c_str());
    return fail(error);
  }
  // The rename swaps the file in one step, so the current name never shows a half-written one.
  if (::rename(temp.c_str(), current.c_str()) != 0) {
    error = "cannot replace " + current.string() + ": " + lastError();
    // Needed only after the move; with a hard link the current name still holds the old file.
    if (movedAway) ::rename(previous.c_str(), current.c_str());
    ::unlink(temp.c_str());
    return fail(error);
  }
  if (!syncFolder(folder_, error)) {
    // The new file is in place, but the device may not keep the rename through a power loss.
    log::error("save store " + name_ + ": written, but not made durable: " + error);
    // Failure here does not undo the write: the new values are already under the current name, and
    // another flush() would make them the previous copy as well.
    return false;
  }
  return true;
}

}  // namespace rf
