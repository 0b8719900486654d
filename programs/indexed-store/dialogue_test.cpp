// Whole runs of the record store through pipes, in a temporary folder: the
// console bytes and both files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "console/cp1250.hpp"
#include "test_support.hpp"
#include "tests/support/judged_build.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/running_program.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace store_test;
using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

struct Store {
  TempDir dir;
  std::string dat() const { return dir.file("adatc.dat"); }
  std::string ind() const { return dir.file("adatc.ind"); }

  testing_support::RunResult Run(const std::string& input) const {
    auto result = testing_support::run_program(PROGRAM_PATH, input, dir.path());
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 0);
    return result;
  }
  std::string Index() const { return IndexShown(read_file(ind())); }
  std::string Data() const { return DataShown(read_file(dat())); }
};

// The answers that add one record.
std::string Add(const std::string& id, const std::string& info) {
  return "1\n" + id + "\n" + info + "\n";
}
std::string Del(const std::string& id) { return "2\n" + id + "\n"; }
// What adding writes.
const std::string kAdded = kMenu + kIdPrompt + kInfoPrompt;

// A fresh store lists this.
const std::string kEmptyListing =
    Listing({{" ", 0}, {" ", 0}, {" ", 1}, {" ", 2}, {" ", 3}, {" ", 4}}, {}, 0);

TEST(Dialogue, FirstRunWithoutFiles) {
  Store s;
  auto r = s.Run("3\n0\n");
  EXPECT_EQ(r.out, kMenu + kEmptyListing + kMenu);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(testing_support::file_exists(s.dat()));
  EXPECT_EQ(read_file(s.dat()), "");
  // The layout itself: identifier " " and its zero byte, two filler bytes of no
  // meaning, then Poz little-endian: the count 0, then the free slots 0 to 4.
  std::string index = read_file(s.ind());
  ASSERT_EQ(index.size(), 48u);
  for (int i = 0; i < 6; ++i) {
    std::string poz(4, '\0');
    poz[0] = static_cast<char>(i == 0 ? 0 : i - 1);
    EXPECT_EQ(index.substr(8 * i, 2), std::string(" \0", 2)) << i;
    EXPECT_EQ(index.substr(8 * i + 4, 4), poz) << i;
  }
  EXPECT_FALSE(testing_support::file_exists(s.dir.file("adatc.ind.tmp")));
}

TEST(Dialogue, RecordLayoutInTheDataFile) {
  Store s;
  s.Run(Add("x", "abc") + Add("y", "d") + "0\n");
  std::string data = read_file(s.dat());
  ASSERT_EQ(data.size(), 12u);
  EXPECT_EQ(data.substr(0, 6), std::string("x\0abc\0", 6));
  EXPECT_EQ(data.substr(6, 2), std::string("y\0", 2));
  EXPECT_EQ(data.substr(8, 2), std::string("d\0", 2));
  EXPECT_EQ(s.Index(), " 2 | x:0 y:1 2 3 4");
}

TEST(Dialogue, Refusals) {
  struct Case {
    const char* what;
    std::string input;
    std::string out;
    std::string data;
    std::string index;
  };
  const std::string five =
      Add("a", "1") + Add("b", "2") + Add("c", "3") + Add("d", "4") + Add("e", "5");
  const std::string five_out = kAdded + kAdded + kAdded + kAdded + kAdded;
  const std::vector<Case> cases = {
      {"a sixth record, before any prompt", five + "1\n0\n", five_out + kMenu + kFull + kMenu,
       "a=1 b=2 c=3 d=4 e=5", " 5 | a:0 b:1 c:2 d:3 e:4"},
      {"a duplicate, before the information", Add("a", "1") + "1\na\n0\n",
       kAdded + kMenu + kIdPrompt + kDuplicate + kMenu, "a=1", " 1 | a:0 1 2 3 4"},
      {"deleting from an empty store", "2\n0\n", kMenu + kNothingToDelete + kMenu, "",
       " 0 | 0 1 2 3 4"},
      {"deleting what is not there", Add("a", "1") + Del("b") + "0\n",
       kAdded + kMenu + kIdPrompt + kNoSuchRecord + kMenu, "a=1", " 1 | a:0 1 2 3 4"},
      {"an identifier of two bytes", "1\nab\n0\n", kMenu + kIdPrompt + kLongId + kMenu, "",
       " 0 | 0 1 2 3 4"},
      {"information of four bytes", "1\na\nabcd\n0\n",
       kMenu + kIdPrompt + kInfoPrompt + kLongInfo + kMenu, "", " 0 | 0 1 2 3 4"},
      {"deleting an over-long identifier", Add("a", "1") + Del("aa") + "0\n",
       kAdded + kMenu + kIdPrompt + kNoSuchRecord + kMenu, "a=1", " 1 | a:0 1 2 3 4"},
      {"a huge identifier is dropped whole", "1\n" + std::string(100000, 'q') + "\n0\n",
       kMenu + kIdPrompt + kLongId + kMenu, "", " 0 | 0 1 2 3 4"},
      {"a huge information", "1\nq\n" + std::string(100000, 'q') + "\n3\n0\n",
       kMenu + kIdPrompt + kInfoPrompt + kLongInfo + kMenu + kEmptyListing + kMenu, "",
       " 0 | 0 1 2 3 4"},
      {"accented letters count one byte each", console::cp1250<u8"1\né\náéő\n0\n">, kAdded + kMenu,
       console::cp1250<u8"é=áéő">, console::cp1250<u8" 1 | é:0 1 2 3 4">},
  };
  for (const auto& c : cases) {
    Store s;
    auto r = s.Run(c.input);
    EXPECT_EQ(r.out, c.out) << c.what;
    EXPECT_EQ(s.Data(), c.data) << c.what;
    EXPECT_EQ(s.Index(), c.index) << c.what;
  }
}

