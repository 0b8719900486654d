// The key input, through a pipe and under a pseudo-terminal, seen through a
// fixture program that prints every code it gets.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "tests/support/key_session.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/pty_session.hpp"

namespace {

using namespace std::chrono_literals;
using testing_support::PtySession;

// The codes the fixture printed, through a pipe.
std::string piped_codes(const std::string& input) {
  auto result = testing_support::run_program(KEY_ECHO_PATH, input);
  EXPECT_TRUE(result.exited);
  std::string codes;
  std::size_t at = 0;
  while ((at = result.out.find("key?", at)) != std::string::npos) {
    at += 4;
    std::size_t end = result.out.find('\n', at);
    if (!codes.empty()) codes += ' ';
    codes += result.out.substr(at, end - at);
  }
  return codes;
}

TEST(KeyInputPipe, TurnsBytesIntoCodes) {
  struct Case {
    const char* what;
    std::string input;
    std::string codes;
  };
  const std::vector<Case> cases = {
      {"plain bytes, then no key", "a0\x7f", "97 48 127 -1"},
      {"line breaks are skipped", "\n1\r\n\n2\n", "49 50 -1"},
      {"bytes 128 to 255 and NUL pairs", std::string("\xe0\x48\0\x50", 4), "224 72 0 80 -1"},
      {"up, down", "\x1b[A\x1bOB", "0 72 0 80 -1"},
      {"home in all its forms", "\x1b[H\x1bOH\x1b[1~\x1b[7~", "0 71 0 71 0 71 0 71 -1"},
      {"end in all its forms", "\x1b[F\x1bOF\x1b[4~\x1b[8~", "0 79 0 79 0 79 0 79 -1"},
      {"page up, page down", "\x1b[5~\x1b[6~", "0 73 0 81 -1"},
      {"with modifiers", "\x1b[1;5H\x1b[5;2~", "0 71 0 73 -1"},
      {"other keys are consumed whole", "\x1b[C\x1b[15~\x1bOP1", "0 255 0 255 0 255 49 -1"},
      {"lone Esc before a plain byte",
       "\x1b"
       "a",
       "27 97 -1"},
      {"lone Esc at end of input", "\x1b", "27 -1"},
      {"Esc before a line break", "\x1b\n", "27 -1"},
      {"a sequence cut off by end of input", "\x1b[", "0 255 -1"},
      {"a sequence broken off by a plain byte", "\x1b[1\x01", "0 255 1 -1"},
      {"no input at all", "", "-1"},
      {"the Linux console's F-keys are consumed whole", "\x1b[[A\x1b[[E1", "0 255 0 255 49 -1"},
      {"private parameters", "\x1b[?25h2", "0 255 50 -1"},
      {"Esc before a sequence", "\x1b\x1b[A", "27 0 72 -1"},
      {"a NUL pair keeps its second byte as it stands", std::string("\0\n\0\x1b\0\0", 6),
       "0 10 0 27 0 0 -1"},
      {"a NUL at end of input", std::string("a\0", 2), "97 0 -1"},
  };
  for (const auto& c : cases) EXPECT_EQ(piped_codes(c.input), c.codes) << c.what;
}

TEST(KeyInputPipe, SharesTheStreamWithTheAnswers) {
  struct Case {
    const char* what;
    std::string input;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"keys after the answer's line", "12\nx", "n:n=12\nkey?120\nkey?-1\n"},
      {"a blank after the answer is a key of its own", "12 x\n",
       "n:n=12\nkey?32\nkey?120\nkey?-1\n"},
      {"a key sequence right after the answer", "12\x1b[Ax",
       "n:n=12\nkey?0\nkey?72\nkey?120\nkey?-1\n"},
      {"a NUL pair right after the answer", std::string("12\0Hx", 5),
       "n:n=12\nkey?0\nkey?72\nkey?120\nkey?-1\n"},
  };
  for (const auto& c : cases) {
    auto result = testing_support::run_program(KEY_ECHO_PATH, c.input, "", 10s, {"answer"});
    EXPECT_EQ(result.out, c.out) << c.what;
  }
}

