// The test builds' steps replayed on an index of their own: the index loaded
// or made afresh, the entries inserted and freed, the slots written and
// renumbered, a change undone, must give the index and the data file's slots
// that the program's last listing shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/cp1250.hpp"
#include "tests/support/lines.hpp"
#include "tests/support/step_log.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

constexpr int kRecords = 5;

std::string Add(const std::string& id, const std::string& info) {
  return "1\n" + id + "\n" + info + "\n";
}
std::string Del(const std::string& id) { return "2\n" + id + "\n"; }
const std::string kList = "3\n";

// The index as the steps leave it: positions 1 to 5, the count, and the data
// file's slots by the identifier last written to each ('?' for a slot of a
// store the run found, whose records it never wrote).
struct Index {
  std::array<char, kRecords + 1> id{};
  std::array<int, kRecords + 1> slot{};
  int n = 0;
  std::vector<char> slots_written;

  // The listing's six index rows: "i.  X    N", live identifiers only.
  std::vector<std::string> rows() const {
    std::vector<std::string> shown;
    for (int i = 0; i <= kRecords; ++i) {
      const char listed = i >= 1 && i <= n ? id[i] : ' ';
      shown.push_back(std::to_string(i) + ".  " + listed + "    " +
                      std::to_string(i == 0 ? n : slot[i]));
    }
    return shown;
  }
};

void replay(const WrittenStep& step, Index& index) {
  switch (step.kind) {
    case StepKind::entry:
      ASSERT_TRUE(0 <= step.a && step.a <= kRecords) << "position " << step.a;
      if (step.a == 0) {
        index.n = step.b;
      } else {
        index.slot[step.a] = step.b;
        index.id[step.a] = static_cast<char>(step.c);
      }
      break;
    case StepKind::bounds:
      // The search narrows inside the live entries and compares the middle one.
      EXPECT_TRUE(1 <= step.a && step.a <= step.b && step.b <= index.n) << step.a << ".." << step.b;
      EXPECT_EQ(step.c, (step.a + step.b) / 2);
      break;
    case StepKind::write:
      ASSERT_TRUE(0 <= step.a && step.a < kRecords) << "slot " << step.a;
      EXPECT_EQ(step.a, index.slot[index.n + 1]) << "the slot written is the first spare one";
      if (static_cast<int>(index.slots_written.size()) <= step.a) {
        index.slots_written.resize(step.a + 1, '?');
      }
      index.slots_written[step.a] = static_cast<char>(step.b);
      break;
    case StepKind::insert: {
      ASSERT_LT(index.n, kRecords) << "an insertion into a full index";
      ASSERT_TRUE(1 <= step.a && step.a <= index.n + 1) << "position " << step.a;
      EXPECT_EQ(step.b, index.slot[index.n + 1]) << "the entry takes the first spare slot";
      ASSERT_LT(step.b, static_cast<int>(index.slots_written.size()));
      EXPECT_EQ(index.slots_written[step.b], static_cast<char>(step.c))
          << "the entry points at the record written for it";
      for (int i = index.n; i >= step.a; --i) {
        index.id[i + 1] = index.id[i];
        index.slot[i + 1] = index.slot[i];
      }
      index.id[step.a] = static_cast<char>(step.c);
      index.slot[step.a] = step.b;
      ++index.n;
      break;
    }
    case StepKind::freed: {
      ASSERT_TRUE(1 <= step.a && step.a <= index.n) << "position " << step.a;
      EXPECT_EQ(step.b, index.slot[step.a]) << "the slot freed is the entry's";
      const char id = index.id[step.a];
      const int slot = index.slot[step.a];
      for (int i = step.a + 1; i <= index.n; ++i) {
        index.id[i - 1] = index.id[i];
        index.slot[i - 1] = index.slot[i];
      }
      index.id[index.n] = id;
      index.slot[index.n] = slot;
      --index.n;
      break;
    }
    case StepKind::renumber:
      ASSERT_TRUE(1 <= step.a && step.a <= kRecords);
      EXPECT_EQ(index.n, 0) << "only an empty index is renumbered";
      index.slot[step.a] = step.b;
      break;
    default: ADD_FAILURE() << "a step the store does not take: " << static_cast<int>(step.kind);
  }
}