TEST(Dialogue, AnswersMayShareALine) {
  Store s;
  auto r = s.Run("1 x abc 1 y de 0");
  EXPECT_EQ(r.out, kAdded + kAdded + kMenu);
  EXPECT_EQ(s.Data(), "x=abc y=de");
}

TEST(Dialogue, FreedSlotIsReused) {
  Store s;
  s.Run(Add("x", "abc") + Del("x") + Add("y", "de") + "0\n");
  EXPECT_EQ(read_file(s.dat()).size(), 6u);
  EXPECT_EQ(s.Data(), "y=de");
  EXPECT_EQ(s.Index(), " 1 | y:0 1 2 3 4");
}

TEST(Dialogue, DeletedRecordStillListedAmongTheData) {
  Store s;
  auto r = s.Run(Add("a", "one") + Add("b", "two") + Del("a") + "3\n0\n");
  EXPECT_EQ(r.out, kAdded + kAdded + kMenu + kIdPrompt + kMenu +
                       Listing({{" ", 1}, {"b", 1}, {" ", 0}, {" ", 2}, {" ", 3}, {" ", 4}},
                               {{"a", "one"}, {"b", "two"}}, 1) +
                       kMenu);
  EXPECT_EQ(s.Index(), " 1 | b:1 0 2 3 4");
}

TEST(Dialogue, IgnoresOtherKeysAtTheMenu) {
  Store s;
  // The neighbours of 0 and 3, letters, an arrow, Esc, a high byte: all dropped.
  // A prefix 0 is dropped too, and the code after it judged by itself: 3 lists.
  const std::string keys = "/4:ab9\x1b[A\x1b\xf0\x7f";
  auto r = s.Run(keys + Add("x", "abc") + keys +
                 std::string("\0"
                             "3",
                             2) +
                 "0\n");
  EXPECT_EQ(r.out, kAdded + kMenu +
                       Listing({{" ", 1}, {"x", 0}, {" ", 1}, {" ", 2}, {" ", 3}, {" ", 4}},
                               {{"x", "abc"}}, 1) +
                       kMenu);
  EXPECT_EQ(s.Data(), "x=abc");
}

TEST(Dialogue, TwoRunsKeepRecordsAndCount) {
  Store s;
  s.Run(Add("m", "mmm") + Add("c", "cc") + Add("t", "t") + Del("c") + "0\n");
  auto r = s.Run("3\n" + Add("a", "aa") + "3\n0\n");
  EXPECT_EQ(r.out, kMenu +
                       Listing({{" ", 2}, {"m", 0}, {"t", 2}, {" ", 1}, {" ", 3}, {" ", 4}},
                               {{"m", "mmm"}, {"c", "cc"}, {"t", "t"}}, 2) +
                       kAdded + kMenu +
                       Listing({{" ", 3}, {"a", 1}, {"m", 0}, {"t", 2}, {" ", 3}, {" ", 4}},
                               {{"m", "mmm"}, {"a", "aa"}, {"t", "t"}}, 3) +
                       kMenu);
  EXPECT_EQ(s.Index(), " 3 | a:1 m:0 t:2 3 4");
  // A third run finds the same.
  s.Run(Del("m") + "0\n");
  EXPECT_EQ(s.Index(), " 2 | a:1 t:2 0 3 4");
}

TEST(Dialogue, OnlyTheDataFilePresentStartsFresh) {
  Store s;
  write_file(s.dat(), std::string("q\0zzz\0r\0yyy\0", 12));
  auto r = s.Run("3\n0\n");
  EXPECT_EQ(r.out, kMenu + kEmptyListing + kMenu);
  EXPECT_EQ(read_file(s.dat()), "");
  EXPECT_EQ(s.Index(), " 0 | 0 1 2 3 4");
}

