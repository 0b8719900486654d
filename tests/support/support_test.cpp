// The support the other tests stand on: no run can hang a test, every input
// byte reaches the program, temporary folders go away with their contents.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/child_process.hpp"
#include "tests/support/dialogue_case.hpp"
#include "tests/support/drawn_numbers.hpp"
#include "tests/support/judged_build.hpp"
#include "tests/support/key_session.hpp"
#include "tests/support/lines.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/running_program.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using testing_support::run_program;

TEST(RunProgram, HandsOverEveryByteAndCollectsEveryByte) {
  // More than a pipe holds, with NUL and high bytes, so that writing and
  // reading must go on side by side.
  std::string input;
  for (int i = 0; i < 300'000; ++i) input += static_cast<char>(i * 7 % 256);
  auto result = run_program("/bin/cat", input);
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
  EXPECT_FALSE(result.timed_out);
  EXPECT_TRUE(result.out == input) << "got " << result.out.size() << " bytes";
}

TEST(RunProgram, StatusErrorOutputAndWorkingFolder) {
  testing_support::TempDir dir;
  auto result = run_program("/bin/sh", "", dir.path(), 10s, {"-c", "pwd; echo oops >&2; exit 3"});
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, dir.path() + "\n");
  EXPECT_EQ(result.err, "oops\n");
}

TEST(RunProgram, KillsAProgramThatOutlivesItsLimit) {
  auto start = std::chrono::steady_clock::now();
  auto result = run_program("/bin/sleep", "", "", 300ms, {"30"});
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_TRUE(result.timed_out);
  EXPECT_FALSE(result.exited);
  EXPECT_EQ(result.signal, SIGKILL);
}

// The signal set-up a test runner may hand down, as a shell without job
// control or nohup leaves it: these ignored, SIGUSR1 blocked. Put back at
// the end.
class RunnerSignals {
 public:
  static constexpr int kIgnored[] = {SIGINT, SIGTERM, SIGHUP};

  RunnerSignals() {
    for (std::size_t i = 0; i < std::size(kIgnored); ++i) {
      saved_[i] = std::signal(kIgnored[i], SIG_IGN);
    }
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    sigprocmask(SIG_BLOCK, &blocked, &saved_mask_);
  }
  ~RunnerSignals() {
    sigprocmask(SIG_SETMASK, &saved_mask_, nullptr);
    for (std::size_t i = 0; i < std::size(kIgnored); ++i) std::signal(kIgnored[i], saved_[i]);
  }
  RunnerSignals(const RunnerSignals&) = delete;
  RunnerSignals& operator=(const RunnerSignals&) = delete;

 private:
  void (*saved_[std::size(kIgnored)])(int){};
  sigset_t saved_mask_{};
};

// The signal that ended a program sent `sig` while it ran, started each way
// the tests start one; 0 when it lived on for a second. Each is sent once
// the program runs, never while it is still being started.
int ended_whole_input(int sig) {
  // The shell signals itself; it cannot undo a signal ignored when it started.
  auto result =
      run_program("/bin/sh", "", "", 10s, {"-c", "kill -" + std::to_string(sig) + " $$; exit 3"});
  return result.exited ? 0 : result.signal;
}

int ended_fed(int sig, const std::vector<int>& ignored = {}) {
  testing_support::RunningProgram cat("/bin/cat", "", ignored);
  cat.send("ready\n");
  EXPECT_TRUE(cat.wait_for("ready\n"));
  cat.signal(sig);
  if (!cat.wait_exit(1s)) return 0;
  return cat.exited() ? 0 : cat.end_signal();
}

int ended_in_terminal(int sig) {
  testing_support::PtySession cat("/bin/cat");
  cat.send("ready\n");
  EXPECT_TRUE(cat.wait_for("ready\r\nready\r\n"));  // the terminal's echo, then cat's copy
  cat.signal(sig);
  if (!cat.wait_exit(1s)) return 0;
  return cat.exited() ? 0 : cat.end_signal();
}

TEST(ChildProcess, EveryWayHandsTheProgramEverySignalAtItsDefault) {
  RunnerSignals runner;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGUSR1}) {
    SCOPED_TRACE(strsignal(sig));
    EXPECT_EQ(ended_whole_input(sig), sig) << "through pipes, the whole input at once";
    EXPECT_EQ(ended_fed(sig), sig) << "through pipes, fed";
    EXPECT_EQ(ended_in_terminal(sig), sig) << "under a pseudo-terminal";
  }
}

