#pragma once
// One named store of keyed values: texts, numbers, flags, lists, maps and records. Records put in
// or read from it are live objects, so a flush writes their state at that moment. A flush replaces
// the file atomically and durably and keeps the previous good copy beside it; a damaged file is
// set aside, never overwritten, and the previous copy is loaded instead.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Value.h"

namespace rf {

class SaveStore {
 public:
  // Loads the store `name` from `folder` (an empty store when it has no file yet). The caller
  // holds the folder's lock: see SaveFolder.
  SaveStore(std::filesystem::path folder, std::string name);
  SaveStore(const SaveStore&) = delete;
  SaveStore& operator=(const SaveStore&) = delete;

  const std::string& name() const { return name_; }

  const Value& get(std::string_view key) const { return root_.get(key); }  // absent when missing
  bool has(std::string_view key) const { return !get(key).absent(); }
  void set(std::string_view key, Value v);  // an absent value erases the key
  bool erase(std::string_view key) { return root_.erase(key); }
  void clear() { root_ = Value(ValueMap{}); }
  const ValueMap& values() const { return root_.map(); }

  // Writes the whole store to the device. False, with the reason logged, when it could not be
  // written; the file on the device then stays as it was.
  bool flush();

  // The files of a store, named for tests and tools.
  std::filesystem::path currentFile() const;
  std::filesystem::path previousFile() const;
  std::filesystem::path tempFile() const;

 private:
  enum class Loaded { Good, Missing, Damaged };
  void load();
  Loaded loadCopy(const std::filesystem::path& file, const char* which);
  bool setAside(const std::filesystem::path& file);
  void refuseWrites(std::string why);

  std::filesystem::path folder_;
  std::string name_;
  Value root_{ValueMap{}};
  std::string writeRefusal_;  // why flushing would destroy something, when it would
};

}  // namespace rf
