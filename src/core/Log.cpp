/*
 * Hands each line to the installed sink or, without one, prints it to standard error, dropping
 * debug lines unless the environment variable is set.
 */
#include "core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace rf::log {

namespace {
Sink& sink() {
  // Built on first use, so static initialisers may log.
  static Sink s;
  return s;
}
const char* tag(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
  }
  return "?";
}
}  // namespace

Sink setSink(Sink s) {
  Sink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

void write(Level level, std::string_view line) {
  if (sink()) {
    sink()(level, line);
    return;
  }
  if (level == Level::Debug && !std::getenv("RUNEFELL_DEBUG")) return;
  // A string_view need not end in a null character, hence the explicit length.
  std::fprintf(stderr, "[%s] %.*s\n", tag(level), static_cast<int>(line.size()), line.data());
}

}  // namespace rf::log
