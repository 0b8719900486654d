// Every program, fed input no person should type, must end by itself, with
// status 0, never killed by a signal; the record store must keep its files
// sound and keep what an earlier run saved. And every program's run, ordinary
// or hostile, is clean under memcheck: no error, no block left allocated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "console/cp1250.hpp"
#include "program_runs.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using namespace robustness;
using testing_support::file_exists;
using testing_support::read_file;
using testing_support::run_program;
using testing_support::TempDir;

bool is_store(const Program& p) { return p.name == "indexed-store"; }

std::string every_byte(int times) {
  std::string bytes;
  for (int i = 0; i < 256 * times; ++i) bytes += static_cast<char>(i % 256);
  return bytes;
}

// Answers no question expects: not numbers, numbers out of every range, huge
// words and lines, NUL bytes and bytes 128 to 255.
const std::vector<std::string> kBadAnswers = {
    "x",
    "+",
    "-",
    "1x",
    "99999999",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "99999999999999999999",
    "-5",
    "0",
    "1e40",
    "nan",
    std::string(10000, 'a'),
    std::string(10000, '7'),
    "ab cd " + std::string(9994, 'e'),
    std::string("\0\0\x01 \x80\xff\xe9\0", 8),
    every_byte(1).substr(128),
};

// Hostile runs of one program: whole inputs no dialogue expects; the ordinary
// run cut off after every byte, so that input ends at every prompt and inside
// every key sequence; and at every question in turn a bad answer, given before
// the right one (asked again) or instead of it (the run goes on from there).
std::vector<std::string> hostile_inputs(const Program& p) {
  std::vector<std::string> inputs = {
      "",
      std::string(200, '\n'),
      std::string(100, '\r') + "\r\n",
      std::string(100, '\0'),
      std::string(100, '\x1b') + "[",
      every_byte(4),
      every_byte(1).substr(128),
      std::string(10000, 'a') + "\n",
      std::string(10000, 'a'),
  };
  std::string not_numbers;
  for (int i = 0; i < 100; ++i) not_numbers += "abc\n";
  inputs.push_back(not_numbers);
  std::string run = dialogue(p);
  for (std::size_t cut = 0; cut < run.size(); ++cut) inputs.push_back(run.substr(0, cut));
  for (std::size_t i = 0; i < p.dialogue.size(); ++i) {
    std::string before, after_this, after_next;
    for (std::size_t j = 0; j < i; ++j) before += p.dialogue[j];
    for (std::size_t j = i; j < p.dialogue.size(); ++j) after_this += p.dialogue[j];
    after_next = after_this.substr(p.dialogue[i].size());
    for (const auto& bad : kBadAnswers) {
      inputs.push_back(before + bad + "\n" + after_this);
      inputs.push_back(before + bad + "\n" + after_next);
    }
  }
  return inputs;
}

// ---- the record store's files ----

struct Entry {
  std::string id;
  std::int32_t slot;
};

std::int32_t le32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<std::int32_t>(value);
}

// The live entries of the index in `dir`, after checking that the index is a
// valid 48-byte index and that each live entry's slot in the data file holds
// a record under the same identifier. A missing index has no entries.
std::vector<Entry> sound_store(const TempDir& dir, const std::string& what) {
  std::vector<Entry> live;
  if (!file_exists(dir.file("adatc.ind"))) return live;
  std::string index = read_file(dir.file("adatc.ind"));
  std::string data = read_file(dir.file("adatc.dat"));
  EXPECT_EQ(index.size(), 48u) << what;
  if (index.size() != 48) return live;
  std::int32_t count = le32(index, 4);
  EXPECT_TRUE(count >= 0 && count <= 5) << "count " << count << ", " << what;
  std::vector<bool> slot_seen(5, false);
  for (int i = 1; i <= 5; ++i) {
    std::int32_t slot = le32(index, 8 * i + 4);
    bool valid = slot >= 0 && slot <= 4 && !slot_seen[slot];
    EXPECT_TRUE(valid) << "slot " << slot << " in entry " << i << ", " << what;
    if (!valid) continue;
    slot_seen[slot] = true;
    if (i > count) continue;
    std::string field = index.substr(8 * i, 2);
    EXPECT_NE(field.find('\0'), std::string::npos) << "entry " << i << ", " << what;
    std::string id = field.substr(0, field.find('\0'));
    if (!live.empty()) {
      EXPECT_LT(live.back().id, id) << "entry " << i << ", " << what;
    }
    std::size_t at = 6 * static_cast<std::size_t>(slot);
    EXPECT_GE(data.size(), at + 6) << "record of entry " << i << ", " << what;
    if (data.size() >= at + 6) {
      EXPECT_EQ(data.substr(at, id.size() + 1), id + '\0')
          << "record of entry " << i << ", " << what;
    }
    live.push_back({id, slot});
  }
  return live;
}

