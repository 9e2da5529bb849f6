/*
 * Runs the built game and the programs that drive it as child processes, and judges them by exit
 * code, error output and the files they leave. A test makes a temporary folder, starts a program
 * with its data folder in there and its errors going to a file, then waits with a time limit and
 * reads the results. Pointing the data folder there keeps the tests away from the user's own
 * saves. A child that outlasts its limit is killed, so that a hang becomes a failed check.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include "TempFolder.h"
#include "platform/ImageDecoding.h"

extern char** environ;

namespace rf {
namespace {

// Without RUNEFELL_BUILD the path is relative, so the tests must then be run from the folder that
// holds build/release.
std::string program(const char* name) {
  const char* build = std::getenv("RUNEFELL_BUILD");
  return std::string(build ? build : "build/release") + "/bin/" + name;
}

// Starts a program with extra environment and arguments, its standard error into `errFile`.
pid_t start(const std::string& path, const std::vector<std::string>& env, const std::string& errFile,
            std::vector<std::string> args = {}) {
  std::vector<std::string> all(env);
  for (char** e = environ; *e; ++e) all.emplace_back(*e);  // the first of a name wins
  // Pointers are taken only once `all` has stopped growing, since a growing vector may move its
  // strings. Both lists must end in a null pointer.
  std::vector<char*> envp;
  for (auto& e : all) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opened in the child as descriptor 2. The file is emptied on each start, so a second run into
  // the same file leaves only its own text.
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string p = path;
  std::vector<char*> argv{p.data()};
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  posix_spawn(&pid, p.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Returns the exit code, or 128 plus the signal's number as shells do: 143 for SIGTERM. -1 stands
// for a time-out and can't be mistaken for either.
int waitFor(pid_t pid, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  // Waits for the killed child to be gone, so that no process is left behind.
  waitpid(pid, &status, 0);
  return -1;
}

std::string read(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Programs, WithoutADisplayTheGameSaysSoInOneLine) {
  test::TempFolder dir;
  std::string err = (dir.path() / "err").string();
  pid_t pid =
      start(program("runefell"), {"SDL_VIDEODRIVER=nosuchdisplay", "XDG_DATA_HOME=" + dir.str()}, err);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(waitFor(pid, 20), 1);
  std::string text = read(err);
  // The prefix and the single line break together prove that this message is all the program
  // wrote.
  EXPECT_EQ(text.rfind("runefell: no display: ", 0), 0u) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

TEST(Programs, SigtermEndsTheGameTheOrdinaryWay) {
  test::TempFolder dir;
  std::string err = (dir.path() / "err").string();
  pid_t pid =
      start(program("runefell"),
            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dir.str()}, err);
  ASSERT_GT(pid, 0);
  // Let it start and save its first state.
  auto saves = dir.path() / "runefell";
  // Waits up to 300 * 20 ms = 6 s for the save folder to appear.
  for (int i = 0; i < 300 && !std::filesystem::exists(saves); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  // The game must catch the signal and end with 0. Dying of the signal itself would come back from
  // waitFor() as 143.
  kill(pid, SIGTERM);
  // Tearing down the software GL driver's context waits for its queued work, which takes many seconds
  // on a loaded machine: the test asks for the ordinary ending, not a quick one.
  EXPECT_EQ(waitFor(pid, 60), 0) << read(err);
  ASSERT_TRUE(std::filesystem::exists(saves));
  bool stored = false;
  // One file with something in it is enough.
  for (const auto& e : std::filesystem::directory_iterator(saves)) stored |= e.file_size() > 0;
  EXPECT_TRUE(stored) << "the game left its save store";
}

TEST(Programs, ASecondCopyOnTheSameSavesSaysSoAndEnds) {
  test::TempFolder dir;
  std::vector<std::string> env{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                               "XDG_DATA_HOME=" + dir.str()};
  pid_t first = start(program("runefell"), env, (dir.path() / "first").string());
  ASSERT_GT(first, 0);
  auto saves = dir.path() / "runefell";
  // The first copy must be up and using the saves before the second starts, or the two would race
  // for them.
  for (int i = 0; i < 300 && !std::filesystem::exists(saves); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::string err = (dir.path() / "second").string();
  pid_t second = start(program("runefell"), env, err);
  EXPECT_EQ(waitFor(second, 20), 1);
  std::string text = read(err);
  EXPECT_EQ(text.rfind("runefell: ", 0), 0u) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  // The first copy must still be running and end normally, undisturbed by the second one's
  // failure.
  kill(first, SIGTERM);
  EXPECT_EQ(waitFor(first, 60), 0);
}

TEST(Programs, TheDriverRunsTheGameHeadlessAndShootsItsFrame) {
  test::TempFolder dir;
  std::string shot = (dir.path() / "intro.png").string();
  std::string script =
      dir.write("first-run.txt", "# the intro plays on a first run\nwait 5\nshot " + shot + "\n");
  std::string err = (dir.path() / "err").string();
  std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
  pid_t pid = start(program("runefell-drive"), env, err, {"--data", (dir.path() / "saves").string(), script});
  ASSERT_GT(pid, 0);
  ASSERT_EQ(waitFor(pid, 60), 0) << read(err);

  std::ifstream in(shot, std::ios::binary);
  // The extra brackets around the first argument keep the line from being read as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  PixelImage image;
  std::string error;
  ASSERT_TRUE(decodePicture(bytes, image, error)) << error;
  EXPECT_EQ(image.width, 1280);
  EXPECT_EQ(image.height, 720);
  std::set<std::uint32_t> colours;
  // Every eighth pixel each way gives 160 * 90 = 14400 samples, plenty to tell a picture from a
  // plain ground.
  for (int y = 0; y < 720; y += 8) {
    for (int x = 0; x < 1280; x += 8) colours.insert(image.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 100u) << "a picture, not an empty stage";

  // The second line holds an unknown command. The run must stop with code 1 and name that line,
  // counted from 1, as its whole error output.
  std::string bad = dir.write("bad.txt", "wait 0.1\nfly away\nwait 1\n");
  pid = start(program("runefell-drive"), env, err, {"--data", (dir.path() / "saves").string(), bad});
  EXPECT_EQ(waitFor(pid, 60), 1);
  EXPECT_EQ(read(err), "line 2: fly away: unknown command fly\n");
}

// The programs that drive the game stop between two inputs on SIGTERM, even in a long wait,
// and close the game as it closes itself: the save is written and the saves' lock let go.
TEST(Programs, SigtermStopsTheTestProgramsBetweenTwoInputs) {
  struct Case {
    const char* program;
    std::vector<std::string> args;  // after --data DIR
  };
  // "SCRIPT" stands for the script's path, which is known only once the case has its own folder.
  // The script's long wait and the billion inputs make sure that neither program finishes before
  // the signal.
  const Case cases[] = {
      {"runefell-drive", {"SCRIPT"}},
      {"runefell-monkey", {"--inputs", "1000000000", "--seed", "3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    test::TempFolder dir;
    const std::string script = dir.write("long.txt", "wait 100000\n");
    std::vector<std::string> args{"--data", (dir.path() / "saves").string()};
    for (const auto& a : c.args) args.push_back(a == "SCRIPT" ? script : a);
    const std::string err = (dir.path() / "err").string();
    pid_t pid = start(program(c.program), {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}, err, args);
    ASSERT_GT(pid, 0);
    // Time for the program to start and get well into its work.
    std::this_thread::sleep_for(std::chrono::seconds(6));
    kill(pid, SIGTERM);
    // waitFor() gives 143 both for that exit code and for death by the signal, so it is the check
    // for a .store file below that shows the save was written.
    EXPECT_EQ(waitFor(pid, 30), 128 + SIGTERM) << read(err);
    // The std::string makes this compare the text and not two pointers. The second program keeps
    // its saves one folder deeper, in "game".
    const auto saves =
        c.program == std::string("runefell-drive") ? dir.path() / "saves" : dir.path() / "saves" / "game";
    bool stored = false;
    for (const auto& e : std::filesystem::directory_iterator(saves))
      stored |= e.path().extension() == ".store";
    EXPECT_TRUE(stored) << "no save in " << saves;
  }
}

}  // namespace
}  // namespace rf
