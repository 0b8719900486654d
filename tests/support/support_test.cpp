// The support the other tests stand on: no run can hang a test, every input
// byte reaches the program, temporary folders go away with their contents.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/support/program_run.hpp"
#include "tests/support/pty_session.hpp"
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

TEST(PtySession, WaitsAreBoundedAndTheProgramGoes) {
  testing_support::PtySession session("/bin/sleep", "", {"30"});
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(session.wait_for("never shown", 0, 200ms));
  EXPECT_FALSE(session.wait_exit(200ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  session.signal_program(SIGTERM);
  ASSERT_TRUE(session.wait_exit());
  EXPECT_EQ(session.signal(), SIGTERM);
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

}  // namespace
