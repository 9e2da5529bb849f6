/*
 * Starts the running executable again as a child, optionally collects its standard output through
 * a pipe, and waits for it to end. A failed pipe, a failed spawn, a signal or a nonzero exit
 * status leaves ok false.
 */
#include "BenchProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

namespace rf::bench {

ChildRun runSelf(const std::vector<std::string>& args, bool capture) {
  ChildRun run;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<char*> argv = {const_cast<char*>(self.c_str())};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2] = {-1, -1};
  if (capture && pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture) {
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
  }
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child keeps its own write end. While this one stayed open, the read loop would never see
  // end of file.
  if (capture) close(out[1]);
  if (spawned == 0 && capture) {
    char buf[512];
    // Reading comes before waitpid, since a child blocked on a full pipe could not exit.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) run.output.append(buf, static_cast<std::size_t>(n));
  }
  if (capture) close(out[0]);
  if (spawned != 0) return run;
  int status = 0;
  waitpid(pid, &status, 0);
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace rf::bench
