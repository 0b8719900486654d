// Every program's run, ordinary or full of refused answers, is clean under
// valgrind's memcheck: no error, no block left allocated. Built only where
// valgrind is found, and not for sanitized programs, which it cannot run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_runs.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using namespace robustness;
using testing_support::run_program;
using testing_support::TempDir;

// ---- memcheck ----

// The ordinary run, and one with a bad answer before every right one, so that
// the paths that refuse and ask again run under memcheck too.
std::vector<std::string> memcheck_inputs(const Program& p) {
  std::string refused;
  for (const auto& answer : p.dialogue) {
    refused += "x 99999999999 " + std::string(300, 'w') + "\n" + answer;
  }
  return {dialogue(p), refused};
}

class Runs : public testing::TestWithParam<Program> {};

TEST_P(Runs, AreClean) {
  const Program& p = GetParam();
  for (const auto& input : memcheck_inputs(p)) {
    TempDir dir;
    auto result =
        run_program(SUITE_VALGRIND, input, workdir_for(p, dir), 120s,
                    {"-q", "--error-exitcode=99", "--leak-check=full", "--show-leak-kinds=all",
                     "--errors-for-leak-kinds=all", program_path(p)});
    EXPECT_TRUE(result.exited) << p.name << ": " << shown(input);
    EXPECT_EQ(result.status, 0) << p.name << ": " << shown(input) << "\n" << result.err;
    EXPECT_EQ(result.err, "") << p.name << ": " << shown(input);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Runs, testing::ValuesIn(programs()), param_name);

}  // namespace
