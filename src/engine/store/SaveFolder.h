#pragma once
// The folder that holds the named stores. Opening it takes a lock on the folder, so a second copy
// of the game on the same stores is refused with a message the caller can show. A store is loaded
// on its first use and stays the same object for as long as the folder is open.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/SaveStore.h"

namespace rf {

class SaveFolder {
 public:
  struct Opened {
    std::unique_ptr<SaveFolder> folder;  // null when refused
    std::string error;                   // a whole sentence for the player when refused
  };
  static Opened open(const std::filesystem::path& dir);

  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  const std::filesystem::path& dir() const { return dir_; }

  // Store names are settings and become file names: letters, digits, '_', '-' and '.', not
  // starting with '.', at most 64 characters. Any other name throws std::invalid_argument.
  SaveStore& store(std::string_view name);
  static bool validName(std::string_view name);

 private:
  SaveFolder(std::filesystem::path dir, int lockFd) : dir_(std::move(dir)), lockFd_(lockFd) {}

  std::filesystem::path dir_;
  int lockFd_;
  std::map<std::string, std::unique_ptr<SaveStore>, std::less<>> stores_;
};

}  // namespace rf
