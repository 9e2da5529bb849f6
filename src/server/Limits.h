#pragma once
// The bounds the server puts on what it accepts and sends. Generous beside what the game sends,
// tight enough that no request can make the server do unbounded work.
#include <cstddef>
#include <cstdint>

namespace rf::server {

inline constexpr std::size_t kMaxBodyBytes = 1 << 20;     // the largest empire upload is far below
inline constexpr std::size_t kMaxHeaderBytes = std::size_t{8} * 1024;
inline constexpr std::size_t kMaxFields = 40000;          // variables in one request
inline constexpr std::size_t kMaxNameBytes = 64;          // player and card names, UTF-8
inline constexpr std::size_t kMaxSearchBytes = 64;
inline constexpr std::size_t kMaxTokenBytes = 64;         // card ids, avatar keys, tile types
inline constexpr std::size_t kMaxTiles = std::size_t{3} * 93;  // three boards of tiles 0 to 92
inline constexpr std::size_t kMaxUnits = 2000;
inline constexpr std::size_t kMaxBoosters = 2000;
inline constexpr double kMaxAmount = 1e15;                // gold, XP and other running totals
inline constexpr double kMaxLevel = 1000;                 // upgrade, training and mastery levels
inline constexpr double kMaxScore = 1e12;                 // a mining score
inline constexpr std::size_t kPageRows = 20;              // rows of a profile or ally page
inline constexpr std::size_t kMaxStartIndex = 1000000;
inline constexpr std::size_t kMaxRaidRows = 200;          // open raids sent in one reply
inline constexpr std::size_t kTopRows = 20;               // entries of each ranking
inline constexpr std::size_t kWantedRows = 30;
inline constexpr std::size_t kMaxBatch = 512;             // requests committed together

}  // namespace rf::server
