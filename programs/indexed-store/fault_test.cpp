// The record store with every file step of a session failed in turn: each
// open, seek, read, write, sync, close, rename and remove, with each of three
// errors the system gives. After every such run a fresh start of the real
// store must find the two files in agreement and holding just what the user
// was shown as stored, and the run must have said what failed.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "console/cp1250.hpp"
#include "test_support.hpp"
#include "tests/support/lines.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace store_test;
using testing_support::read_file;
using testing_support::run_program;
using testing_support::TempDir;
using testing_support::write_file;

// One change or look a session makes, and what it does to the records.
struct Step {
  std::string keys;
  std::function<void(Records&)> apply;
};

Step Add(char id, const std::string& info) {
  return {"1\n" + std::string(1, id) + "\n" + info + "\n", [=](Records& r) {
            if (r.size() < kMaxRecords && r.count(id) == 0) r[id] = info;
          }};
}
Step Delete(char id) {
  return {"2\n" + std::string(1, id) + "\n", [=](Records& r) { r.erase(id); }};
}

struct Session {
  const char* name;
  void (*before)(const TempDir&);  // the files the session starts from
  Records at_start;
  std::vector<Step> steps;
};

void Nothing(const TempDir&) {}
void ThreeRecords(const TempDir& dir) {
  write_file(dir.file("adatc.dat"), std::string("a\0aaa\0b\0bbb\0c\0ccc\0", 18));
  write_file(dir.file("adatc.ind"), IndexFileBytes({{'a', 0}, {'b', 1}, {'c', 2}}, {3, 4}));
}
void IndexAlone(const TempDir& dir) {
  write_file(dir.file("adatc.ind"), IndexFileBytes({{'q', 0}, {'r', 1}}, {2, 3, 4}));
}

const std::vector<Session> kSessions = {
    {"first start", Nothing, {}, {Add('a', "aaa"), Add('b', "bbb"), Delete('a'), Add('c', "ccc")}},
    {"later start",
     ThreeRecords,
     {{'a', "aaa"}, {'b', "bbb"}, {'c', "ccc"}},
     {Delete('b'), Add('d', "ddd"), Add('e', "eee"), Add('f', "fff"), Delete('a')}},
    {"an index without its data file", IndexAlone, {}, {Add('x', "xxx")}},
};

// The records the store shows in the last whole listing of `out`.
bool LastListing(const std::string& out, Records& records) {
  for (std::size_t end = out.rfind(kMenuLine); end != std::string::npos && end > 0;
       end = out.rfind(kMenuLine, end - 1)) {
    std::size_t start = out.rfind(kMenuLine, end - 1);
    if (start == std::string::npos) break;
    if (Listed(out.substr(start, end - start), records)) return true;
  }
  return false;
}

// The records a fresh start of the real store lists, which must not refuse.
testing::AssertionResult Stored(const TempDir& dir, Records& records) {
  auto r = run_program(PROGRAM_PATH, "3\n0\n", dir.path());
  if (!r.err.empty() || r.status != 0) return testing::AssertionFailure() << "refused: " << r.err;
  return Listed(r.out, records);
}

