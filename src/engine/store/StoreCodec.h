#pragma once
// The save file format. A file is a header (magic, format version, payload length, CRC-32 of the
// payload) and a payload holding one store's keyed values. Every record in the store is written
// once, in an object table, and referred to by its index, so records that several keys or fields
// share come back as one shared object, and cycles cannot recurse. Every length, count and nesting
// depth read from a file is bounded, so a damaged or hostile file fails cleanly.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Record.h"
#include "core/Value.h"

namespace rf {

inline constexpr std::uint32_t kStoreFormatVersion = 1;
inline constexpr std::size_t kStoreHeaderBytes = 20;
inline constexpr std::uint64_t kStoreMaxFileBytes = 128ull << 20;
inline constexpr int kStoreMaxDepth = 64;  // lists and maps inside one another
inline constexpr std::uint32_t kStoreMaxAliasBytes = 256;

struct EncodedStore {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty on success
};

struct DecodedStore {
  ValueMap values;
  std::string error;                        // empty on success
  std::vector<std::string> unknownAliases;  // records that no registered class could make
  bool ok() const { return error.empty(); }
};

// Writes the values, and the current fields of every record they hold, into a whole file image.
EncodedStore encodeStore(const ValueMap& values);

// Reads a whole file image back; records are made through the registry by their aliases.
DecodedStore decodeStore(std::span<const std::uint8_t> file,
                         const RecordRegistry& registry = RecordRegistry::instance());

// Puts the header in front of a payload.
std::vector<std::uint8_t> wrapStorePayload(std::span<const std::uint8_t> payload,
                                           std::uint32_t version = kStoreFormatVersion);

}  // namespace rf
