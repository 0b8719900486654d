// The window moves and the accepted keys, without a terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "console/key_input.hpp"
#include "list_window.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// The key codes the console names are expected to have; the sets and key streams below are built
// from these numbers.
constexpr int kEsc = 27, kHome = 71, kUp = 72, kPgUp = 73, kEnd = 79, kDown = 80, kPgDn = 81;

// Enabled codes in ascending order, so a set compares equal to a sorted vector.
std::vector<int> enabled(const Billentyuk& halmaz) {
  std::vector<int> codes;
  for (int code = 0; code < kKodok; ++code) {
    if (halmaz[code] != 0) codes.push_back(code);
  }
  return codes;
}

// Feeds the keys to the window as the display loop does: a key that is not
// accepted at the current window leaves it alone. Returns the start after each key.
std::vector<int> starts_after(int n, int p, const std::vector<int>& keys) {
  Billentyuk normal;
  Billentyuk navigacios;
  // Non-zero flags, so any flag Engedelyez does not clear would show up as an accepted key.
  normal.fill(7);
  navigacios.fill(7);
  int s = 0;
  std::vector<int> starts;
  for (int key : keys) {
    int e = Utolso(s, n, p);
    Engedelyez(normal, navigacios, s, e, n);
    // Esc is looked up in the plain set and every other key in the navigation set, as BillBe does
    // after the prefix.
    const Billentyuk& halmaz = key == kEsc ? normal : navigacios;
    // A key not enabled is dropped, as BillBe drops it. Esc leaves s where it is and the loop goes
    // on.
    if (halmaz[key] != 0) Mozgat(s, e, n, p, key);
    starts.push_back(s);
  }
  return starts;
}