TEST(ChildProcess, SignalsAskedForStartIgnored) {
  for (int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(strsignal(sig));
    EXPECT_EQ(ended_fed(sig, {sig}), 0);
    const int other = sig == SIGHUP ? SIGTERM : SIGHUP;
    EXPECT_EQ(ended_fed(other, {sig}), other) << "only the one asked for";
  }
}

TEST(FoldCrlf, FoldsEachCrLfOnceAndKeepsOtherCrs) {
  EXPECT_EQ(testing_support::fold_crlf("a\r\nb\r\n"), "a\nb\n");
  EXPECT_EQ(testing_support::fold_crlf("\r\r\n\n\r"), "\r\n\n\r");
  EXPECT_EQ(testing_support::fold_crlf(""), "");
}

// A signal the test process catches itself every millisecond, with a handler
// that does not restart what it interrupts, as a profiler's or a watchdog's
// may: every wait and transfer of the driver is broken off over and over.
// Counts how often it came, so that a test can tell it did.
volatile std::sig_atomic_t g_interruptions = 0;

class Interruptions {
 public:
  Interruptions() {
    g_interruptions = 0;
    struct sigaction action {};
    action.sa_handler = +[](int) { g_interruptions = g_interruptions + 1; };
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGALRM, &action, &saved_action_);
    const itimerval every_millisecond{{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &every_millisecond, &saved_timer_);
  }
  ~Interruptions() {
    setitimer(ITIMER_REAL, &saved_timer_, nullptr);
    sigaction(SIGALRM, &saved_action_, nullptr);
  }
  Interruptions(const Interruptions&) = delete;
  Interruptions& operator=(const Interruptions&) = delete;

 private:
  struct sigaction saved_action_ {};
  itimerval saved_timer_{};
};

using testing_support::Child;
using testing_support::Through;

// A command started in this folder, with no signal ignored.
testing_support::Launch plain(std::vector<std::string> command) {
  return {std::move(command), "", {}, ""};
}

// Each way the driver runs a program, for the tests that hold for both.
struct Way {
  const char* what;
  Through through;
  // A shell command run first: under the terminal, keys come raw and are
  // not echoed, so that the bytes sent are the bytes read.
  const char* setup;
};
const Way kWays[] = {{"through pipes", Through::pipes, ":"},
                     {"under a terminal", Through::terminal, "stty raw -echo"}};

TEST(Child, EveryInputByteArrivesWhileSignalsInterruptTheTest) {
  // Far more than a pipe or a terminal holds, so that sending waits for the
  // program many times over; it starts reading only after a while.
  const std::string input(300'000, 'k');
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    Child child(plain({"/bin/sh", "-c",
                       std::string(way.setup) +
                           " && echo ready && sleep 0.3 && head -c 300000 | wc -c | tr -d ' '"}),
                way.through);
    ASSERT_TRUE(child.wait_for("ready\n"));
    {
      Interruptions interruptions;
      EXPECT_TRUE(child.send(input));
      EXPECT_TRUE(child.wait_exit(10s));
      EXPECT_GT(g_interruptions, 10) << "the test was not interrupted";
    }
    EXPECT_EQ(child.out(), "ready\n300000\n");
    EXPECT_TRUE(child.exited());
    EXPECT_EQ(child.status(), 0);
  }
}

TEST(Child, AProgramThatOutlivesItsWaitIsKilled) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    Child child(plain({"/bin/sleep", "30"}), way.through);
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(child.wait_for("never shown", 0, 200ms));
    {
      Interruptions interruptions;
      EXPECT_FALSE(child.wait_exit(200ms));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(child.ended());
    EXPECT_TRUE(child.timed_out());
    EXPECT_FALSE(child.exited());
    EXPECT_EQ(child.end_signal(), SIGKILL);
  }
}

TEST(Child, AWaitForItsEndThatMayRunOutLeavesItRunning) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    Child child(plain({"/bin/sleep", "30"}), way.through);
    EXPECT_FALSE(child.ends_within(200ms));
    EXPECT_FALSE(child.ended());
    child.signal(SIGTERM);
    ASSERT_TRUE(child.wait_exit());
    EXPECT_EQ(child.end_signal(), SIGTERM);
    EXPECT_FALSE(child.timed_out());
  }
}

