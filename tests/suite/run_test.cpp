// ./run PROGRAM starts the program named. Stand-ins take the programs' places
// (SUITE_PROGRAM_DIR), each saying which it is and where it was started, so
// that nothing is built and no real program waits for its dialogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "tests/support/program_list.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

const std::vector<program_list::Program>& listed() { return program_list::programs(); }

using testing_support::RunResult;
using testing_support::TempDir;

class RunScript : public testing::Test {
 protected:
  void SetUp() override {
    for (const auto& p : listed()) {
      const std::string path = bin_.file(p.name);
      testing_support::write_file(path, "#!/bin/sh\necho \"" + p.name + " in $(pwd -P)\"\n");
      ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    }
  }

  // ./run with `args`, started in where_, the stand-ins started through the
  // words of `launcher`.
  RunResult run(const std::vector<std::string>& args, const std::string& launcher = "") const {
    std::vector<std::string> command = {"-u",
                                        "SUITE_PROGRAM_SUFFIX",
                                        "SUITE_PROGRAM_DIR=" + bin_.path(),
                                        "SUITE_LAUNCHER=" + launcher,
                                        "bash",
                                        SUITE_SOURCE_DIR "/run"};
    command.insert(command.end(), args.begin(), args.end());
    return testing_support::run_program("env", "", where_.path(), std::chrono::seconds(20),
                                        command);
  }

  std::string where() const { return std::filesystem::canonical(where_.path()).string(); }

  TempDir bin_;  // the stand-ins
  TempDir where_;
};

TEST_F(RunScript, StartsTheProgramNamed) {
  for (const auto& p : listed()) {
    RunResult r = run({p.name});
    // A program that reads a file of its own (the pager its source) starts beside it.
    const std::string folder =
        p.starts_in_its_folder()
            ? std::filesystem::canonical(SUITE_SOURCE_DIR "/programs/" + p.name).string()
            : where();
    EXPECT_EQ(r.out, p.name + " in " + folder + "\n") << p.name << ": " << r.err;
    EXPECT_TRUE(r.exited && r.status == 0) << p.name;
  }
}

TEST_F(RunScript, StartsItThroughTheLauncher) {
  RunResult r = run({"quick-sort"}, "echo launched");
  EXPECT_EQ(r.out, "launched " + bin_.path() + "/quick-sort\n");
}

TEST_F(RunScript, AloneListsEveryProgramInOrder) {
  RunResult r = run({});
  EXPECT_TRUE(r.exited && r.status == 0);
  std::string expected = "usage: ./run PROGRAM\n\n";
  for (const auto& p : listed()) {
    std::string name = p.name;
    name.resize(std::max<std::size_t>(name.size(), 15), ' ');
    expected += "  " + name + " " + p.about + "\n";
  }
  EXPECT_EQ(r.out, expected);
}

TEST_F(RunScript, RefusesANameNotListed) {
  for (const std::string name : {"nope", "paged", "heap-sort2", ""}) {
    RunResult r = run({name});
    EXPECT_TRUE(r.exited && r.status == 2) << "'" << name << "'";
    EXPECT_EQ(r.out, "") << "'" << name << "'";
    EXPECT_EQ(r.err, "run: no program named '" + name + "' (./run lists them)\n");
  }
}

}  // namespace