TEST(Dialogue, OnlyTheIndexFilePresentIsIgnoredAndOverwritten) {
  Store s;
  write_file(s.ind(), IndexFileBytes({{'a', 1}, {'b', 0}}, {2, 3, 4}));
  auto r = s.Run("3\n0\n");
  EXPECT_EQ(r.out, kMenu + kEmptyListing + kMenu);
  EXPECT_EQ(read_file(s.dat()), "");
  EXPECT_EQ(s.Index(), " 0 | 0 1 2 3 4");
}

TEST(Dialogue, DamagedIndexFileIsReportedAndNothingTouched) {
  struct Case {
    const char* what;
    std::string index;
    std::string err;
  };
  const std::string good = IndexFileBytes({{'a', 1}, {'b', 0}}, {2, 3, 4});
  auto with_int = [&](std::size_t at, int value) {
    std::string bytes = good;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
  };
  auto with_byte = [&](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  const std::string length = console::cp1250<u8"Az indexfájl (adatc.ind) hossza nem 48 bájt!\n">;
  const std::string count = console::cp1250<u8"Az indexfájl (adatc.ind) elemszáma hibás!\n">;
  const std::string slots = console::cp1250<u8"Az indexfájl (adatc.ind) pozíciói hibásak!\n">;
  const std::string ids = console::cp1250<u8"Az indexfájl (adatc.ind) azonosítói hibásak!\n">;
  const std::vector<Case> cases = {
      {"empty", "", length},
      {"short", good.substr(0, 47), length},
      {"long", good + '\0', length},
      {"count 6", with_int(4, 6), count},
      {"count -1", with_int(4, -1), count},
      {"count far out", with_int(4, 0x01000002), count},
      {"a slot twice", with_int(8 * 5 + 4, 1), slots},
      {"slot 5", with_int(8 * 5 + 4, 5), slots},
      {"a negative slot", with_int(8 * 3 + 4, -1), slots},
      {"identifier without zero byte", with_byte(8 * 1 + 1, 'x'), ids},
      {"identifiers equal", with_byte(8 * 2, 'a'), ids},
      {"identifiers descending", with_byte(8 * 1, 'c'), ids},
  };
  const std::string data("b\0bbb\0a\0aaa\0", 12);
  for (const auto& c : cases) {
    Store s;
    write_file(s.dat(), data);
    write_file(s.ind(), c.index);
    auto r = s.Run(Add("z", "zzz") + Del("a") + "0\n");
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
    EXPECT_EQ(read_file(s.dat()), data) << c.what;
    EXPECT_EQ(read_file(s.ind()), c.index) << c.what;
  }
  // A data file too short for a record the index lists was cut, or belongs
  // to another index: the store is damaged just the same.
  const std::string short_data =
      console::cp1250<u8"Az adatfájl (adatc.dat) rövidebb, mint amit az index mutat!\n">;
  for (const std::string& bytes : {std::string(), data.substr(0, 11), data.substr(0, 6)}) {
    Store s;
    write_file(s.dat(), bytes);
    write_file(s.ind(), good);
    auto r = s.Run(Add("z", "zzz") + "0\n");
    EXPECT_EQ(r.out, "") << bytes.size();
    EXPECT_EQ(r.err, short_data) << bytes.size();
    EXPECT_EQ(read_file(s.dat()), bytes) << bytes.size();
    EXPECT_EQ(read_file(s.ind()), good) << bytes.size();
  }
  // The sound one, for contrast: it is taken as it is.
  Store s;
  write_file(s.dat(), data);
  write_file(s.ind(), good);
  s.Run(Del("a") + "0\n");
  EXPECT_EQ(s.Index(), " 1 | b:0 1 2 3 4");
  EXPECT_EQ(read_file(s.dat()), data);
}

// Only regular files are the store's: a folder, a FIFO or a device at either
// name (or a link to one) is refused at once, naming the file, with nothing
// touched; a FIFO never holds the program up.
TEST(Dialogue, WhatIsNoRegularFileIsRefusedAtOnce) {
  const bool only_folders =
      testing_support::judging_windows_build() || testing_support::judging_web_build();
  struct Kind {
    const char* what;
    void (*make)(const std::string& path);
  };
  const std::vector<Kind> kinds = {
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
      {"a link to a device",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }},
  };
  const std::string good = IndexFileBytes({{'a', 0}}, {1, 2, 3, 4});
  const std::string data("a\0aaa\0", 6);
  for (const Kind& kind : kinds) {
    // Windows opens no folder as a file; FIFOs and devices are not its own,
    // nor a browser's.
    if (only_folders && kind.make != kinds[0].make) continue;
    for (const char* name : {"adatc.dat", "adatc.ind"}) {
      for (bool other_there : {true, false}) {
        SCOPED_TRACE(std::string(kind.what) + " at " + name +
                     (other_there ? ", the other file sound" : ", the other file missing"));
        Store s;
        const bool at_data = std::string(name) == "adatc.dat";
        const std::string other = at_data ? s.ind() : s.dat();
        if (other_there) write_file(other, at_data ? good : data);
        kind.make(s.dir.file(name));
        const auto start = std::chrono::steady_clock::now();
        auto r = s.Run(Add("z", "zzz") + "0\n");
        if (kind.make == kinds[1].make) {
          EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        }
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  std::string(
                      at_data ? console::cp1250<u8"Az adatfájl (adatc.dat) nem nyitható meg!\n">
                              : console::cp1250<u8"Az indexfájl (adatc.ind) nem nyitható meg!\n">));
        EXPECT_EQ(testing_support::file_exists(other), other_there);
        if (other_there) {
          EXPECT_EQ(read_file(other), at_data ? good : data);
        }
        auto status = std::filesystem::symlink_status(s.dir.file(name));
        EXPECT_NE(status.type(), std::filesystem::file_type::regular);
        EXPECT_FALSE(testing_support::file_exists(s.dir.file("adatc.ind.tmp")));
      }
    }
  }
}