// ---- hostile input ----

class Hostile : public testing::TestWithParam<Program> {};

TEST_P(Hostile, EndsByItselfWithStatusZero) {
  const Program& p = GetParam();
  for (const auto& input : hostile_inputs(p)) {
    TempDir dir;
    auto result = run_program(program_path(p), input, workdir_for(p, dir), 10s);
    EXPECT_FALSE(result.timed_out) << p.name << ": " << shown(input);
    EXPECT_TRUE(result.exited) << p.name << " signal " << result.signal << ": " << shown(input);
    EXPECT_EQ(result.status, 0) << p.name << ": " << shown(input) << "\n" << result.err;
    if (is_store(p)) sound_store(dir, shown(input));
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Hostile, testing::ValuesIn(programs()), param_name);

// ---- standard streams ----

class StandardStreams : public testing::TestWithParam<Program> {};

// The program's ordinary run through the shell, with `redirections` applied.
testing_support::RunResult run_redirected(const Program& p, const TempDir& dir,
                                          const std::string& redirections) {
  return run_program("/bin/sh", dialogue(p), workdir_for(p, dir), 10s,
                     {"-c", "exec \"$0\" " + redirections, program_path(p)});
}

// Output that cannot be written is said, and the status says so too.
TEST_P(StandardStreams, OutputToAFullDeviceIsSaidWithStatusOne) {
  const Program& p = GetParam();
  TempDir dir;
  auto result = run_redirected(p, dir, ">/dev/full");
  EXPECT_TRUE(result.exited) << "signal " << result.signal;
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, p.encoding == "cp1250" ? console::cp1250<u8"A kimenet nem írható!\n">
                                               : "A kimenet nem írható!\n");
  if (is_store(p)) sound_store(dir, "output to /dev/full");
}

// Started with a standard stream closed, a program writes nothing into a
// file it opens, and reads nothing out of one: the null device stands in.
TEST_P(StandardStreams, ClosedOnesAreNeverAFileOfTheProgram) {
  const Program& p = GetParam();
  for (const char* closed : {"<&-", ">&-", "2>&-", "<&- >&- 2>&-"}) {
    SCOPED_TRACE(closed);
    TempDir dir;
    auto result = run_redirected(p, dir, closed);
    EXPECT_TRUE(result.exited) << "signal " << result.signal;
    EXPECT_EQ(result.status, 0);
    if (is_store(p)) {
      // Its declared dialogue adds b with xyz, when its input is there.
      const bool input_there = std::string(closed).find('<') == std::string::npos;
      EXPECT_EQ(read_file(dir.file("adatc.dat")),
                input_there ? std::string("b\0xyz\0", 6) : std::string());
      sound_store(dir, closed);
    }
    if (p.name == "text-pager" && std::string(closed) == "<&-") {
      // Its pauses pass at the end of input, not on bytes of its own text.
      EXPECT_EQ(result.out, read_file(SUITE_SOURCE_DIR "/programs/text-pager/text-pager.cpp"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, StandardStreams, testing::ValuesIn(programs()), param_name);

// The runs above are one a program of the build's table.
TEST(Runs, EveryProgramIsDeclared) { EXPECT_FALSE(programs().empty()); }

TEST(RecordStore, NeverLosesASavedRecord) {
  const Program* found = program_list::find("indexed-store");
  ASSERT_NE(found, nullptr);
  const Program& store = *found;
  for (const auto& input : hostile_inputs(store)) {
    TempDir dir;
    auto saved = run_program(program_path(store), "1\nq\nzzz\n0\n", dir.path());
    ASSERT_EQ(saved.status, 0);
    auto result = run_program(program_path(store), input, dir.path(), 10s);
    EXPECT_TRUE(result.exited && result.status == 0) << shown(input);
    ASSERT_TRUE(file_exists(dir.file("adatc.ind"))) << shown(input);
    auto live = sound_store(dir, shown(input));
    std::string data = read_file(dir.file("adatc.dat"));
    bool kept = false;
    for (const auto& e : live) {
      if (e.id == "q" && data.size() >= 6u * e.slot + 6) {
        kept = data.compare(6 * e.slot, 6, std::string("q\0zzz\0", 6)) == 0;
      }
    }
    EXPECT_TRUE(kept) << shown(input);
  }
}

}  // namespace
