#pragma once
// The CRC-32 checksum (the common reflected 0xEDB88320 polynomial) that guards save files.
#include <cstdint>
#include <span>

namespace rf {

std::uint32_t crc32(std::span<const std::uint8_t> bytes);

// The same sum by tables alone, which crc32 falls back to where the processor has no
// carry-less multiply.
std::uint32_t crc32ByTables(std::span<const std::uint8_t> bytes);

}  // namespace rf