std::vector<std::string> Files(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(f.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct Log {
  std::vector<std::string> steps;  // "step file", in order
  std::string failed;              // the step that failed, if one did
};

Log ReadLog(const std::string& path) {
  Log log;
  for (const std::string& line : testing_support::lines_of(read_file(path))) {
    std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    std::string step = line.substr(space + 1);
    const std::string mark = " failed";
    if (step.size() > mark.size() &&
        step.compare(step.size() - mark.size(), mark.size(), mark) == 0) {
      step.resize(step.size() - mark.size());
      log.failed = step;
    }
    log.steps.push_back(step);
  }
  return log;
}

// A run of the store built with the fault point; `at` 0 fails nothing.
testing_support::RunResult RunFailing(const TempDir& dir, const std::string& input, long at,
                                      int error, const std::string& log) {
  setenv("STORE_FAULT_AT", std::to_string(at).c_str(), 1);
  setenv("STORE_FAULT_ERRNO", std::to_string(error).c_str(), 1);
  setenv("STORE_FAULT_LOG", log.c_str(), 1);
  auto r = run_program(FAULTS_PROGRAM_PATH, input, dir.path());
  unsetenv("STORE_FAULT_AT");
  unsetenv("STORE_FAULT_ERRNO");
  unsetenv("STORE_FAULT_LOG");
  return r;
}

std::string Keys(const Session& s) {
  std::string keys;
  for (const Step& step : s.steps) keys += step.keys;
  return keys + "3\n3\n0\n";  // two listings: a fault may break off one of them
}

// The records after the session, each change gone through or, for `dropped`,
// refused.
Records After(const Session& s, std::size_t dropped) {
  Records records = s.at_start;
  for (std::size_t i = 0; i < s.steps.size(); ++i) {
    if (i != dropped) s.steps[i].apply(records);
  }
  return records;
}

// The steps that make the changes of session `s` last, in `steps` ("step
// file", in order), checked for their order: a record is sent to the disk
// right after it is written, and the index is renamed into place only once
// the whole new one is on the disk, and the rename is sent after it
// (`folder_sync`, the step that syncs the folder).
void ExpectChangesReachTheDiskInOrder(const std::vector<std::string>& steps, const Session& s,
                                      const std::string& folder_sync) {
  int written = 0, saves = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == "write adatc.dat") {
      ++written;
      ASSERT_LT(i + 1, steps.size());
      EXPECT_EQ(steps[i + 1], "sync adatc.dat") << "step " << i;
    }
    if (steps[i] == "rename adatc.ind") {
      ++saves;
      ASSERT_GE(i, 3u);
      ASSERT_LT(i + 1, steps.size());
      const std::vector<std::string> before(steps.begin() + static_cast<long>(i) - 3,
                                            steps.begin() + static_cast<long>(i) + 2);
      EXPECT_EQ(before,
                (std::vector<std::string>{"write adatc.ind.tmp", "sync adatc.ind.tmp",
                                          "close adatc.ind.tmp", "rename adatc.ind", folder_sync}))
          << "step " << i;
    }
  }
  int adds = 0, changes = 0;
  Records records = s.at_start;
  for (const Step& step : s.steps) {
    Records before = records;
    step.apply(records);
    if (records != before) ++changes;
    if (records.size() > before.size()) ++adds;
  }
  // Each record added written once; the index saved after each change, at
  // the end, and for a stale index at the start.
  EXPECT_EQ(written, adds);
  EXPECT_EQ(saves, changes + 1 + (s.before == IndexAlone ? 1 : 0));
}

// The steps as the test build's fault point records them, each where its
// system call returned.
TEST(FileSteps, ChangesReachTheDiskInOrder) {
  for (const Session& s : kSessions) {
    SCOPED_TRACE(s.name);
    TempDir dir, logs;
    s.before(dir);
    auto r = RunFailing(dir, Keys(s), 0, 0, logs.file("log"));
    ASSERT_EQ(r.err, "");
    ExpectChangesReachTheDiskInOrder(ReadLog(logs.file("log")).steps, s, "sync folder adatc.ind");
  }
}