// As root, permissions bind only a program run as nobody, through setpriv.
bool CanDropPrivileges() { return geteuid() != 0 || access("/usr/bin/setpriv", X_OK) == 0; }
constexpr const char* kNoSetpriv =
    "run as root, where permissions do not bind, and /usr/bin/setpriv (util-linux) is missing";
constexpr const char* kPosixOnly =
    "a Windows build is judged: POSIX permissions, links and signals are not its own";
constexpr const char* kNotInABrowser =
    "the web build is judged: signals, locks, permissions and limits are not a browser's";

// Permissions do not bind root, so as root the program runs as nobody: a copy
// of it beside the files (with its WebAssembly, where the build keeps one
// beside it), since nobody may not reach the build folder. The folder is open
// to all, or as `folder` says.
testing_support::RunResult RunWithoutPrivileges(
    const Store& s, const std::string& input,
    std::filesystem::perms folder = std::filesystem::perms::all) {
  if (geteuid() != 0) {
    std::filesystem::permissions(s.dir.path(), folder);
    auto result = s.Run(input);
    std::filesystem::permissions(s.dir.path(), std::filesystem::perms::owner_all);
    return result;
  }
  std::filesystem::permissions(s.dir.path(), std::filesystem::perms::all);
  // The program judged, perhaps another build's, behind its launcher.
  std::vector<std::string> command = testing_support::program_command(PROGRAM_PATH);
  const std::filesystem::path program = command.back();
  const std::string copy = s.dir.file(program.filename());
  for (const std::filesystem::path& file :
       {program, std::filesystem::path(program).replace_extension(".wasm")}) {
    if (file != program && !std::filesystem::exists(file)) continue;
    const std::string copied = s.dir.file(file.filename());
    std::filesystem::copy_file(file, copied);
    // Readable too: a launcher such as qemu reads the program it runs.
    std::filesystem::permissions(
        copied, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                    std::filesystem::perms::others_exec);
  }
  command.back() = copy;
  std::filesystem::permissions(s.dir.path(), folder);
  std::vector<std::string> args = {"--reuid=65534", "--regid=65534", "--clear-groups"};
  args.insert(args.end(), command.begin(), command.end());
  return testing_support::run_program("/usr/bin/setpriv", input, s.dir.path(),
                                      std::chrono::seconds(10), args);
}

TEST(Dialogue, UnreadableFilesAreNotTakenForMissingOnes) {
  if (testing_support::judging_windows_build()) GTEST_SKIP() << kPosixOnly;
  if (!CanDropPrivileges()) GTEST_SKIP() << kNoSetpriv;
  const std::string data("a\0aaa\0", 6);
  const std::string good = IndexFileBytes({{'a', 0}}, {1, 2, 3, 4});
  for (const char* which : {"adatc.dat", "adatc.ind"}) {
    Store s;
    write_file(s.dat(), data);
    write_file(s.ind(), good);
    std::filesystem::permissions(s.dir.file(which), std::filesystem::perms::none);
    auto r = RunWithoutPrivileges(s, "0\n");
    EXPECT_TRUE(r.exited) << which;
    EXPECT_EQ(r.status, 0) << which;
    EXPECT_EQ(r.out, "") << which;
    EXPECT_EQ(r.err,
              std::string(std::string(which) == "adatc.dat"
                              ? console::cp1250<u8"Az adatfájl (adatc.dat) nem nyitható meg!\n">
                              : console::cp1250<u8"Az indexfájl (adatc.ind) nem nyitható meg!\n">));
    std::filesystem::permissions(s.dir.file(which), std::filesystem::perms::owner_all);
    EXPECT_EQ(read_file(s.dat()), data) << which;
    EXPECT_EQ(read_file(s.ind()), good) << which;
  }
}

