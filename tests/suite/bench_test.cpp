// bench/run --check judges figures given to it (--figures) as it judges those
// it measures: the tables here are made up, so nothing is built or measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/program_list.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

const std::vector<program_list::Program>& listed() { return program_list::programs(); }

struct Figures {
  long instructions = 110000;  // the floor runs 100000
  int allocations = 2;         // as many as the floor's
  std::string cxx = "no";
};

// A table as bench/run prints it: the floor, then every listed program but
// those `left_out`, with the figures of `changed` and otherwise well within
// the budget. The columns bench/run works out again are left as dashes.
std::string table(const std::map<std::string, Figures>& changed,
                  const std::vector<std::string>& left_out) {
  std::string text =
      "| program | instructions | floor | ratio | allocations | heap bytes | peak RSS KiB | C++ "
      "runtime | budget |\n|---|---:|---:|---:|---:|---:|---:|---|---|\n"
      "| floor | 100000 | - | - | 2 | 8192 | 1300 | no | - |\n";
  for (const auto& p : listed()) {
    if (std::find(left_out.begin(), left_out.end(), p.name) != left_out.end()) continue;
    auto found = changed.find(p.name);
    Figures f = found == changed.end() ? Figures{} : found->second;
    text += "| " + p.name + " | " + std::to_string(f.instructions) + " | - | - | " +
            std::to_string(f.allocations) + " | 8192 | 1300 | " + f.cxx + " | - |\n";
  }
  return text;
}

testing_support::RunResult bench(const std::vector<std::string>& options,
                                 const std::string& figures) {
  testing_support::TempDir dir;
  testing_support::write_file(dir.file("figures.md"), figures);
  // The programs as this build listed them, as the figures do.
  std::vector<std::string> args = {"SUITE_PROGRAM_LIST=" SUITE_PROGRAM_LIST, "bash",
                                   SUITE_SOURCE_DIR "/bench/run"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"--figures", dir.file("figures.md")});
  return testing_support::run_program("env", "", "", std::chrono::seconds(60), args);
}

const std::string kOver = "bench: over the budget: ";

TEST(BenchCheck, FailsForAProgramOverItsBudgetAndSaysWhy) {
  struct Case {
    std::string what;
    std::map<std::string, Figures> changed;
    int status;
    std::string err;
  };
  // The program that opens the most files, which may allocate two blocks for
  // each, and one that opens none.
  std::string opener, none;
  std::size_t most = 0;
  for (const auto& p : listed()) {
    const std::size_t files = p.reads.size() + p.creates.size();
    if (files > most) opener = p.name, most = files;
    if (files == 0 && none.empty()) none = p.name;
  }
  ASSERT_GT(most, 0u);
  ASSERT_FALSE(none.empty());
  const int allowed = 2 + 2 * static_cast<int>(most);
  const std::string last = listed().back().name;
  const std::vector<Case> cases = {
      {"every program within", {}, 0, ""},
      {"instructions at 1.3 times the floor's", {{"quick-sort", {.instructions = 130000}}}, 0, ""},
      {"one instruction more",
       {{"quick-sort", {.instructions = 130001}}},
       1,
       kOver + "quick-sort: 130001 instructions, at most 130000 (1.3 times the floor's)\n"},
      {"allocations at two a file opened", {{opener, {.allocations = allowed}}}, 0, ""},
      {"one allocation more",
       {{opener, {.allocations = allowed + 1}}},
       1,
       kOver + opener + ": " + std::to_string(allowed + 1) + " allocations, at most " +
           std::to_string(allowed) + " (the floor's and two a file)\n"},
      {"one allocation more in a program that opens no file",
       {{none, {.allocations = 3}}},
       1,
       kOver + none + ": 3 allocations, at most 2 (the floor's and two a file)\n"},
      {"the C++ runtime, in the last program listed",
       {{last, {.cxx = "yes"}}},
       1,
       kOver + last + ": it loads the C++ runtime library\n"},
      {"two programs over, each named",
       {{"paged-list", {.cxx = "yes"}}, {"text-pager", {.instructions = 200000}}},
       1,
       kOver + "paged-list: it loads the C++ runtime library\n" + kOver +
           "text-pager: 200000 instructions, at most 130000 (1.3 times the floor's)\n"},
  };
  for (const auto& c : cases) {
    auto r = bench({"--check"}, table(c.changed, {}));
    EXPECT_TRUE(r.exited) << c.what;
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
  }
}

TEST(BenchCheck, TheTableShowsTheVerdictWithoutFailing) {
  auto r = bench({}, table({{"quick-sort", {.instructions = 130001}}}, {}));
  EXPECT_TRUE(r.exited && r.status == 0) << r.err;
  EXPECT_NE(r.out.find("| quick-sort | 130001 | 100000 | 1.30 | 2 | 8192 | 1300 | no | "
                       "over: instructions |\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("| heap-sort | 110000 | 100000 | 1.10 | 2 | 8192 | 1300 | no | ok |\n"),
            std::string::npos)
      << r.out;
}

TEST(BenchCheck, FailsForAProgramWithoutFigures) {
  auto r = bench({"--check"}, table({}, {"column-purge"}));
  EXPECT_TRUE(r.exited && r.status == 1);
  EXPECT_NE(r.err.find("has no figures for column-purge\n"), std::string::npos) << r.err;
}

}  // namespace
