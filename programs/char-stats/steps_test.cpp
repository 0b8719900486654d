// The test build's steps replayed on counters of their own: each byte of the
// line counted in turn, then the pairs written in byte order, which are the
// lines the program printed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "console/cp1250.hpp"
#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

const std::string kPrompt = "A sztring:";
const std::string kHeading = console::cp1250<u8"A különböző jelek és darabszámuk:\n">;

// The entries printed, each "%c%4d db".
struct Entry {
  int byte;
  int count;
  bool operator==(const Entry&) const = default;
};

// The list is cut into 9-byte entries: the byte, a four-column count that stoi reads past its
// leading blanks, and " db\n". A trailing partial entry is not parsed; the size check below
// reports it instead.
std::vector<Entry> entries_printed(const std::string& list) {
  std::vector<Entry> entries;
  for (std::size_t at = 0; at + 9 <= list.size(); at += 9) {
    EXPECT_EQ(list.substr(at + 5, 4), " db\n") << list;
    entries.push_back(
        Entry{static_cast<unsigned char>(list[at]), std::stoi(list.substr(at + 1, 4))});
  }
  EXPECT_EQ(list.size() % 9, 0u) << list;
  return entries;
}

TEST(Steps, ReplayedTheyGiveTheCountsPrinted) {
  const std::vector<std::string> lines = {
      "alma",
      "mama",
      "aA",
      "   ",
      console::cp1250<u8"kés, és még ő">,  // bytes of 128 or more come last
      std::string(100, 'x'),
      "",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE("\"" + line + "\"");
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, line + "\n", "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    // rfind from position 0 succeeds only when the output begins with the prompt and the heading.
    ASSERT_EQ(run.out.rfind(kPrompt + kHeading, 0), 0u) << run.out;
    const std::vector<Entry> printed =
        entries_printed(run.out.substr(kPrompt.size() + kHeading.size()));
    testing_support::expect_steps_where_reported(steps);

    // The counters are replayed from the steps alone; counted is also the line index that the next
    // tally step must report.
    std::array<int, 256> counts{};
    std::vector<Entry> pairs;
    int counted = 0;  // the line's bytes counted so far
    for (const WrittenStep& step : steps) {
      switch (step.kind) {
        case StepKind::tally:
          ASSERT_TRUE(pairs.empty()) << "a byte counted after the pairs were written";
          ASSERT_EQ(step.c, counted) << "the line's bytes in order";
          ASSERT_LT(counted, static_cast<int>(line.size()));
          EXPECT_EQ(step.a, static_cast<unsigned char>(line[counted])) << "the byte there";
          // A zero byte never reaches a tally, because the line ends at its zero byte.
          ASSERT_TRUE(0 < step.a && step.a < 256);
          // Each tally carries the count after it was raised: on "mama", the second 'a' reports 2.
          EXPECT_EQ(step.b, counts[step.a] + 1) << "its count, one more";
          counts[step.a] = step.b;
          ++counted;
          break;
        case StepKind::pair:
          // A pair step gives the entry index, the byte and its count; the indices run from 0 up,
          // and the bytes strictly increase.
          ASSERT_EQ(step.a, static_cast<int>(pairs.size())) << "the table filled from entry 0";
          ASSERT_TRUE(0 < step.b && step.b < 256);
          if (!pairs.empty()) {
            EXPECT_GT(step.b, pairs.back().byte) << "in byte order";
          }
          EXPECT_EQ(step.c, counts[step.b]) << "the byte's count";
          pairs.push_back(Entry{step.b, step.c});
          break;
        default:
          ADD_FAILURE() << "a step char-stats does not take: " << static_cast<int>(step.kind);
      }
    }
    // Once the steps run out, every byte must have been counted, there must be one pair per
    // distinct byte, and the pairs must equal the printed entries, byte and count alike.
    EXPECT_EQ(counted, static_cast<int>(line.size())) << "every byte counted";
    int listed = 0;
    for (int count : counts) listed += count > 0 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(pairs.size()), listed) << "a pair for every byte counted";
    EXPECT_EQ(pairs, printed);
  }
}

}  // namespace