// The store run through the shell, with `setup` done first (a limit, say).
testing_support::RunResult RunWith(const Store& s, const std::string& input,
                                   const std::string& setup) {
  std::vector<std::string> args = {"-c", setup + "exec \"$@\"", "sh"};
  for (const auto& word : testing_support::program_command(PROGRAM_PATH)) args.push_back(word);
  return testing_support::run_program("/bin/sh", input, s.dir.path(), std::chrono::seconds(10),
                                      args);
}

// Whatever the system refuses, the table stays the one on the disk: a
// deletion whose save failed is undone, so its slot is not handed to the next
// addition while the index on the disk still lists its record; an addition
// whose record or save failed is not there. Each failure is said.
TEST(Dialogue, WhatTheSystemRefusesIsUndoneAndSaid) {
  if (testing_support::judging_windows_build()) GTEST_SKIP() << kPosixOnly;
  using Rows = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    std::function<testing_support::RunResult(const Store&, const std::string&)> run;
    bool records_refused;     // the data file refuses writes too
    bool as_nobody = false;   // permissions, which bind root only through setpriv
    bool limit = false;       // a limit of the system's, which a browser has not
    bool err_closed = false;  // started with standard error closed: nothing is said
  };
  const auto read_only = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                         std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                         std::filesystem::perms::others_read | std::filesystem::perms::others_exec;
  const std::vector<Case> cases = {
      {"a folder at the temporary file's name",
       [](const Store& s, const std::string& input) {
         std::filesystem::create_directory(s.dir.file("adatc.ind.tmp"));
         auto r = s.Run(input);
         std::filesystem::remove(s.dir.file("adatc.ind.tmp"));
         return r;
       },
       false},
      {"standard error closed, a folder at the temporary file's name",
       [](const Store& s, const std::string& input) {
         std::filesystem::create_directory(s.dir.file("adatc.ind.tmp"));
         auto r = RunWith(s, input, "exec 2>&-; ");
         std::filesystem::remove(s.dir.file("adatc.ind.tmp"));
         return r;
       },
       false, false, false, true},
      {"a file-size limit",
       [](const Store& s, const std::string& input) { return RunWith(s, input, "ulimit -f 0; "); },
       true, false, true},
      {"a folder the user may not write to, its files writable",
       [&](const Store& s, const std::string& input) {
         std::filesystem::permissions(s.dat(), std::filesystem::perms::all);
         std::filesystem::permissions(s.ind(), std::filesystem::perms::all);
         return RunWithoutPrivileges(s, input, read_only);
       },
       false, true},
  };
  const std::string change_undone =
      console::cp1250<u8"Az indexfájl (adatc.ind) nem menthető, a változás elmaradt!\n">;
  const std::string not_saved = console::cp1250<u8"Az indexfájl (adatc.ind) nem menthető!\n">;
  const std::string record_not_written =
      console::cp1250<u8"A rekord nem került be: az adatfájl (adatc.dat) nem írható!">;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.as_nobody && !CanDropPrivileges()) continue;
    // The web build's file system checks permissions by the mode bits
    // alone, root's too: the next run as root would find the folder closed.
    // Its standard streams are the page's, never closed.
    if ((c.limit || c.as_nobody || c.err_closed) && testing_support::judging_web_build()) {
      continue;
    }
    Store s;
    s.Run(Add("a", "aaa") + Add("b", "bbb") + "0\n");
    const std::string index = read_file(s.ind());
    auto r = c.run(s, Del("a") + Add("z", "zzz") + "3\n0\n");
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.status, 0);
    // The deletion undone: a is listed again, and z, where its record could
    // be written, took a free slot, never a's.
    Rows rows = {{"a", "aaa"}, {"b", "bbb"}};
    if (!c.records_refused) rows.push_back({"z", "zzz"});
    const std::string listing =
        Listing({{" ", 2}, {"a", 0}, {"b", 1}, {" ", 2}, {" ", 3}, {" ", 4}}, rows, 2);
    EXPECT_EQ(r.out, kMenu + kIdPrompt + kAdded + (c.records_refused ? record_not_written : "") +
                         kMenu + listing + kMenu);
    EXPECT_EQ(r.err, c.err_closed
                         ? ""
                         : change_undone + (c.records_refused ? "" : change_undone) + not_saved);
    EXPECT_EQ(read_file(s.ind()), index);
    // The data file holds the records and nothing else: a message never
    // lands in it, standard error closed or not.
    EXPECT_EQ(read_file(s.dat()), std::string("a\0aaa\0b\0bbb\0", 12) +
                                      (c.records_refused ? "" : std::string("z\0zzz\0", 6)));
    EXPECT_FALSE(testing_support::file_exists(s.dir.file("adatc.ind.tmp")));
    // The next start finds both records as they were.
    auto next = s.Run("3\n0\n");
    EXPECT_EQ(next.err, "");
    EXPECT_NE(next.out.find(
                  Listing({{" ", 2}, {"a", 0}, {"b", 1}, {" ", 2}, {" ", 3}, {" ", 4}}, rows, 2)),
              std::string::npos)
        << next.out;
  }
}