// A handler that calls end_waits, even one that restarts the reads it breaks
// off, leaves no key and no answer to read: not what the stream has already
// buffered, not what the pipe still holds.
TEST(KeyInputPipe, EndedWaitsFindNoKeyAndNoAnswer) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"a key wait after the end, with keys buffered",
       {"end", "end-after"},
       "abc",
       "key?97\nkey?-1\n"},
      {"a key wait after the end, nothing read before", {"end", "end-now"}, "abc", "key?-1\n"},
      {"an answer after the end", {"end", "end-now", "answer"}, "12\nx", "n:"},
  };
  for (const auto& c : cases) {
    auto result = testing_support::run_program(KEY_ECHO_PATH, c.input, "", 10s, c.args);
    EXPECT_TRUE(result.exited) << c.what;
    EXPECT_EQ(result.status, 0) << c.what;
    EXPECT_EQ(result.out, c.out) << c.what;
  }
}

// ---- under a pseudo-terminal ----

using testing_support::same_mode;

// The fixture's arguments: "answer" and `options`, with the fixture itself in
// front when a job shell runs it.
std::vector<std::string> fixture_args(bool as_job, const std::vector<std::string>& options) {
  std::vector<std::string> args;
  if (as_job) args.emplace_back(KEY_ECHO_PATH);
  args.emplace_back("answer");
  args.insert(args.end(), options.begin(), options.end());
  return args;
}

// Starts the fixture at its number prompt, where the terminal is still in the
// mode it was given, and records that mode; then answers `answer`. As a job,
// it runs under a shell that stops and continues it. It runs in `locale`.
struct Terminal {
  PtySession session;
  termios before{};

  explicit Terminal(const std::string& answer = "5\n", bool as_job = false,
                    const std::vector<std::string>& options = {}, const std::string& locale = "C")
      : session(as_job ? JOB_SHELL_PATH : KEY_ECHO_PATH, "", fixture_args(as_job, options),
                locale) {
    EXPECT_TRUE(session.wait_for("n:"));
    before = session.mode();
    session.send(answer);
    EXPECT_TRUE(session.wait_for("key?"));
  }
};

std::string codes_after(const std::string& screen, std::size_t from) {
  std::string codes;
  std::size_t at = from;
  while ((at = screen.find("key?", at)) != std::string::npos) {
    at += 4;
    std::size_t end = screen.find("\r\n", at);
    if (end == std::string::npos) break;
    if (!codes.empty()) codes += ' ';
    codes += screen.substr(at, end - at);
  }
  return codes;
}

// Reads until `count` more prompts have appeared after `from`.
bool wait_prompts(PtySession& session, std::size_t from, int count) {
  for (int i = 0; i < count; ++i) {
    if (!session.wait_for("key?", from)) return false;
    from = session.screen().find("key?", from) + 4;
  }
  return true;
}

TEST(KeyInputTerminal, KeyComesWithoutEnterAndWithoutEcho) {
  Terminal t;
  std::size_t from = t.session.screen().rfind("key?");
  ASSERT_TRUE(t.session.wait_key_wait());
  t.session.send("a");
  ASSERT_TRUE(t.session.wait_for("97\r\nkey?", from));
  // The key itself is not shown: right after the prompt comes its code.
  EXPECT_EQ(t.session.screen().substr(from), "key?97\r\nkey?");
}

// What the answer's read left behind, its line break or the rest of its line,
// is never a key: the first key is the one pressed after the answer.
TEST(KeyInputTerminal, WhatTheAnswerLeftIsNeverAKey) {
  for (const char* answer : {"5\n", "5 zz\n", "  5\t\n"}) {
    Terminal t(answer);
    std::size_t from = t.session.screen().rfind("key?");
    ASSERT_TRUE(t.session.wait_key_wait());
    t.session.send("x");
    ASSERT_TRUE(t.session.wait_for("120\r\n", from)) << answer;
    EXPECT_EQ(codes_after(t.session.screen(), from), "120") << answer;
  }
}

