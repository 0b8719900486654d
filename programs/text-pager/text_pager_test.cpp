// The pager on files of its own name in a temporary folder, through a pipe
// and under a pseudo-terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/support/key_session.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing_support::PtySession;
using testing_support::TempDir;

// The bare name the pager opens from its working folder; each test writes its file under this name
// in a fresh temporary folder.
const char* const kName = "text-pager.cpp";

// `count` numbered lines, each with its line break.
std::string lines(int from, int count) {
  std::string text;
  for (int i = from; i < from + count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// Line `number`, `width` bytes long with its line break.
std::string wide_line(int number, std::size_t width) {
  std::string text = "line " + std::to_string(number);
  text.resize(width - 1, '.');
  return text + "\n";
}

// `count` lines of `width` bytes each, numbered from `from`.
std::string wide_lines(int from, int count, std::size_t width) {
  std::string text;
  for (int i = from; i < from + count; ++i) text += wide_line(i, width);
  return text;
}

// A file and the text the pager shows before each pause, in order, then what
// follows the last pause; no pages: a file for the pipe only.
struct Case {
  const char* what;
  std::string file;
  std::vector<std::string> pages;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"empty file: no pause", "", {""}},
      {"no line break at all: no pause", "just one line", {"just one line"}},
      {"exactly 20 lines: one pause after line 20", lines(1, 20), {lines(1, 20), ""}},
      {"45 lines: pauses after 20, 40 and 45",
       lines(1, 45),
       {lines(1, 20), lines(21, 20), lines(41, 5), ""}},
      {"20 lines and a 21st without a line break", lines(1, 20) + "last", {lines(1, 20), "last"}},
      {"19 lines and a 20th without a line break: one pause at the end",
       lines(1, 19) + "twentieth",
       {lines(1, 19) + "twentieth", ""}},
      {"40 lines: two pauses", lines(1, 40), {lines(1, 20), lines(21, 20), ""}},
      // Files longer than the pager reads at once, whose pages must still end
      // exactly at every 20th line break.
      {"pages over 4096 bytes, cut inside a line",
       wide_lines(1, 45, 100),
       {wide_lines(1, 20, 100), wide_lines(21, 20, 100), wide_lines(41, 5, 100), ""}},
      {"the 40th line break as byte 4096",
       wide_lines(1, 39, 100) + wide_line(40, 196) + "tail",
       {wide_lines(1, 20, 100), wide_lines(21, 19, 100) + wide_line(40, 196), "tail"}},
      {"a long file with pages far apart",
       wide_lines(1, 20, 1000) + wide_lines(21, 21, 10),
       {wide_lines(1, 20, 1000), wide_lines(21, 20, 10), wide_line(41, 10), ""}},
      {"bytes as they are", "\xc3\xa1rv\xedzt\x00\xff\r\n\tend\n"s, {}},
  };
  return all;
}

TEST(TextPagerPipe, WritesTheFileUnchanged) {
  for (const auto& c : cases()) {
    TempDir dir;
    testing_support::write_file(dir.file(kName), c.file);
    // Through a pipe, the keys must not change the output.
    for (const char* keys : {"", "abcdefgh", "\x1b[A\x1b[B"}) {
      auto result = testing_support::run_program(PROGRAM_PATH, keys, dir.path());
      EXPECT_TRUE(result.exited) << c.what;
      EXPECT_EQ(result.status, 0) << c.what;
      EXPECT_EQ(result.out, c.file) << c.what;
      EXPECT_EQ(result.err, "") << c.what;
    }
  }
}

TEST(TextPagerPipe, ListsItsOwnSource) {
  auto result = testing_support::run_program(PROGRAM_PATH, "", PROGRAM_SOURCE_DIR);
  EXPECT_EQ(result.out, testing_support::read_file(std::string(PROGRAM_SOURCE_DIR) + "/" + kName));
  EXPECT_EQ(result.status, 0);
}