// A link planted at the temporary file's name, by anyone who may write to the
// folder, never turns a save against the file it points to.
TEST(Dialogue, LinkAtTheTemporaryNameIsNotFollowed) {
  if (testing_support::judging_windows_build()) GTEST_SKIP() << kPosixOnly;
  struct Case {
    const char* what;
    bool target_exists;
  };
  const std::vector<Case> cases = {{"a link to a file", true}, {"a link to nothing yet", false}};
  const mode_t umask_then = umask(022);
  umask(umask_then);
  for (const auto& c : cases) {
    Store s;
    TempDir elsewhere;
    const std::string target = elsewhere.file("target");
    if (c.target_exists) write_file(target, "precious");
    std::filesystem::create_symlink(target, s.dir.file("adatc.ind.tmp"));
    auto r = s.Run(Add("a", "aaa") + Add("b", "bbb") + "0\n");
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(testing_support::file_exists(target), c.target_exists) << c.what;
    if (c.target_exists) {
      EXPECT_EQ(read_file(target), "precious") << c.what;
    }
    // The saves went on: a plain file of the permissions a new index gets.
    EXPECT_EQ(s.Index(), " 2 | a:0 b:1 2 3 4") << c.what;
    struct stat st {};
    ASSERT_EQ(lstat(s.ind().c_str(), &st), 0) << c.what;
    EXPECT_TRUE(S_ISREG(st.st_mode)) << c.what;
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~umask_then) << c.what;
    EXPECT_FALSE(std::filesystem::is_symlink(s.dir.file("adatc.ind.tmp"))) << c.what;
    EXPECT_FALSE(testing_support::file_exists(s.dir.file("adatc.ind.tmp"))) << c.what;
  }
}

// The names in a folder, sorted.
std::vector<std::string> Files(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    names.push_back(f.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Dialogue, SecondProgramInTheSameFolderIsRefused) {
  // A page runs one program at a time: Emscripten's flock locks nothing.
  if (testing_support::judging_web_build()) GTEST_SKIP() << kNotInABrowser;
  Store s;
  testing_support::RunningProgram first(PROGRAM_PATH, s.dir.path());
  const std::string menu = kMenu.substr(0, kMenu.size() - 1);
  ASSERT_TRUE(first.wait_for(menu));
  // The lock is no file of its own.
  EXPECT_EQ(Files(s.dir.path()), std::vector<std::string>{"adatc.dat"});
  std::size_t from = first.out().size();
  first.send(Add("a", "aaa"));
  ASSERT_TRUE(first.wait_for(menu, from));
  const std::string data = read_file(s.dat());
  const std::string index = read_file(s.ind());
  ASSERT_EQ(IndexShown(index), " 1 | a:0 1 2 3 4");

  // Whatever the second one is asked, even to start afresh, it touches nothing.
  for (const std::string& input : {Add("b", "bbb") + "0\n", std::string()}) {
    auto second = testing_support::run_program(PROGRAM_PATH, input, s.dir.path());
    EXPECT_TRUE(second.exited);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, console::cp1250<u8"Az adatfájlokat egy másik program használja!\n">);
    EXPECT_EQ(read_file(s.dat()), data);
    EXPECT_EQ(read_file(s.ind()), index);
  }
  EXPECT_EQ(Files(s.dir.path()), (std::vector<std::string>{"adatc.dat", "adatc.ind"}));

  // The first goes on as if alone.
  from = first.out().size();
  first.send(Add("c", "ccc"));
  ASSERT_TRUE(first.wait_for(menu, from));
  EXPECT_EQ(s.Index(), " 2 | a:0 c:1 2 3 4");
  first.send("0");
  ASSERT_TRUE(first.wait_exit());
  EXPECT_EQ(first.status(), 0);
  EXPECT_EQ(first.err(), "");
  EXPECT_EQ(s.Data(), "a=aaa c=ccc");

  // Once it has ended, the folder is free again.
  auto next = s.Run("3\n0\n");
  EXPECT_EQ(next.err, "");
  EXPECT_EQ(s.Index(), " 2 | a:0 c:1 2 3 4");
}

