// The record store under a pseudo-terminal, as a person runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/cp1250.hpp"
#include "test_support.hpp"
#include "tests/support/key_session.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace store_test;
using testing_support::PtySession;
using testing_support::read_file;
using testing_support::TempDir;

// The screen shows "\r\n" for each line break.
const std::string kMenuLine = console::cp1250<u8"Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0">;

// The mode a shell leaves for a program: lines edited by the terminal, echoed.
bool line_mode(const termios& mode) {
  return (mode.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG);
}

using testing_support::same_mode;

// The texts as the screen shows them: the program's own bytes in the C
// locale, UTF-8 at a terminal whose locale speaks it (the test sources are UTF-8).
struct Texts {
  std::string menu;
  std::string id;
  std::string info;
};
const Texts kCp1250Texts{kMenuLine, kIdPrompt, kInfoPrompt};
const Texts kUtf8Texts{"Felvétel:1 Törlés:2 Kiírás:3 Kilépés:0",
                       "Azonosító (max 1 karakter):", "Információ (max 3 karakter):"};

struct Terminal {
  explicit Terminal(const std::string& locale = "C")
      : texts(locale == "C" ? kCp1250Texts : kUtf8Texts),
        session(PROGRAM_PATH, dir.path(), {}, locale) {}

  TempDir dir;
  const Texts& texts;
  PtySession session;

  // Waits for the next `text` after what has been seen so far.
  void WaitFor(const std::string& text) {
    ASSERT_TRUE(session.wait_for(text, seen_)) << text;
    seen_ = session.screen().find(text, seen_) + text.size();
  }
  // Waits for the menu and for the key wait behind it: a key sent sooner
  // would meet the terminal still echoing.
  void Menu() {
    WaitFor(texts.menu);
    ASSERT_TRUE(session.wait_key_wait());
  }
  // Adds a record; returns the terminal's mode at the identifier prompt,
  // where the program has handed the terminal back as it found it.
  termios Add(const std::string& id, const std::string& info) {
    session.send("1");
    WaitFor(texts.id);
    termios mode = session.mode();
    session.send(id + "\n");
    WaitFor(texts.info);
    session.send(info + "\n");
    Menu();
    return mode;
  }
  std::string Index() const { return IndexShown(read_file(dir.file("adatc.ind"))); }

  std::size_t seen_ = 0;
};

TEST(Terminal, MenuTakesKeysWithoutEnterAndIgnoresOthers) {
  Terminal t;
  t.Menu();
  t.session.send("x9\x1b[A");
  EXPECT_EQ(t.session.read_quiet(), "");  // no echo, no effect
  t.session.send("3");
  t.WaitFor(console::cp1250<u8"Elemek száma:0">);
  t.Menu();
  t.Add("q", "abc");
  t.session.send("0");
  ASSERT_TRUE(t.session.wait_exit());
  EXPECT_TRUE(t.session.exited());
  EXPECT_EQ(t.session.status(), 0);
  EXPECT_TRUE(line_mode(t.session.mode()));
  EXPECT_EQ(t.Index(), " 1 | q:0 1 2 3 4");
}

// Ctrl-C ends the store as key 0 does: by itself, with status 0, and the
// terminal back in the mode it had.
void ExpectCtrlCEndsAsKeyZero(Terminal& t, const termios& before) {
  t.session.interrupt();
  ASSERT_TRUE(t.session.wait_exit());
  EXPECT_TRUE(t.session.exited());
  EXPECT_EQ(t.session.status(), 0);
  EXPECT_TRUE(same_mode(t.session.mode(), before));
}

TEST(Terminal, CtrlCAtTheMenuSavesTheIndex) {
  Terminal t;
  t.Menu();
  termios before = t.Add("a", "aaa");
  ASSERT_TRUE(line_mode(before));
  ASSERT_NO_FATAL_FAILURE(ExpectCtrlCEndsAsKeyZero(t, before));
  EXPECT_EQ(t.Index(), " 1 | a:0 1 2 3 4");
  EXPECT_FALSE(testing_support::file_exists(t.dir.file("adatc.ind.tmp")));
}

TEST(Terminal, CtrlCAtTheIdentifierPromptDropsTheCommand) {
  Terminal t;
  t.Menu();
  termios before = t.Add("a", "aaa");
  ASSERT_TRUE(line_mode(before));
  t.session.send("1");
  t.WaitFor(kIdPrompt);
  t.session.send("b");  // typed, not yet entered
  ASSERT_NO_FATAL_FAILURE(ExpectCtrlCEndsAsKeyZero(t, before));
  EXPECT_EQ(t.Index(), " 1 | a:0 1 2 3 4");
  EXPECT_EQ(read_file(t.dir.file("adatc.dat")), std::string("a\0aaa\0", 6));
}

// ---- at a terminal whose locale speaks UTF-8 ----