TEST(TextPagerPipe, MissingFileIsReportedInOneLine) {
  TempDir dir;
  // An empty folder, so the open fails; the "x" answers a pause that is never reached.
  auto result = testing_support::run_program(PROGRAM_PATH, "x", dir.path());
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(kName), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("mappában indítsa"), std::string::npos) << result.err;
  ASSERT_FALSE(result.err.empty());
  // Only the last byte of stderr may be a line break.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
}

// ---- under a pseudo-terminal ----

std::string on_screen(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

using testing_support::same_mode;

// The mode of a fresh pseudo-terminal, taken from a short sleep run, as the mode the pager must
// leave behind.
termios canonical_mode() {
  PtySession probe{"/bin/sleep", "", {"1"}};
  return probe.mode();
}

// Output stops at each pause until a key comes; each key brings one page.
TEST(TextPagerTerminal, OnePageForEveryKey) {
  const termios before = canonical_mode();
  for (const auto& c : cases()) {
    if (c.pages.empty()) continue;
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::write_file(dir.file(kName), c.file);
    PtySession session{PROGRAM_PATH, dir.path()};
    std::size_t seen = 0;
    // Stops before the last entry: each of the c.pages.size() − 1 pauses gets one key, and seen
    // marks where new screen text begins.
    for (std::size_t i = 0; i + 1 < c.pages.size(); ++i) {
      const std::string page = on_screen(c.pages[i]);
      ASSERT_TRUE(session.wait_for(page, seen)) << "page " << i;
      // No exit within 200 ms shows that the pager waits at the pause instead of running on.
      EXPECT_FALSE(session.wait_exit(200ms)) << "no pause after page " << i;
      EXPECT_EQ(session.screen().substr(seen), page) << "page " << i;
      seen = session.screen().size();
      // The key is sent only once the session reports that the pager is waiting for it.
      ASSERT_TRUE(session.wait_key_wait());
      session.send("k");
    }
    ASSERT_TRUE(session.wait_exit());
    EXPECT_EQ(session.screen().substr(seen), on_screen(c.pages.back()));
    EXPECT_EQ(session.status(), 0);
    // At exit the terminal mode must equal the one taken before the run.
    EXPECT_TRUE(same_mode(session.mode(), before));
  }
}

TEST(TextPagerTerminal, AKeyOfTwoCodesPassesTwoPauses) {
  TempDir dir;
  testing_support::write_file(dir.file(kName), lines(1, 45));
  PtySession session{PROGRAM_PATH, dir.path()};
  ASSERT_TRUE(session.wait_for(on_screen(lines(20, 1))));
  std::size_t seen = session.screen().size();
  ASSERT_TRUE(session.wait_key_wait());
  session.send("\x1b[A");
  ASSERT_TRUE(session.wait_for(on_screen(lines(45, 1)), seen));
  EXPECT_FALSE(session.wait_exit(200ms));  // the pause at the end still waits
  EXPECT_EQ(session.screen().substr(seen), on_screen(lines(21, 25)));
  ASSERT_TRUE(session.wait_key_wait());
  session.send("k");
  ASSERT_TRUE(session.wait_exit());
  EXPECT_EQ(session.status(), 0);
}

TEST(TextPagerTerminal, CtrlCAtAPauseEndsWithTheModeRestored) {
  const termios before = canonical_mode();
  TempDir dir;
  testing_support::write_file(dir.file(kName), lines(1, 45));
  PtySession session{PROGRAM_PATH, dir.path()};
  ASSERT_TRUE(session.wait_for(on_screen(lines(20, 1))));
  ASSERT_TRUE(session.wait_key_wait());
  // Ctrl-C at the first pause must end the pager by SIGINT, and the terminal mode afterwards must
  // match the one from before.
  session.interrupt();
  ASSERT_TRUE(session.wait_exit());
  EXPECT_EQ(session.signal(), SIGINT);
  EXPECT_TRUE(same_mode(session.mode(), before));
}

}  // namespace
