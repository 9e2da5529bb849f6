#pragma once
// The fuzz target for the reply reader: one input is one reply body, read by every reader of
// other players' data and by the field readers. Any crash or sanitizer report is a fault.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
