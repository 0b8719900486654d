// distinct-chars at a terminal whose locale speaks UTF-8, as a person runs
// it: its texts show in UTF-8, and a typed letter with an accent is one byte
// of 128 or more, which it refuses. Through pipes it writes its own bytes.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/support/key_session.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/pty_session.hpp"

namespace {

using testing_support::PtySession;

const std::string kPrompt = "A sztring:";

class DistinctCharsUtf8Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (locale_.empty()) GTEST_SKIP() << "no UTF-8 locale";
  }
  const std::string locale_ = testing_support::utf8_locale();
};

TEST_F(DistinctCharsUtf8Terminal, CountsOrRefusesInUtf8) {
  struct Case {
    const char* what;
    std::string line;
    std::string result;
  };
  const std::vector<Case> cases = {
      {"7-bit characters", "alma", "A különböző karakterek száma:3\r\n"},
      {"a Hungarian letter", "kés", "Nem megfelelő sztring!\r\n"},
      {"the euro sign", "5€", "Nem megfelelő sztring!\r\n"},
      {"a letter Windows-1250 lacks", "ø", "Nem megfelelő sztring!\r\n"},
  };
  for (const auto& c : cases) {
    PtySession session(PROGRAM_PATH, "", {}, locale_);
    ASSERT_TRUE(session.wait_for(kPrompt)) << c.what;
    session.send(c.line + "\n");
    ASSERT_TRUE(session.wait_exit()) << c.what;
    EXPECT_EQ(session.status(), 0) << c.what;
    EXPECT_EQ(session.screen(), kPrompt + c.line + "\r\n" + c.result) << c.what;
  }
}

TEST_F(DistinctCharsUtf8Terminal, APipeCarriesTheProgramsOwnBytes) {
  testing_support::LocaleOfPrograms in(locale_);
  auto result = testing_support::run_program(PROGRAM_PATH, "k\xC3\xA9s\n");
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.out, kPrompt + "Nem megfelel\xF5 sztring!\n");
}

TEST_F(DistinctCharsUtf8Terminal, CtrlCEndsItAsTheSignalAsks) {
  PtySession session(PROGRAM_PATH, "", {}, locale_);
  ASSERT_TRUE(session.wait_for(kPrompt));
  termios before = session.mode();
  session.interrupt();
  ASSERT_TRUE(session.wait_exit());
  EXPECT_EQ(session.end_signal(), SIGINT);
  EXPECT_TRUE(testing_support::same_mode(session.mode(), before));
}

}  // namespace