// The descriptors open in the test process.
int open_descriptors() {
  int count = 0;
  for (int fd = 0; fd < 1024; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) ++count;
  }
  return count;
}

TEST(Child, LeavesNoDescriptorOpen) {
  const int before = open_descriptors();
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    {
      Child ended(plain({"/bin/echo", "done"}), way.through);
      EXPECT_TRUE(ended.wait_exit());
    }
    {
      Child killed(plain({"/bin/sleep", "30"}), way.through);
      EXPECT_FALSE(killed.wait_exit(50ms));
    }
    {
      Child left_running(plain({"/bin/cat"}), way.through);
      left_running.close_input();
    }
    EXPECT_EQ(open_descriptors(), before);
  }
  EXPECT_EQ(run_program("/bin/echo", "", "", 10s, {"done"}).out, "done\n");
  EXPECT_EQ(open_descriptors(), before) << "run_program";
}

TEST(SameMode, NoticesEachSettingAProgramMayLeaveChanged) {
  testing_support::PtySession session("/bin/sleep", "", {"5"});
  const termios mode = session.mode();
  EXPECT_TRUE(testing_support::same_mode(mode, mode));
  termios other = mode;
  other.c_iflag ^= ICRNL;
  EXPECT_FALSE(testing_support::same_mode(other, mode)) << "input flags";
  other = mode;
  other.c_oflag ^= OPOST;
  EXPECT_FALSE(testing_support::same_mode(other, mode)) << "output flags";
  other = mode;
  other.c_lflag ^= ECHO;
  EXPECT_FALSE(testing_support::same_mode(other, mode)) << "echo";
  other = mode;
  other.c_cc[VMIN] ^= 1;
  EXPECT_FALSE(testing_support::same_mode(other, mode)) << "VMIN";
  other = mode;
  other.c_cc[VTIME] ^= 1;
  EXPECT_FALSE(testing_support::same_mode(other, mode)) << "VTIME";
  session.signal(SIGTERM);
  EXPECT_TRUE(session.wait_exit());
}

TEST(TempDir, GoesWithItsContents) {
  std::string path;
  {
    testing_support::TempDir dir;
    path = dir.path();
    testing_support::write_file(dir.file("a.bin"), std::string("x\0y", 3));
    EXPECT_EQ(testing_support::read_file(dir.file("a.bin")), std::string("x\0y", 3));
    ASSERT_TRUE(std::filesystem::create_directories(dir.file("sub/deeper")));
  }
  EXPECT_FALSE(path.empty());
  EXPECT_FALSE(testing_support::file_exists(path));
}

