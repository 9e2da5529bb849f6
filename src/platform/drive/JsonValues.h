#pragma once
// Saved values as JSON text, for reading and arranging saved state by hand. Absent is null; a
// record is an object whose "@alias" names its class. NaN, which JSON lacks, is written null (a
// record's number reads null back as NaN); the bare word NaN is read as NaN.
#include <string>
#include <string_view>

#include "core/Value.h"

namespace rf {

std::string toJson(const Value& value);
// False, with the reason, for text that is not JSON or names an unknown record class.
bool fromJson(std::string_view text, Value& out, std::string& error);

}  // namespace rf