// Replays `steps` and expects the listing, the last one of `out`, to show the
// index replayed; `slots_before` stands for the data file's records the run
// found.
void expect_last_listing(const std::vector<WrittenStep>& steps, const std::string& out,
                         const std::vector<char>& slots_before = {}) {
  testing_support::expect_steps_where_reported(steps);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().kind, StepKind::entry) << "the index is said first, whole";
  Index index;
  index.slots_written = slots_before;
  for (const WrittenStep& step : steps) {
    replay(step, index);
    if (testing::Test::HasFatalFailure()) return;
  }
  const std::vector<std::string> lines = testing_support::lines_of(out);
  const std::string header = console::cp1250<u8"Ind Az-ó Poz">;
  const auto last = std::find(lines.rbegin(), lines.rend(), header);
  ASSERT_TRUE(last != lines.rend()) << out;
  const auto rows = last.base();  // the row after the header
  const auto data = std::find(rows, lines.end(), console::cp1250<u8"Ssz Az-ó Inf-ó">);
  ASSERT_TRUE(data != lines.end() && data - rows >= 6) << out;
  EXPECT_EQ(std::vector<std::string>(rows, rows + 6), index.rows());
  // The data file's records, each the identifier last written to its slot.
  std::vector<char> listed;
  for (auto row = data + 1; row != lines.end() && row->size() > 4; ++row) {
    listed.push_back((*row)[4]);
  }
  EXPECT_EQ(listed, index.slots_written);
}

TEST(Steps, ReplayedTheyGiveTheLastListing) {
  struct Run {
    const char* what;
    std::string keys;
  };
  const std::vector<Run> runs = {
      {"adds out of order", Add("m", "1") + Add("c", "2") + Add("x", "3") + Add("a", "4")},
      {"a full store, then one too many", Add("e", "1") + Add("d", "2") + Add("c", "3") +
                                              Add("b", "4") + Add("a", "5") + Add("f", "6")},
      {"deletions from the middle and the ends, the slots reused",
       Add("b", "1") + Add("d", "2") + Add("c", "3") + Add("a", "4") + Del("c") + Del("a") +
           Del("d") + Add("e", "5") + Add("c", "6")},
      {"a duplicate and a missing identifier change nothing",
       Add("k", "1") + Add("k", "2") + Del("z") + Add("j", "3")},
      {"everything deleted: the spare slots numbered afresh",
       Add("p", "1") + Add("q", "2") + Del("p") + Del("q") + Add("r", "3")},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.what);
    testing_support::TempDir folder;
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run = testing_support::run_with_steps(
        STEPS_PROGRAM_PATH, r.keys + kList + "0\n", folder.path(), steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    expect_last_listing(steps, run.out);
  }
}

TEST(Steps, AStoreFoundIsSaidWholeFirst) {
  testing_support::TempDir folder;
  std::vector<WrittenStep> steps;
  const std::string keys = Add("d", "1") + Add("b", "2") + Add("f", "3") + Del("d");
  testing_support::RunResult run =
      testing_support::run_with_steps(STEPS_PROGRAM_PATH, keys + "0\n", folder.path(), steps);
  ASSERT_TRUE(run.exited && run.status == 0) << run.err;
  // The next run starts from the files the first one left: slots 0 to 2 hold d, b, f.
  run = testing_support::run_with_steps(
      STEPS_PROGRAM_PATH, Add("a", "4") + Del("f") + kList + "0\n", folder.path(), steps);
  ASSERT_TRUE(run.exited && run.status == 0) << run.err;
  expect_last_listing(steps, run.out, {'d', 'b', 'f'});
}

// The store built to fail one file step, its steps written too: a change whose
// index could not be saved is undone, and the index said whole again.
TEST(Steps, AChangeUndoneIsSaidWhole) {
  const std::string undone = console::cp1250<u8"nem menthető, a változás elmaradt!">;
  const std::string keys = Add("b", "1") + Add("a", "2") + kList + "0\n";
  bool tried = false;
  // The first failing step, counted over the run, that undoes a change.
  for (int at = 1; at <= 80 && !tried; ++at) {
    testing_support::TempDir folder;
    setenv("STORE_FAULT_AT", std::to_string(at).c_str(), 1);
    setenv("STORE_FAULT_ERRNO", "28", 1);  // no space left on the device
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(FAULTS_PROGRAM_PATH, keys, folder.path(), steps);
    unsetenv("STORE_FAULT_AT");
    unsetenv("STORE_FAULT_ERRNO");
    if (run.err.find(undone) == std::string::npos) continue;
    tried = true;
    SCOPED_TRACE("step " + std::to_string(at) + " failed");
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    expect_last_listing(steps, run.out);
  }
  EXPECT_TRUE(tried) << "no failed step undid a change";
}

}  // namespace