TEST(Dialogue, FolderThatCannotBeLockedIsRefused) {
  if (testing_support::judging_windows_build()) GTEST_SKIP() << kPosixOnly;
  if (!CanDropPrivileges()) GTEST_SKIP() << kNoSetpriv;
  // A folder whose names can be used but not listed cannot be opened to lock.
  Store s;
  const std::string data("a\0aaa\0", 6);
  const std::string index = IndexFileBytes({{'a', 0}}, {1, 2, 3, 4});
  write_file(s.dat(), data);
  write_file(s.ind(), index);
  using std::filesystem::perms;
  auto r = RunWithoutPrivileges(s, Del("a") + "0\n",
                                perms::owner_write | perms::owner_exec | perms::group_write |
                                    perms::group_exec | perms::others_write | perms::others_exec);
  std::filesystem::permissions(s.dir.path(), perms::owner_all);
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, console::cp1250<u8"Az adatfájlok mappája nem zárolható!\n">);
  EXPECT_EQ(read_file(s.dat()), data);
  EXPECT_EQ(read_file(s.ind()), index);
}

TEST(Dialogue, EndOfInputLeavesAsKeyZero) {
  struct Case {
    const char* what;
    std::string input;
    std::string out;
    std::string index;
  };
  const std::vector<Case> cases = {
      {"no input at all", "", kMenu, " 0 | 0 1 2 3 4"},
      {"at the menu", Add("a", "aaa"), kAdded + kMenu, " 1 | a:0 1 2 3 4"},
      {"at the identifier", Add("a", "aaa") + "1\n", kAdded + kMenu + kIdPrompt + "\n",
       " 1 | a:0 1 2 3 4"},
      {"at the information", "1\nb\n", kMenu + kIdPrompt + kInfoPrompt + "\n", " 0 | 0 1 2 3 4"},
      {"at the identifier to delete", Add("a", "aaa") + "2\n", kAdded + kMenu + kIdPrompt + "\n",
       " 1 | a:0 1 2 3 4"},
  };
  for (const auto& c : cases) {
    Store s;
    auto r = s.Run(c.input);
    EXPECT_EQ(r.out, c.out) << c.what;
    EXPECT_EQ(s.Index(), c.index) << c.what;
  }
}

// ---- signals, with standard input a pipe that stays open ----

struct Ended {
  std::string out;
  bool exited = false;
  int status = -1;
};

// Starts the program in `dir`, gives it `input` and keeps its standard input
// open; once `shown` has appeared in its output, sends it `sig`.
Ended Interrupt(const std::string& dir, const std::string& input, const std::string& shown,
                int sig) {
  testing_support::RunningProgram program(PROGRAM_PATH, dir);
  program.send(input);
  EXPECT_TRUE(program.wait_for(shown)) << program.out();
  program.signal(sig);
  EXPECT_TRUE(program.wait_exit(std::chrono::seconds(10))) << "the program did not end";
  return {program.out(), program.exited(), program.status()};
}

TEST(Dialogue, SignalsEndItAsKeyZero) {
  if (testing_support::judging_windows_build()) GTEST_SKIP() << kPosixOnly;
  if (testing_support::judging_web_build()) GTEST_SKIP() << kNotInABrowser;
  struct Case {
    const char* what;
    int sig;
    std::string input;
    std::string shown;  // the signal comes once this is on the screen
    std::string out;
  };
  const std::string at_menu = kAdded + kMenu.substr(0, kMenu.size() - 1);
  const std::string at_prompt = kAdded + kMenu + kIdPrompt;
  const std::vector<Case> cases = {
      {"SIGTERM at the menu", SIGTERM, Add("a", "aaa"), at_menu, at_menu + "\n"},
      {"SIGHUP at the menu", SIGHUP, Add("a", "aaa"), at_menu, at_menu + "\n"},
      {"SIGINT at the menu", SIGINT, Add("a", "aaa"), at_menu, at_menu + "\n"},
      {"SIGTERM at the identifier", SIGTERM, Add("a", "aaa") + "1\n", at_prompt, at_prompt + "\n"},
      {"SIGINT at the information", SIGINT, Add("a", "aaa") + "1\nb\n", at_prompt + kInfoPrompt,
       at_prompt + kInfoPrompt + "\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    Ended ended = Interrupt(dir.path(), c.input, c.shown, c.sig);
    EXPECT_TRUE(ended.exited) << c.what;
    EXPECT_EQ(ended.status, 0) << c.what;
    EXPECT_EQ(ended.out, c.out) << c.what;
    EXPECT_EQ(IndexShown(read_file(dir.file("adatc.ind"))), " 1 | a:0 1 2 3 4") << c.what;
    EXPECT_EQ(DataShown(read_file(dir.file("adatc.dat"))), "a=aaa") << c.what;
  }
}

// A reader of the output that goes away ends the store as it ends the
// standard tools, by SIGPIPE, but only once the index is saved; a full disk
// under the output is said, and the status is 1.
TEST(Dialogue, OutputThatCannotBeWrittenEndsItWithTheIndexSaved) {
  if (testing_support::judging_windows_build()) GTEST_SKIP() << kPosixOnly;
  if (testing_support::judging_web_build()) GTEST_SKIP() << kNotInABrowser;
  struct Case {
    const char* what;
    std::string setup;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"a reader gone", "yes 3 | \"$@\" | head -c 10 >/dev/null; echo \"${PIPESTATUS[1]}\" >&2",
       "141\n"},
      {"a full disk", "\"$@\" >/dev/full; echo $? >&2",
       console::cp1250<u8"A kimenet nem írható!\n1\n">},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Store s;
    s.Run(Add("a", "aaa") + "0\n");
    std::vector<std::string> args = {"-c", c.setup, "bash"};
    for (const auto& word : testing_support::program_command(PROGRAM_PATH)) args.push_back(word);
    auto r = testing_support::run_program("/bin/bash", Del("a") + "3\n3\n3\n0\n", s.dir.path(),
                                          std::chrono::seconds(10), args);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(s.Index(), " 1 | a:0 1 2 3 4");
    EXPECT_FALSE(testing_support::file_exists(s.dir.file("adatc.ind.tmp")));
  }
}

