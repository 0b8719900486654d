// char-stats at a terminal whose locale speaks UTF-8, as a person runs it:
// its texts show in UTF-8, and each character typed is counted as its one
// Windows-1250 byte. Through pipes it reads and writes its own bytes.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tests/support/key_session.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/pty_session.hpp"

namespace {

using testing_support::PtySession;

// The texts as a UTF-8 terminal shows them; the screen ends lines with CR LF.
const std::string kPrompt = "A sztring:";
const std::string kHeadingUtf8 = "A különböző jelek és darabszámuk:\r\n";

class CharStatsUtf8Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (locale_.empty()) GTEST_SKIP() << "no UTF-8 locale";
  }
  const std::string locale_ = testing_support::utf8_locale();
};

// The list comes in the order of the Windows-1250 bytes (? 0x3F, a, € 0x80,
// the lacked character 0x81, š 0x9A, é 0xE9, ő 0xF5), not of the UTF-8 ones,
// and each character is counted once, not as the bytes of its UTF-8 form. The
// lacked character is ø, and a lead byte that the letter a cuts short.
TEST_F(CharStatsUtf8Terminal, TypedCharactersAreCountedAsTheirWindows1250Bytes) {
  PtySession session(PROGRAM_PATH, "", {}, locale_);
  ASSERT_TRUE(session.wait_for(kPrompt));
  const std::string typed =
      "éőš€ø?é\xC3"
      "a";
  session.send(typed + "\n");
  ASSERT_TRUE(session.wait_exit());
  EXPECT_TRUE(session.exited());
  EXPECT_EQ(session.status(), 0);
  EXPECT_EQ(session.screen(), kPrompt + typed + "\r\n" + kHeadingUtf8 +
                                  "?   1 db\r\n"
                                  "a   1 db\r\n"
                                  "€   1 db\r\n"
                                  "\uFFFD   2 db\r\n"
                                  "š   1 db\r\n"
                                  "é   2 db\r\n"
                                  "ő   1 db\r\n");
}

// A line's limit of 100 bytes is 100 characters: 200 bytes as typed.
TEST_F(CharStatsUtf8Terminal, TheLineLimitCountsCharacters) {
  PtySession session(PROGRAM_PATH, "", {}, locale_);
  ASSERT_TRUE(session.wait_for(kPrompt));
  std::string line;
  for (int i = 0; i < 101; ++i) line += "é";
  session.send(line + "\n");
  std::size_t from = session.screen().size();
  ASSERT_TRUE(session.wait_for("Túl hosszú adat!\r\n" + kPrompt, from));
  line.resize(line.size() - 2);
  session.send(line + "\n");
  ASSERT_TRUE(session.wait_exit());
  EXPECT_NE(session.screen().find(kHeadingUtf8 + "é 100 db\r\n"), std::string::npos);
}

// Through pipes, in the same locale, the bytes are the program's own: a UTF-8
// letter is two bytes, and the texts are Windows-1250.
TEST_F(CharStatsUtf8Terminal, APipeCarriesTheProgramsOwnBytes) {
  testing_support::LocaleOfPrograms in(locale_);
  auto result = testing_support::run_program(PROGRAM_PATH, "\xC3\xA9\xE9\n");
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.out, kPrompt + "A k\xFCl\xF6nb\xF6z\xF5 jelek \xE9s darabsz\xE1muk:\n" +
                            "\xA9   1 db\n\xC3   1 db\n\xE9   1 db\n");
}

TEST_F(CharStatsUtf8Terminal, CtrlCEndsItAsTheSignalAsks) {
  PtySession session(PROGRAM_PATH, "", {}, locale_);
  ASSERT_TRUE(session.wait_for(kPrompt));
  termios before = session.mode();
  session.send("é");  // typed, not yet entered
  ASSERT_TRUE(session.wait_for(kPrompt + "é"));
  session.interrupt();
  ASSERT_TRUE(session.wait_exit());
  EXPECT_EQ(session.end_signal(), SIGINT);
  EXPECT_TRUE(testing_support::same_mode(session.mode(), before));
}

// Run as a job of a shell: Ctrl-Z at the prompt stops it, and once continued
// it reads the line as before.
TEST_F(CharStatsUtf8Terminal, CtrlZSuspendsAndFgGoesOn) {
  PtySession session(JOB_SHELL_PATH, "", {PROGRAM_PATH}, locale_);
  ASSERT_TRUE(session.wait_for(kPrompt));
  std::size_t from = session.screen().size();
  session.send("\x1a");
  ASSERT_TRUE(session.wait_for("[stopped]\r\n", from));
  from = session.screen().size();
  session.send("\n");  // the shell continues the job after a line
  ASSERT_TRUE(session.wait_for("\r\n", from));
  from = session.screen().size();
  session.send("ő\n");
  ASSERT_TRUE(session.wait_for("[exit 0]", from));
  EXPECT_NE(session.screen().find(kHeadingUtf8 + "ő   1 db\r\n", from), std::string::npos);
}

}  // namespace