TEST(Window, StartAfterEachKey) {
  struct Case {
    const char* what;
    int n, p;
    std::vector<int> keys;
    std::vector<int> starts;
  };
  // Traced for n 10 and p 3: Page Up from 7 gives 4, and from 2 it gives 0 because 2 - 3 is below
  // 0. With p 1, End gives 9 and each Page Up goes back one.
  const std::vector<Case> cases = {
      {"page down to the end stops at n - p", 10, 3, {kPgDn, kPgDn, kPgDn, kPgDn}, {3, 6, 7, 7}},
      {"page up from 7 gives 4, from 2 gives 0",
       10,
       3,
       {kEnd, kPgUp, kUp, kUp, kPgUp},
       {7, 4, 3, 2, 0}},
      {"home, up and page up at the start are ignored", 10, 3, {kHome, kUp, kPgUp}, {0, 0, 0}},
      {"end, down and page down at the end are ignored",
       10,
       3,
       {kEnd, kEnd, kDown, kPgDn},
       {7, 7, 7, 7}},
      {"down and up move by one", 10, 3, {kDown, kDown, kUp, kDown}, {1, 2, 1, 2}},
      {"home, up and page up from the second start",
       10,
       3,
       {kDown, kUp, kDown, kHome, kDown, kPgUp},
       {1, 0, 1, 0, 1, 0}},
      {"home from the middle, end from the start",
       10,
       3,
       {kDown, kDown, kHome, kEnd},
       {1, 2, 0, 7}},
      {"Esc leaves the window", 10, 3, {kPgDn, kEsc}, {3, 3}},
      {"a page of one", 10, 1, {kPgDn, kEnd, kPgUp, kPgUp}, {1, 9, 8, 7}},
      {"page down that ends exactly at the last element", 9, 3, {kPgDn, kPgDn, kPgDn}, {3, 6, 6}},
      // n - p equals the last index shown: the next page would run past the end.
      {"page down one row short of the last page", 4, 2, {kDown, kPgDn}, {1, 2}},
      {"page down one row short, with a page of three",
       10,
       3,
       {kPgDn, kDown, kDown, kPgDn},
       {3, 4, 5, 7}},
      {"n equal to p: only Esc", 3, 3, {kDown, kPgDn, kEnd, kEsc}, {0, 0, 0, 0}},
      {"n below p: only Esc", 2, 10, {kDown, kPgDn, kEnd, kHome}, {0, 0, 0, 0}},
      {"no elements: nothing moves", 0, 3, {kDown, kEnd, kPgDn, kHome}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(starts_after(c.n, c.p, c.keys), c.starts) << c.what;
}

TEST(Window, LastIndexIsCutAtTheLastElement) {
  struct Case {
    const char* what;
    int s, n, p;
    int e;
  };
  // With s 8 the page would end at 10 and is cut to 9. In the huge case s is 0, so s + p - 1 is
  // 2147483646 and still fits an int.
  const std::vector<Case> cases = {
      {"a whole page", 0, 10, 3, 2},
      {"a page that ends at the last element", 7, 10, 3, 9},
      {"a page one longer than what is left", 8, 10, 3, 9},
      {"a page one longer than the list", 0, 3, 4, 2},
      {"a page far longer than the list", 0, 2, 10, 1},
      {"a huge page does not overflow", 0, 10, 2147483647, 9},
  };
  for (const auto& c : cases) EXPECT_EQ(Utolso(c.s, c.n, c.p), c.e) << c.what;
}

TEST(Keys, EnabledSetsFollowTheWindow) {
  struct Case {
    const char* what;
    int s, n, p;
    std::vector<int> navigation;
  };
  const std::vector<Case> cases = {
      {"first window", 0, 10, 3, {kEnd, kDown, kPgDn}},
      {"a middle window", 3, 10, 3, {kHome, kUp, kPgUp, kEnd, kDown, kPgDn}},
      {"the second start", 1, 10, 3, {kHome, kUp, kPgUp, kEnd, kDown, kPgDn}},
      {"last window", 7, 10, 3, {kHome, kUp, kPgUp}},
      {"every element in one window", 0, 4, 4, {}},
      {"no elements", 0, 0, 3, {}},
  };
  for (const auto& c : cases) {
    Billentyuk normal;
    Billentyuk navigacios;
    // Flags of 1 left from an earlier window must be cleared, or a backward key would stay enabled
    // at the start.
    normal.fill(1);  // left over from an earlier window
    navigacios.fill(1);
    Engedelyez(normal, navigacios, c.s, Utolso(c.s, c.n, c.p), c.n);
    EXPECT_EQ(enabled(normal), std::vector<int>{kEsc}) << c.what;
    EXPECT_EQ(enabled(navigacios), c.navigation) << c.what;
  }
}

TEST(Keys, UresClearsAndBovit1EnablesOneCode) {
  Billentyuk halmaz;
  // Ures must clear whatever value a flag holds, not only 1.
  halmaz.fill(5);
  Ures(halmaz);
  EXPECT_TRUE(enabled(halmaz).empty());
  Bovit1(halmaz, 0);
  // Enabling 255 twice still lists it once; 0 and 255 are the two ends of the set.
  Bovit1(halmaz, 255);
  Bovit1(halmaz, 255);
  EXPECT_EQ(enabled(halmaz), (std::vector<int>{0, 255}));
}

// operator== and PrintTo let EXPECT_EQ compare two reads and show them on failure.
struct Read {
  int code;
  int prefixed;
  bool operator==(const Read&) const = default;
  friend void PrintTo(const Read& r, std::ostream* os) {
    *os << "code " << r.code << ", prefixed " << r.prefixed;
  }
};

// Calls BillBe with `keys` as the bytes of standard input; Esc and the given
// navigation codes are enabled. Also tells whether it left input unread.
Read read_key(const std::string& keys, const std::vector<int>& navigation, bool& left_over) {
  testing_support::TempDir dir;
  testing_support::write_file(dir.file("keys"), keys);
  // Standard input is pointed at the file for BillBe and _getch; the saved descriptor puts it back
  // afterwards.
  int saved_in = dup(STDIN_FILENO);
  int in = open(dir.file("keys").c_str(), O_RDONLY);
  dup2(in, STDIN_FILENO);
  close(in);

  Billentyuk normal;
  Billentyuk navigacios;
  Ures(normal);
  Ures(navigacios);
  Bovit1(normal, kEsc);
  for (int code : navigation) Bovit1(navigacios, code);
  // Starting values BillBe must overwrite; a prefixed flag of 7 is neither 0 nor 1.
  Read read{-2, 7};
  read.code = BillBe(normal, navigacios, read.prefixed);
  // Each case's bytes end right after the key BillBe should return, so any byte still readable
  // means it stopped too early.
  left_over = console::_getch() != console::kNoKey;

  dup2(saved_in, STDIN_FILENO);
  close(saved_in);
  // The stream has reached the end of the file; clearing its flag keeps later reads of standard
  // input from seeing it.
  std::clearerr(stdin);
  return read;
}

TEST(Keys, BillBeReturnsTheFirstEnabledKeyAndWhetherItWasAPair) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    std::string keys;
    std::vector<int> navigation;
    Read expected;
  };
  // In the dropped case, "\0\x1b" is the prefix followed by code 27, looked up in the navigation
  // set where it is not enabled, and "\xe0Q" is two plain codes.
  const std::vector<Case> cases = {
      {"Esc", "\x1b", {kDown}, {kEsc, 0}},
      {"a NUL pair", "\0Q"s, {kPgDn}, {kPgDn, 1}},
      {"an escape sequence", "\x1b[6~", {kPgDn}, {kPgDn, 1}},
      {"keys not enabled are dropped", "\0H\x1b[5~Q\xe0Qx\0\x1b\0Q"s, {kPgDn}, {kPgDn, 1}},
      {"a navigation code without the prefix is ordinary", "P\xe0P\x1b", {kDown}, {kEsc, 0}},
      {"no key at all: Esc", "", {kDown}, {kEsc, 0}},
      {"input ends after a prefix: Esc", "\0"s, {kDown}, {kEsc, 0}},
      {"input ends after keys not enabled: Esc", "x\0H", {kDown}, {kEsc, 0}},
  };
  for (const auto& c : cases) {
    // Starts true, so a read_key that never sets it fails the check.
    bool left_over = true;
    EXPECT_EQ(read_key(c.keys, c.navigation, left_over), c.expected) << c.what;
    EXPECT_FALSE(left_over) << c.what << ": read too little";
  }
}

}  // namespace
