#pragma once
// The fuzz target for request handling: one input is one request body, run against a database
// in memory exactly as the writer runs it. Any failure but a refusal is a fault.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