TEST(KeyInputTerminal, NavigationSequencesGivePairs) {
  struct Case {
    const char* keys;
    const char* codes;
  };
  const std::vector<Case> cases = {
      {"\x1b[A", "0 72"},    {"\x1bOA", "0 72"},   {"\x1b[B", "0 80"},    {"\x1bOB", "0 80"},
      {"\x1b[H", "0 71"},    {"\x1bOH", "0 71"},   {"\x1b[1~", "0 71"},   {"\x1b[7~", "0 71"},
      {"\x1b[F", "0 79"},    {"\x1bOF", "0 79"},   {"\x1b[4~", "0 79"},   {"\x1b[8~", "0 79"},
      {"\x1b[5~", "0 73"},   {"\x1b[6~", "0 81"},  {"\x1b[1;5H", "0 71"}, {"\x1b[1;5A", "0 72"},
      {"\x1b[5;3~", "0 73"}, {"\x1b[C", "0 255"},  {"\x1b[2~", "0 255"},  {"\x1b[15~", "0 255"},
      {"\x1bOP", "0 255"},   {"\x1b[[A", "0 255"}, {"x", "120"},
  };
  Terminal t;
  for (const auto& c : cases) {
    std::size_t from = t.session.screen().rfind("key?");
    ASSERT_TRUE(t.session.wait_key_wait());
    t.session.send(c.keys);
    int codes = c.codes[0] == '0' ? 2 : 1;
    ASSERT_TRUE(wait_prompts(t.session, from + 4, codes)) << c.codes;
    // A byte of the sequence left over would show as a code of its own here
    // or in front of the next case's codes.
    EXPECT_EQ(codes_after(t.session.screen(), from), c.codes);
  }
}

TEST(KeyInputTerminal, LoneEscAfterAShortWait) {
  Terminal t;
  std::size_t from = t.session.screen().rfind("key?");
  auto start = std::chrono::steady_clock::now();
  t.session.send("\x1b");
  ASSERT_TRUE(t.session.wait_for("27\r\n", from, 2s));
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, 80ms);
  EXPECT_LT(waited, 1s);
}

TEST(KeyInputTerminal, ModeIsRestoredAfterANormalEnd) {
  Terminal t;
  ASSERT_TRUE(t.session.wait_key_wait());
  t.session.send("q");
  ASSERT_TRUE(t.session.wait_exit());
  EXPECT_TRUE(t.session.exited());
  EXPECT_TRUE(same_mode(t.session.mode(), t.before));
}

// A signal that ends the program at a wait ends it as the signal asks, with
// the terminal's mode as it was before.
TEST(KeyInputTerminal, EndingSignalAtAWaitRestoresTheMode) {
  rlimit no_core{0, 0};  // Ctrl-backslash would leave a core file behind
  setrlimit(RLIMIT_CORE, &no_core);
  struct Case {
    const char* what;
    int sig;
    const char* key;  // sent from the keyboard, or else the signal is sent by kill
  };
  const std::vector<Case> cases = {
      {"Ctrl-C", SIGINT, "\x03"},
      {"Ctrl-\\", SIGQUIT, "\x1c"},
      {"SIGTERM", SIGTERM, nullptr},
      {"SIGHUP", SIGHUP, nullptr},
  };
  for (const auto& c : cases) {
    Terminal t;
    ASSERT_TRUE(t.session.wait_key_wait()) << c.what;
    if (c.key != nullptr) {
      t.session.send(c.key);
    } else {
      t.session.signal(c.sig);
    }
    ASSERT_TRUE(t.session.wait_exit()) << c.what;
    EXPECT_EQ(t.session.end_signal(), c.sig) << c.what;
    EXPECT_TRUE(same_mode(t.session.mode(), t.before)) << c.what;
  }
}

// A handler that ends the waits, here one that restarts the read it broke
// off, ends a key wait in progress: no key, and the terminal's mode back as it
// was, put back by the key input itself.
TEST(KeyInputTerminal, EndedWaitGivesNoKeyWithTheModeRestored) {
  Terminal t("5\n", false, {"end"});
  std::size_t from = t.session.screen().rfind("key?");
  ASSERT_TRUE(t.session.wait_key_wait());
  t.session.signal(SIGTERM);
  ASSERT_TRUE(t.session.wait_exit());
  EXPECT_TRUE(t.session.exited());
  EXPECT_EQ(t.session.status(), 0);
  EXPECT_EQ(t.session.screen().substr(from), "key?-1\r\n");
  EXPECT_TRUE(same_mode(t.session.mode(), t.before));
}