// The store's system calls on its files, in the order the system saw them
// (strace), as "write F", "sync F", "close F" and "rename F" (the new name),
// where F is the name the file was opened by; "sync ." is the folder's.
std::vector<std::string> SystemCalls(const std::string& trace) {
  std::map<int, std::string> names;  // the open descriptors
  std::vector<std::string> calls;
  const std::regex call(R"(^(?:\d+ +)?(\w+)\((.*)\) += (-?\d+))");
  const std::regex opened(R"re(^(?:AT_FDCWD, )?"([^"]*)")re");
  for (const std::string& line : testing_support::lines_of(trace)) {
    std::smatch m;
    if (!std::regex_search(line, m, call)) continue;
    const std::string name = m[1];
    const std::string args = m[2];
    const int result = std::stoi(m[3]);
    const int fd = std::atoi(args.c_str());
    std::smatch a;
    if ((name == "open" || name == "openat") && result >= 0 && std::regex_search(args, a, opened)) {
      names[result] = a[1];
    } else if (result < 0) {
      continue;
    } else if (name.rfind("rename", 0) == 0) {
      // rename("old", "new"), renameat(AT_FDCWD, "old", AT_FDCWD, "new"[, flags])
      const std::size_t last = args.rfind('"');
      const std::size_t first = args.rfind('"', last - 1);
      calls.push_back("rename " + args.substr(first + 1, last - first - 1));
    } else if (names.count(fd) == 0) {
      continue;  // the standard streams
    } else if (name == "write") {
      calls.push_back("write " + names[fd]);
    } else if (name == "fsync" || name == "fdatasync") {
      calls.push_back("sync " + names[fd]);
    } else if (name == "close") {
      calls.push_back("close " + names[fd]);
      names.erase(fd);
    }
  }
  return calls;
}

// What the fault point records could claim a call the store never made: the
// calls themselves, as strace shows them, for the store as it ships.
TEST(FileSteps, TheSystemCallsAreMadeInOrder) {
  if (std::string(STRACE_PATH).empty()) GTEST_SKIP() << "no strace at configure time";
  // LeakSanitizer cannot work under ptrace: a sanitized store is traced without it.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string asan_options = std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                                   (asan && *asan ? ":" : "") + "detect_leaks=0";
  for (const Session& s : kSessions) {
    SCOPED_TRACE(s.name);
    TempDir dir, logs;
    s.before(dir);
    auto r = testing_support::run_program(
        STRACE_PATH, Keys(s), dir.path(), std::chrono::seconds(20),
        {"-f", "-E", asan_options, "-o", logs.file("trace"), "-e",
         "trace=open,openat,write,fsync,fdatasync,close,rename,renameat,renameat2", PROGRAM_PATH});
    ASSERT_TRUE(r.exited && r.status == 0) << r.err;
    const std::vector<std::string> calls = SystemCalls(read_file(logs.file("trace")));
    ExpectChangesReachTheDiskInOrder(calls, s, "sync .");
  }
}

struct Error {
  int number;
  const char* name;
};
void PrintTo(const Error& e, std::ostream* os) { *os << e.name; }

// One error a test, so that the three run side by side.
class Faults : public testing::TestWithParam<Error> {};

TEST_P(Faults, EveryFailedStepKeepsTheFilesInAgreement) {
  const Error error = GetParam();
  for (const Session& s : kSessions) {
    TempDir logs;
    long total = 0;
    {
      TempDir dir;
      s.before(dir);
      RunFailing(dir, Keys(s), 0, 0, logs.file("all"));
      total = static_cast<long>(ReadLog(logs.file("all")).steps.size());
    }
    ASSERT_GT(total, 10) << s.name;
    std::set<std::string> failed_steps;
    for (long at = 1; at <= total; ++at) {
      {
        TempDir dir;
        s.before(dir);
        const std::string dat_before = read_file(dir.file("adatc.dat"));
        const std::string ind_before = read_file(dir.file("adatc.ind"));
        const std::string log = logs.file(std::to_string(at));
        auto r = RunFailing(dir, Keys(s), at, error.number, log);
        const std::string failed = ReadLog(log).failed;
        SCOPED_TRACE(std::string(s.name) + ", step " + std::to_string(at) + " (" + failed +
                     ") failed with " + error.name);
        ASSERT_FALSE(failed.empty());
        failed_steps.insert(failed.substr(0, failed.find(' ')));
        ASSERT_TRUE(r.exited) << "signal " << r.signal;
        EXPECT_EQ(r.status, 0);
        // Told: the refusals and failed saves on standard error, a record
        // that could not be written in the dialogue.
        EXPECT_TRUE(!r.err.empty() ||
                    r.out.find(console::cp1250<u8"A rekord nem került be">) != std::string::npos)
            << r.out;
        Records shown;
        if (!LastListing(r.out, shown)) {
          // Refused at the start: nothing was touched, except that an index
          // left without its data file may have been replaced by a fresh one,
          // which names no record.
          EXPECT_EQ(r.out.find(kMenuLine), std::string::npos) << r.out;
          EXPECT_EQ(read_file(dir.file("adatc.dat")), dat_before);
          const std::string ind = read_file(dir.file("adatc.ind"));
          if (ind != ind_before) {
            EXPECT_EQ(ind, IndexFileBytes({}, {0, 1, 2, 3, 4}));
          }
          continue;
        }
        EXPECT_EQ(Files(dir), (std::vector<std::string>{"adatc.dat", "adatc.ind"}));
        Records stored;
        ASSERT_TRUE(Stored(dir, stored));
        // What the user was last shown is what the disk holds...
        EXPECT_EQ(Show(stored), Show(shown));
        // ...and that is the session with at most the one change that failed
        // left out.
        bool expected = stored == After(s, s.steps.size());
        for (std::size_t dropped = 0; dropped < s.steps.size(); ++dropped) {
          expected = expected || stored == After(s, dropped);
        }
        EXPECT_TRUE(expected) << Show(stored);
        // The rename is the moment a change counts: one whose folder could
        // not be synced after it stands, and the learner is told.
        if (failed.rfind("sync folder", 0) == 0) {
          EXPECT_EQ(Show(stored), Show(After(s, s.steps.size())));
          EXPECT_NE(r.err.find(console::cp1250<u8"mappája nem írható lemezre">), std::string::npos)
              << r.err;
        }
      }
    }
    // Every kind of step was failed somewhere.
    if (s.before == ThreeRecords) {
      EXPECT_EQ(failed_steps, (std::set<std::string>{"open", "seek", "read", "write", "sync",
                                                     "close", "rename", "remove"}));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Errors, Faults,
                         testing::Values(Error{ENOSPC, "no_space"}, Error{EIO, "io_error"},
                                         Error{EACCES, "permission_denied"}),
                         [](const testing::TestParamInfo<Error>& info) { return info.param.name; });

}  // namespace