TEST(Dialogue, SignalIgnoredAtStartStaysIgnoredAtTheMenu) {
  if (testing_support::judging_windows_build()) GTEST_SKIP() << kPosixOnly;
  if (testing_support::judging_web_build()) GTEST_SKIP() << kNotInABrowser;
  // qemu-user does not hand the program it runs the signals it was itself
  // started with ignored; this build's own run judges the program.
  if (testing_support::judging_another_build()) {
    GTEST_SKIP() << "a launcher does not pass on the ignored signals";
  }
  // Started with one of its ending signals ignored, as nohup starts it
  // (SIGHUP) or a shell without job control puts it in the background
  // (SIGINT): that signal must not end it, at the menu or later.
  const std::string menu_shown = kMenu.substr(0, kMenu.size() - 1);  // its line break comes later
  const std::string listed =
      Listing({{" ", 1}, {"a", 0}, {" ", 1}, {" ", 2}, {" ", 3}, {" ", 4}}, {{"a", "aaa"}}, 1);
  for (int sig : {SIGHUP, SIGTERM, SIGINT}) {
    TempDir dir;
    testing_support::RunningProgram program(PROGRAM_PATH, dir.path(), {sig});
    program.send(Add("a", "aaa"));
    ASSERT_TRUE(program.wait_for(kAdded + menu_shown)) << sig << ": " << program.out();
    program.signal(sig);
    // Still there: it lists, then leaves on key 0 with the index saved.
    program.send("3\n");
    EXPECT_TRUE(program.wait_for(kAdded + kMenu + listed + menu_shown)) << sig;
    program.send("0\n");
    EXPECT_TRUE(program.wait_exit()) << sig;
    EXPECT_TRUE(program.exited()) << sig << " ended it";
    EXPECT_EQ(program.status(), 0) << sig;
    EXPECT_EQ(program.out(), kAdded + kMenu + listed + kMenu) << sig;
    EXPECT_EQ(IndexShown(read_file(dir.file("adatc.ind"))), " 1 | a:0 1 2 3 4") << sig;
  }
}

TEST(Dialogue, KilledOutrightAtTheMenuKeepsEveryChange) {
  // Killed at the menu after two additions and a deletion, with no chance to
  // save on leaving: each change was saved before the menu came back.
  TempDir dir;
  const std::string shown = kAdded + kAdded + kMenu + kIdPrompt + kMenu.substr(0, kMenu.size() - 1);
  Ended ended = Interrupt(dir.path(), Add("a", "aaa") + Add("b", "bb") + Del("a"), shown, SIGKILL);
  EXPECT_FALSE(ended.exited);
  EXPECT_EQ(DataShown(read_file(dir.file("adatc.dat"))), "a=aaa b=bb");
  EXPECT_EQ(IndexShown(read_file(dir.file("adatc.ind"))), " 1 | b:1 0 2 3 4");
  EXPECT_FALSE(testing_support::file_exists(dir.file("adatc.ind.tmp")));
  // The next run starts with them.
  auto r = testing_support::run_program(PROGRAM_PATH, "3\n0\n", dir.path());
  EXPECT_EQ(r.out, kMenu +
                       Listing({{" ", 1}, {"b", 1}, {" ", 0}, {" ", 2}, {" ", 3}, {" ", 4}},
                               {{"a", "aaa"}, {"b", "bb"}}, 1) +
                       kMenu);
}

}  // namespace
