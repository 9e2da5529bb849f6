#pragma once
// The diagnostic log. Lines go to standard error unless a sink is installed (tests catch them).
#include <functional>
#include <string>
#include <string_view>

namespace rf::log {

enum class Level { Debug, Info, Warn, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Installs a sink and returns the previous one; an empty sink restores standard error.
Sink setSink(Sink sink);
void write(Level level, std::string_view line);

inline void debug(std::string_view line) { write(Level::Debug, line); }
inline void info(std::string_view line) { write(Level::Info, line); }
inline void warn(std::string_view line) { write(Level::Warn, line); }
inline void error(std::string_view line) { write(Level::Error, line); }

}  // namespace rf::log
