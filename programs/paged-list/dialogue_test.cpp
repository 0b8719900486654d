// Whole runs through a pipe: the dialogue, then the keys as bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/dialogue_case.hpp"

namespace {

// Counts 0 to 10 and page sizes 1 to 10 are allowed; any other answer gets kBad and the same
// prompt again.
const std::string kCountPrompt = "Adatok száma (0-10):";
const std::string kPagePrompt = "Egy képernyőn lévő adatok száma (1-10):";
const std::string kBad = "Hibás adat!\n";

// Ten values, the most the list holds, with both 32-bit extremes so that the widest rows are
// shown.
const std::vector<int> kTen = {7, -2, 15, 0, 42, -100, 3, 8, 2147483647, -2147483648};

// The answers for the values and the page size, and the prompts they get.
std::string answers(const std::vector<int>& values, int page) {
  // The count answered is the number of values given, so every value prompt gets an answer.
  std::string text = std::to_string(values.size()) + "\n";
  for (int v : values) text += std::to_string(v) + "\n";
  return text + std::to_string(page) + "\n";
}

// No newlines between prompts, since the answers are read from the pipe and never appear in the
// output.
std::string prompts(const std::vector<int>& values) {
  return kCountPrompt + testing_support::value_prompts(1, static_cast<int>(values.size())) +
         kPagePrompt;
}

// The window that starts at `s`: serial numbers right-aligned in three columns.
std::string window(const std::vector<int>& values, int s, int page) {
  // Each redraw starts with an empty line before the heading. The loop stops at the page end or
  // the list end, as the program's last index does.
  std::string text = "\nSsz. Elem\n";
  int n = static_cast<int>(values.size());
  for (int i = s; i < s + page && i < n; ++i) {
    char row[32];
    // One-based serial number, right-aligned in three columns: the tenth element gives " 10.".
    std::snprintf(row, sizeof row, "%3d. %d\n", i + 1, values[i]);
    text += row;
  }
  return text;
}

// One window per redraw, in the order of the starts given: the first start is 0, and each accepted
// key other than Esc adds another.
std::string windows(const std::vector<int>& values, int page, const std::vector<int>& starts) {
  std::string text;
  for (int s : starts) text += window(values, s, page);
  return text;
}

using Case = testing_support::DialogueCase;

void check(const std::vector<Case>& cases) {
  testing_support::check_dialogues(PROGRAM_PATH, cases);
}

TEST(Dialogue, RowsLineUpInThreeColumns) {
  // Rows 8 to 10 of ten with a page of 3; an Esc right after the first window ends the run with
  // that window alone.
  EXPECT_EQ(window(kTen, 7, 3), "\nSsz. Elem\n  8. 8\n  9. 2147483647\n 10. -2147483648\n");
  check({{"first window, then Esc", answers(kTen, 3) + "\x1b",
          prompts(kTen) + "\nSsz. Elem\n  1. 7\n  2. -2\n  3. 15\n"}});
}

// The same moves are sent in three encodings and must give the same windows: terminal escape
// sequences, a 0 byte followed by the code, and the other escape forms for the arrows, Home and
// End.
TEST(Dialogue, EveryNavigationKeyMovesTheWindow) {
  // Page Down three times (3, 6, then 7, not 9), Up, Down, Home, End, Page Up.
  const std::vector<int> starts = {0, 3, 6, 7, 6, 7, 0, 7, 4};
  const std::string expected = prompts(kTen) + windows(kTen, 3, starts);
  using namespace std::string_literals;
  check({
      {"as escape sequences",
       answers(kTen, 3) + "\x1b[6~\x1b[6~\x1b[6~\x1b[A\x1b[B\x1b[H\x1b[F\x1b[5~\x1b", expected},
      {"as NUL pairs", answers(kTen, 3) + "\0Q\0Q\0Q\0H\0P\0G\0O\0I\x1b"s, expected},
      {"in the other terminal forms",
       answers(kTen, 3) + "\x1b[6~\x1b[6~\x1b[6~\x1bOA\x1bOB\x1b[1~\x1b[4~\x1b[5~\x1b", expected},
  });
}

TEST(Dialogue, KeysThatAreNotAcceptedWriteNothing) {
  using namespace std::string_literals;
  // At the start, Home, Up and Page Up are dropped. The first End moves the window to 7, and the
  // later End, Down and Page Down are dropped, so only windows 0 and 7 are printed. Byte 0xe0 is
  // not the prefix, so the P and Q after it are plain codes, and none of those is enabled.
  check({
      {"home, up and page up at the start; end, down and page down at the end",
       answers(kTen, 3) + "\x1b[H\x1b[A\x1b[5~\0G\0H\0I\x1b[F\x1b[F\x1b[B\x1b[6~\0O\0P\0Q\x1b"s,
       prompts(kTen) + windows(kTen, 3, {0, 7})},
      {"a navigation code after a first code other than 0 is ordinary",
       answers(kTen, 3) + "\xe0P\xe0Q\x1b", prompts(kTen) + windows(kTen, 3, {0})},
      {"letters, digits and other keys", answers(kTen, 3) + "xq0 \x1b[C\x1b[15~\x7f\x1b",
       prompts(kTen) + windows(kTen, 3, {0})},
      {"all elements in one window: only Esc counts",
       answers({1, 2, 3}, 3) + "\x1b[B\x1b[6~\x1b[F\x1b",
       prompts({1, 2, 3}) + windows({1, 2, 3}, 3, {0})},
      {"a page larger than the list", answers({5, 6}, 10) + "\x1b[B\x1b",
       prompts({5, 6}) + windows({5, 6}, 10, {0})},
      {"a page one longer than the list", answers({5, 6, 7}, 4) + "\x1b[B\x1b",
       prompts({5, 6, 7}) + windows({5, 6, 7}, 4, {0})},
  });
}

TEST(Dialogue, EmptyListWaitsForOneKey) {
  // With no elements the message comes instead of any window, one key is read and the run ends; it
  // ends the same way when input is already over.
  check({
      {"any key", "0\n3\nx", kCountPrompt + kPagePrompt + "Nincsenek elemek!\n"},
      {"no key can come", "0\n3\n", kCountPrompt + kPagePrompt + "Nincsenek elemek!\n"},
  });
}

TEST(Dialogue, EndOfInputAtTheKeyLoopActsAsEsc) {
  using namespace std::string_literals;
  // A key followed by the end of input, or a prefix with nothing after it, ends the run as Esc
  // would, with no further window.
  check({
      {"after one key", answers(kTen, 4) + "\x1b[6~", prompts(kTen) + windows(kTen, 4, {0, 4})},
      {"after a prefix alone", answers(kTen, 4) + "\0"s, prompts(kTen) + windows(kTen, 4, {0})},
  });
}

TEST(Dialogue, AnswersOutOfRangeAreAskedAgain) {
  // 11, -1 and abc are rejected as counts and 0 and -3 as page sizes; 9999999999 does not fit an
  // int and is rejected like x, each rejection taking only that one answer.
  check({
      {"count above 10, below 0, not a number", "11\n-1\nabc\n2\n4\n5\n0\n-3\n1\n\x1b",
       kCountPrompt + kBad + kCountPrompt + kBad + kCountPrompt + kBad + kCountPrompt +
           "1. adat:2. adat:" + kPagePrompt + kBad + kPagePrompt + kBad + kPagePrompt +
           windows({4, 5}, 1, {0})},
      {"a value that is not a number", "1\nx 9999999999 -6\n1\n\x1b",
       kCountPrompt + "1. adat:" + kBad + "1. adat:" + kBad + "1. adat:" + kPagePrompt +
           windows({-6}, 1, {0})},
  });
}

TEST(Dialogue, EndOfInputInTheDialogue) {
  // Input running out at any prompt ends the run with a newline and no window; "12" without its
  // newline is still rejected before the input ends.
  check({
      {"at the count", "", kCountPrompt + "\n"},
      {"at a value", "3\n1\n", kCountPrompt + "1. adat:2. adat:\n"},
      {"at the page size", "1\n1\n", kCountPrompt + "1. adat:" + kPagePrompt + "\n"},
      {"after a rejected count", "12", kCountPrompt + kBad + kCountPrompt + "\n"},
  });
}

}  // namespace