// The same for an answer being typed: the read finds the end of input, also
// where the console translates what is typed at a UTF-8 terminal. So does an
// end of input typed (Ctrl-D twice) inside a character: the character is the
// lacked one, whose answer is refused, and the input ends there, as a
// terminal's end of input comes only once.
TEST(KeyInputTerminal, EndedWaitEndsAnAnswerBeingTyped) {
  struct Case {
    const char* what;
    bool translated;
    std::string typed;
    std::string ending;  // typed to end the input; a signal ends the waits if empty
    int prompts;         // asked again after a refused answer
  };
  const std::vector<Case> cases = {
      {"as typed, the waits ended", false, "4\xC3\xA9", "", 1},
      {"translated, the waits ended", true, "4\xC3\xA9", "", 1},
      {"as typed, Ctrl-D inside a character", false, "\xC3", "\x04\x04", 2},
      {"translated, Ctrl-D inside a character", true, "\xC3", "\x04\x04", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.translated && testing_support::utf8_locale().empty()) continue;
    std::vector<std::string> args{"end", "answer"};
    if (c.translated) args.emplace_back("cp1250");
    PtySession session(KEY_ECHO_PATH, "", args,
                       c.translated ? testing_support::utf8_locale() : "C");
    ASSERT_TRUE(session.wait_for("n:"));
    termios before = session.mode();
    session.send(c.typed);  // typed, not yet entered
    ASSERT_TRUE(session.wait_for("n:" + c.typed));
    if (c.ending.empty()) {
      session.signal(SIGTERM);
    } else {
      session.send(c.ending);
    }
    ASSERT_TRUE(session.wait_exit());
    EXPECT_TRUE(session.exited());
    EXPECT_EQ(session.status(), 0);
    EXPECT_EQ(session.screen().find("n="), std::string::npos);
    int prompts = 0;
    for (std::size_t at = 0; (at = session.screen().find("n:", at)) != std::string::npos; ++at) {
      ++prompts;
    }
    EXPECT_EQ(prompts, c.prompts) << session.screen();
    EXPECT_TRUE(same_mode(session.mode(), before));
  }
}

TEST(KeyInputTerminal, CtrlZSuspendsWithTheModeRestored) {
  Terminal t("5\n", true);
  ASSERT_TRUE(t.session.wait_key_wait());
  std::size_t from = t.session.screen().size();
  t.session.send("\x1a");
  ASSERT_TRUE(t.session.wait_for("[stopped]\r\n", from));
  EXPECT_TRUE(same_mode(t.session.mode(), t.before));

  // Continued: the same wait goes on, raw again. The line that continues it
  // is echoed by the terminal, and that echo may reach the screen late, so it
  // is waited for before the key's output is looked at.
  from = t.session.screen().size();
  t.session.send("\n");
  ASSERT_TRUE(t.session.wait_for("\r\n", from));
  ASSERT_TRUE(t.session.wait_key_wait());
  from = t.session.screen().size();
  t.session.send("a");
  ASSERT_TRUE(t.session.wait_for("97\r\nkey?", from));
  EXPECT_EQ(t.session.screen().substr(from), "97\r\nkey?");

  t.session.send("q");
  ASSERT_TRUE(t.session.wait_for("[exit 0]", from));
  EXPECT_TRUE(same_mode(t.session.mode(), t.before));
}

// Over a slow remote link the bytes of one key can arrive apart: the rest of
// a sequence is waited for, so they still make one key, never an unknown key
// and stray letters.
TEST(KeyInputTerminal, ASequenceWhoseBytesArriveApartIsOneKey) {
  struct Case {
    const char* what;
    const char* first;
    const char* rest;  // sent 20 ms after `first`
    const char* codes;
  };
  const std::vector<Case> cases = {
      {"Up, its final byte late", "\x1b[", "A", "0 72"},
      {"Page Down, its final byte late", "\x1b[6", "~", "0 81"},
      {"Down, all but Esc late", "\x1b", "[B", "0 80"},
      {"a plain key after them, nothing left over in front of it", "x", "", "120"},
  };
  Terminal t;
  for (const auto& c : cases) {
    std::size_t from = t.session.screen().rfind("key?");
    ASSERT_TRUE(t.session.wait_key_wait()) << c.what;
    t.session.send(c.first);
    std::this_thread::sleep_for(20ms);
    t.session.send(c.rest);
    int codes = c.codes[0] == '0' ? 2 : 1;
    ASSERT_TRUE(wait_prompts(t.session, from + 4, codes)) << c.what;
    EXPECT_EQ(codes_after(t.session.screen(), from), c.codes) << c.what;
  }
}

// ---- a Windows-1250 program at a UTF-8 terminal ----

// The codes a key wait got for each of `keys`, sent one at a time, the second
// part of a case 20 ms after the first.
struct Typing {
  const char* what;
  std::string first;
  std::string rest;
  const char* codes;
};