// The messages of the failures that `check` reports, kept from the test itself.
std::vector<std::string> failures_of(const std::function<void()>& check) {
  testing::TestPartResultArray results;
  {
    testing::ScopedFakeTestPartResultReporter keep(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    check();
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i) {
    messages.push_back(results.GetTestPartResult(i).message());
  }
  return messages;
}

// A shell script `name` in `dir` that the checks can start by its path alone.
std::string script(const testing_support::TempDir& dir, const std::string& name,
                   const std::string& body) {
  const std::string path = dir.file(name);
  testing_support::write_file(path, "#!/bin/sh\n" + body + "\n");
  EXPECT_EQ(chmod(path.c_str(), 0755), 0);
  return path;
}

TEST(CheckDialogue, AMatchingRunPasses) {
  auto failures = failures_of([] {
    testing_support::check_dialogues("/bin/cat", {{"one", "abc\n", "abc\n"}, {"two", "", ""}});
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

TEST(CheckDialogue, EachFaultFailsAndNamesTheCase) {
  testing_support::TempDir dir;
  struct Fault {
    const char* what;
    std::string program;
    std::string expected;
  };
  const std::vector<Fault> faults = {
      {"other output", "/bin/cat", "abd"},
      {"output cut short", "/bin/cat", "abcd"},
      {"a status other than 0", script(dir, "status", "cat; exit 3"), "abc"},
      {"something on standard error", script(dir, "error", "cat; echo oops >&2"), "abc"},
  };
  for (const auto& f : faults) {
    auto failures = failures_of([&] {
      testing_support::check_dialogue(f.program, {f.what, "abc", f.expected});
    });
    ASSERT_EQ(failures.size(), 1u) << f.what << ": " << ::testing::PrintToString(failures);
    EXPECT_NE(failures[0].find(f.what), std::string::npos) << failures[0];
  }
}

TEST(CheckDialogue, AProgramEndedBySignalFails) {
  testing_support::TempDir dir;
  const std::string program = script(dir, "killed", "kill -TERM $$");
  auto failures = failures_of([&] {
    testing_support::check_dialogue(program, {"killed", "", ""});
  });
  ASSERT_EQ(failures.size(), 2u) << ::testing::PrintToString(failures);  // not exited, no status
  for (const auto& m : failures) EXPECT_NE(m.find("killed"), std::string::npos) << m;
}

TEST(ParseNumbers, TakesOnlyNumbersOfOneOrTwoDigitsEachFollowedByOneBlank) {
  std::vector<int> numbers = {99};
  ASSERT_TRUE(testing_support::parse_numbers("3 15 0 ", numbers));
  EXPECT_EQ(numbers, (std::vector<int>{3, 15, 0}));
  ASSERT_TRUE(testing_support::parse_numbers("", numbers));
  EXPECT_TRUE(numbers.empty());
  for (const std::string line : {"3 15", "3  15 ", " 3 ", "123 ", "3\t", "-3 ", "x ", "3 x"}) {
    EXPECT_FALSE(testing_support::parse_numbers(line, numbers)) << '"' << line << '"';
  }
}

TEST(LinesOf, KeepsEmptyLinesAndAnUnterminatedLastOne) {
  EXPECT_EQ(testing_support::lines_of("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(testing_support::lines_of("a\n"), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(testing_support::lines_of("").empty());
}

TEST(CheckSeededWithTheTime, TellsTheTimeSeedFromAnotherOne) {
  using testing_support::DrawnAndSorted;
  using testing_support::draws_after_seeding;
  const auto now = [] { return static_cast<unsigned>(std::time(nullptr)); };
  auto failures = failures_of([&] {
    testing_support::check_seeded_with_the_time(
        [&](DrawnAndSorted& run) { run.drawn = draws_after_seeding(now(), 10, 21); }, 10, 21);
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
  // Seeded an hour early, or with other reductions.
  failures = failures_of([&] {
    testing_support::check_seeded_with_the_time(
        [&](DrawnAndSorted& run) { run.drawn = draws_after_seeding(now() - 3600, 10, 21); }, 10,
        21);
  });
  EXPECT_EQ(failures.size(), 1u);
  failures = failures_of([&] {
    testing_support::check_seeded_with_the_time(
        [&](DrawnAndSorted& run) { run.drawn = draws_after_seeding(now(), 10, 20); }, 10, 21);
  });
  EXPECT_EQ(failures.size(), 1u);
}

TEST(CheckRandomFill, PassesAFillThatKeepsToItsPositions) {
  auto failures = failures_of([] {
    testing_support::check_random_fill(10, 1, 20, [](int n) {
      std::vector<int> a(11, -1);
      for (int i = 1; i <= n; ++i) a[i] = std::rand() % 21;
      return a;
    });
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

TEST(CheckRandomFill, FailsAFillThatStraysOrNeverDrawsANumber) {
  struct Fault {
    const char* what;
    std::function<int()> draw;
  };
  const std::vector<Fault> faults = {
      {"a number above the largest", [] { return std::rand() % 22; }},
      {"a negative number", [] { return std::rand() % 21 - 1; }},
      {"20 never drawn", [] { return std::rand() % 20; }},
  };
  for (const auto& f : faults) {
    auto failures = failures_of([&] {
      testing_support::check_random_fill(10, 0, 20, [&](int n) {
        std::vector<int> a(10, -1);
        for (int i = 0; i < n; ++i) a[i] = f.draw();
        return a;
      });
    });
    EXPECT_FALSE(failures.empty()) << f.what;
  }
  // Writing one position past the count.
  auto failures = failures_of([] {
    testing_support::check_random_fill(10, 0, 20, [](int n) {
      std::vector<int> a(11, -1);
      for (int i = 0; i <= n; ++i) a[i] = std::rand() % 21;
      return a;
    });
  });
  EXPECT_FALSE(failures.empty());
}

}  // namespace
