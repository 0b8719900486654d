// The pager through a pipe, on files of its own name in a temporary folder.
#include <gtest/gtest.h>

#include <string>

#include "test_support.hpp"
#include "tests/support/judged_build.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using pager_test::kName;
using testing_support::TempDir;

// For each case and for each of three key inputs (none, plain letters, two arrow-key escape
// sequences), the piped output must be the file, with status 0 and nothing on stderr.
TEST(Dialogue, WritesTheFileUnchanged) {
  for (const auto& c : pager_test::cases()) {
    TempDir dir;
    testing_support::write_file(dir.file(kName), c.file);
    for (const char* keys : {"", "abcdefgh", "\x1b[A\x1b[B"}) {
      auto result = testing_support::run_program(PROGRAM_PATH, keys, dir.path());
      EXPECT_TRUE(result.exited) << c.what;
      EXPECT_EQ(result.status, 0) << c.what;
      // Read in text mode: a Windows build reads the file's CR LF as LF.
      EXPECT_EQ(result.out, testing_support::read_in_text_mode(c.file)) << c.what;
      EXPECT_EQ(result.err, "") << c.what;
    }
  }
}

// Started in the source folder, the pager finds its own source by its bare name and must write it
// out byte for byte.
TEST(Dialogue, ListsItsOwnSource) {
  auto result = testing_support::run_program(PROGRAM_PATH, "", PROGRAM_SOURCE_DIR);
  EXPECT_EQ(result.out, testing_support::read_file(std::string(PROGRAM_SOURCE_DIR) + "/" + kName));
  EXPECT_EQ(result.status, 0);
}

TEST(Dialogue, MissingFileIsReportedInOneLine) {
  TempDir dir;
  auto result = testing_support::run_program(PROGRAM_PATH, "x", dir.path());
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(kName), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("mappában indítsa"), std::string::npos) << result.err;
  ASSERT_FALSE(result.err.empty());
  // find returns the first '\n', so this holds only when the message's only line break is its last
  // byte.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
}

}  // namespace