class IndexedStoreUtf8Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (locale_.empty()) GTEST_SKIP() << "no UTF-8 locale";
  }
  const std::string locale_ = testing_support::utf8_locale();
};

// A letter with an accent is one byte, so it is an identifier of one
// character; two are too long. A character Windows-1250 lacks is stored as
// the unassigned byte 0x81 and shows as the replacement character. The list
// shows the records as they were typed.
TEST_F(IndexedStoreUtf8Terminal, TypedCharactersAreStoredAsTheirWindows1250Bytes) {
  Terminal t(locale_);
  t.Menu();
  t.Add("é", "ő€š");
  t.session.send("1");
  t.WaitFor(t.texts.id);
  t.session.send("éő\n");
  t.WaitFor("Túl hosszú azonosító!");
  t.Menu();
  t.Add("ø", "a");
  t.session.send("3");
  t.WaitFor("Ssz Az-ó Inf-ó\r\n0.  é    ő€š\r\n1.  \uFFFD    a\r\n");
  t.WaitFor("Elemek száma:2");
  t.Menu();
  t.session.send("0");
  ASSERT_TRUE(t.session.wait_exit());
  EXPECT_EQ(t.session.status(), 0);
  EXPECT_EQ(read_file(t.dir.file("adatc.dat")),
            std::string("\xE9\0\xF5\x80\x9A\0\x81\0a\0\0\0", 12));
}

// Its refusals on standard error show in UTF-8 too, also when standard error
// is the only stream at the terminal.
TEST_F(IndexedStoreUtf8Terminal, RefusalsOnStandardErrorShowInUtf8) {
  struct Case {
    const char* what;
    std::string redirections;  // of standard input and output, away from the terminal
  };
  const std::vector<Case> cases = {
      {"every stream at the terminal", ""},
      {"only standard error at the terminal", "</dev/null >/dev/null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    testing_support::write_file(dir.file("adatc.dat"), "");
    testing_support::write_file(dir.file("adatc.ind"), "abc");
    PtySession session("/bin/sh", dir.path(), {"-c", "exec \"$0\" " + c.redirections, PROGRAM_PATH},
                       locale_);
    ASSERT_TRUE(session.wait_exit());
    EXPECT_EQ(session.status(), 0);
    EXPECT_EQ(session.screen(), "Az indexfájl (adatc.ind) hossza nem 48 bájt!\r\n");
  }
}

// Ctrl-C in the middle of an accented answer still ends the store as key 0
// does; Ctrl-Z at the menu suspends it, and after fg the keys answer.
TEST_F(IndexedStoreUtf8Terminal, CtrlCAndCtrlZBehaveAsAnywhere) {
  {
    Terminal t(locale_);
    t.Menu();
    termios before = t.Add("é", "ő");
    t.session.send("1");
    t.WaitFor(t.texts.id);
    t.session.send("ű");  // typed, not yet entered
    ASSERT_NO_FATAL_FAILURE(ExpectCtrlCEndsAsKeyZero(t, before));
    EXPECT_EQ(read_file(t.dir.file("adatc.dat")), std::string("\xE9\0\xF5\0\0\0", 6));
    EXPECT_EQ(t.Index(), " 1 | \xE9:0 1 2 3 4");
  }
  TempDir dir;
  PtySession session(JOB_SHELL_PATH, dir.path(), {PROGRAM_PATH}, locale_);
  ASSERT_TRUE(session.wait_for(kUtf8Texts.menu));
  ASSERT_TRUE(session.wait_key_wait());
  std::size_t from = session.screen().size();
  session.send("\x1a");
  ASSERT_TRUE(session.wait_for("[stopped]\r\n", from));
  session.send("\n");
  ASSERT_TRUE(session.wait_for("\r\n", session.screen().size()));
  ASSERT_TRUE(session.wait_key_wait());
  from = session.screen().size();
  session.send("3");
  ASSERT_TRUE(session.wait_for("Elemek száma:0", from));
  ASSERT_TRUE(session.wait_key_wait());
  session.send("0");
  ASSERT_TRUE(session.wait_for("[exit 0]", from));
}

// Through pipes, in the same locale, the store reads and writes its own bytes:
// a UTF-8 letter is two bytes, too long for an identifier.
TEST_F(IndexedStoreUtf8Terminal, APipeCarriesTheProgramsOwnBytes) {
  testing_support::LocaleOfPrograms in(locale_);
  TempDir dir;
  auto result =
      testing_support::run_program(PROGRAM_PATH, "1\n\xC3\xA9\n1\n\xE9\nxyz\n0\n", dir.path());
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.out, kMenu + kIdPrompt + kLongId + kMenu + kIdPrompt + kInfoPrompt + kMenu);
  EXPECT_EQ(read_file(dir.file("adatc.dat")), std::string("\xE9\0xyz\0", 6));
}

}  // namespace