void expect_codes(Terminal& t, const std::vector<Typing>& cases) {
  for (const auto& c : cases) {
    std::size_t from = t.session.screen().rfind("key?");
    ASSERT_TRUE(t.session.wait_key_wait()) << c.what;
    t.session.send(c.first);
    if (!c.rest.empty()) {
      std::this_thread::sleep_for(20ms);
      t.session.send(c.rest);
    }
    int codes = 1;
    for (const char* at = c.codes; *at != '\0'; ++at) codes += *at == ' ';
    ASSERT_TRUE(wait_prompts(t.session, from + 4, codes)) << c.what;
    EXPECT_EQ(codes_after(t.session.screen(), from), c.codes) << c.what;
  }
}

// Each character typed is one key, its Windows-1250 byte, however many bytes
// of UTF-8 it came as; one that Windows-1250 lacks, and a piece of malformed
// UTF-8, is the unassigned byte 129.
TEST(KeyInputUtf8Terminal, ACharacterIsOneKeyOfItsWindows1250Byte) {
  const std::string locale = testing_support::utf8_locale();
  if (locale.empty()) GTEST_SKIP() << "no UTF-8 locale";
  Terminal t("5\n", false, {"cp1250"}, locale);
  expect_codes(t, {
                      {"e acute", "\xC3\xA9", "", "233"},
                      {"o double acute", "\xC5\x91", "", "245"},
                      {"O double acute", "\xC5\x90", "", "213"},
                      {"s caron", "\xC5\xA1", "", "154"},
                      {"the euro sign", "\xE2\x82\xAC", "", "128"},
                      {"o with stroke, which Windows-1250 lacks", "\xC3\xB8", "", "129"},
                      {"an emoji", "\xF0\x9F\x98\x80", "", "129"},
                      {"a plain key", "x", "", "120"},
                      {"Up", "\x1b[A", "", "0 72"},
                      {"Esc with a letter right after it", "\x1b\xC3\xA9", "", "27 233"},
                      {"a lead byte cut short by a key",
                       "\xC3"
                       "a",
                       "", "129 97"},
                      {"a character whose bytes arrive apart", "\xE2\x82", "\xAC", "128"},
                      {"a lead byte with nothing after it", "\xC5", "", "129"},
                      {"a key after it, nothing left over", "y", "", "121"},
                  });
  // The number answer came through the translation too.
  EXPECT_NE(t.session.screen().find("n=5"), std::string::npos);
}

// The bytes as typed, wherever the console does not translate: a Windows-1250
// program at a terminal whose locale is not UTF-8, and a UTF-8 program.
TEST(KeyInputUtf8Terminal, OthersGetTheBytesAsTyped) {
  const std::string locale = testing_support::utf8_locale();
  if (locale.empty()) GTEST_SKIP() << "no UTF-8 locale";
  struct Case {
    const char* what;
    std::vector<std::string> options;
    std::string locale;
  };
  const std::vector<Case> cases = {
      {"Windows-1250 in the C locale", {"cp1250"}, "C"},
      {"UTF-8 at a UTF-8 terminal", {}, locale},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Terminal t("5\n", false, c.options, c.locale);
    expect_codes(t, {{"e acute", "\xC3\xA9", "", "195 169"},
                     {"the euro sign", "\xE2\x82\xAC", "", "226 130 172"}});
  }
}

TEST(KeyInputUtf8Terminal, CtrlZSuspendsAndTheKeysComeTranslatedAfterFg) {
  const std::string locale = testing_support::utf8_locale();
  if (locale.empty()) GTEST_SKIP() << "no UTF-8 locale";
  Terminal t("5\n", true, {"cp1250"}, locale);
  ASSERT_TRUE(t.session.wait_key_wait());
  std::size_t from = t.session.screen().size();
  t.session.send("\x1a");
  ASSERT_TRUE(t.session.wait_for("[stopped]\r\n", from));
  EXPECT_TRUE(same_mode(t.session.mode(), t.before));
  from = t.session.screen().size();
  t.session.send("\n");
  ASSERT_TRUE(t.session.wait_for("\r\n", from));
  ASSERT_TRUE(t.session.wait_key_wait());
  from = t.session.screen().size();
  t.session.send("\xC5\x91");
  ASSERT_TRUE(t.session.wait_for("245\r\nkey?", from));
  t.session.send("q");
  ASSERT_TRUE(t.session.wait_for("[exit 0]", from));
  EXPECT_TRUE(same_mode(t.session.mode(), t.before));
}

}  // namespace
