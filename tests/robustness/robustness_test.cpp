// Every program, fed input no person should type, must end by itself, with
// status 0, never killed by a signal; the record store must keep what an
// earlier run saved. And every program's ordinary run is clean under memcheck.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace std::chrono_literals;
using testing_support::read_file;
using testing_support::run_program;
using testing_support::TempDir;

struct Program {
  const char* name;
  std::string dialogue;  // one ordinary, complete run
};

// Keys and answers alike come through standard input; "\x1b" is Esc.
const std::vector<Program> kPrograms = {
    {"indexed-store", "1\nb\nxyz\n3\n0\n"},
    {"paged-list", "3\n10\n20\n30\n2\n\x1b[6~\x1b[A\x1b"},
    {"heap-sort", ""},
    {"quick-sort", ""},
    {"ring-puzzle", "2\nabcd"},
    {"digit-expr", "1+2-3\n"},
    {"base-convert", "255\n16\n"},
    {"char-stats", "mama\n"},
    {"distinct-chars", "abc\n"},
    {"text-pager", "   "},
    {"shop-debts", "2\n1\nalma\n5\nkorte\n7\n3\n4\n"},
    {"column-purge", "2\n2\n1\n2\n1\n3\n"},
    {"mean-deviation", "2\n1\n3\n"},
    {"positive-stats", "3\n1.5\n-2\n2.5\n"},
    {"monotone-check", "3\n1\n2\n2\n"},
    {"circle-metrics", "2\n"},
};

std::string program_path(const Program& p) { return std::string(SUITE_BIN_DIR "/") + p.name; }

// text-pager lists its source, so it runs beside it; the others in a folder
// of their own, where the record store keeps its files.
std::string workdir_for(const Program& p, const TempDir& dir) {
  if (std::strcmp(p.name, "text-pager") == 0) return SUITE_SOURCE_DIR "/programs/text-pager";
  return dir.path();
}

std::vector<std::string> hostile_inputs(const Program& p) {
  std::vector<std::string> inputs = {
      "",
      std::string(200, '\n'),
      "x\n",
      std::string(2000, 'x') + "\n",
      "99999999\n",
      "2147483648\n",
      "-5\n",
      "-2147483649 99999999999999999999\n",
      std::string(10000, 'a') + "\n" + p.dialogue,
      std::string(10000, '7') + "\n" + p.dialogue,
      std::string("\0\0\0\x01\x80\xff\xe9 \0\n", 11) + p.dialogue,
  };
  std::string not_numbers;
  for (int i = 0; i < 100; ++i) not_numbers += "abc\n";
  inputs.push_back(not_numbers + p.dialogue);
  std::string high_bytes;
  for (int i = 0; i < 1000; ++i) high_bytes += static_cast<char>(i % 256);
  inputs.push_back(high_bytes);
  inputs.push_back(high_bytes + "\n" + p.dialogue);
  // The ordinary run, cut off after each answer in turn.
  for (std::size_t i = 0; i < p.dialogue.size(); ++i) {
    if (p.dialogue[i] == '\n' || p.dialogue[i] == ' ') inputs.push_back(p.dialogue.substr(0, i));
  }
  return inputs;
}

std::string shown(const std::string& input) {
  std::string text = input.substr(0, 40);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '.';
  }
  return "input of " + std::to_string(input.size()) + " bytes starting \"" + text + "\"";
}

TEST(Robustness, EveryProgramSurvivesHostileInput) {
  for (const auto& p : kPrograms) {
    for (const auto& input : hostile_inputs(p)) {
      TempDir dir;
      auto result = run_program(program_path(p), input, workdir_for(p, dir), 10s);
      EXPECT_FALSE(result.timed_out) << p.name << ": " << shown(input);
      EXPECT_TRUE(result.exited) << p.name << " signal " << result.signal << ": " << shown(input);
      EXPECT_EQ(result.status, 0) << p.name << ": " << shown(input);
    }
  }
}

// ---- the record store keeps what it saved ----

struct Entry {
  std::string id;
  std::int32_t slot;
};

std::int32_t le32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<std::int32_t>(value);
}

// The live entries of a valid index file; fails the test when it is not valid.
std::vector<Entry> live_entries(const std::string& index) {
  std::vector<Entry> live;
  EXPECT_EQ(index.size(), 48u);
  if (index.size() != 48) return live;
  std::int32_t count = le32(index, 4);
  EXPECT_TRUE(count >= 0 && count <= 5) << count;
  std::vector<bool> slot_seen(5, false);
  for (int i = 1; i <= 5; ++i) {
    std::int32_t slot = le32(index, 8 * i + 4);
    EXPECT_TRUE(slot >= 0 && slot <= 4 && !slot_seen[slot]) << "slot " << slot;
    if (slot >= 0 && slot <= 4) slot_seen[slot] = true;
    if (i <= count) {
      std::string id = index.substr(8 * i, 4);
      EXPECT_NE(id.find('\0'), std::string::npos);
      id = id.substr(0, id.find('\0'));
      if (!live.empty()) {
        EXPECT_LT(live.back().id, id);
      }
      live.push_back({id, slot});
    }
  }
  return live;
}

TEST(Robustness, RecordStoreNeverLosesASavedRecord) {
  const Program& store = kPrograms[0];
  for (const auto& input : hostile_inputs(store)) {
    TempDir dir;
    auto saved = run_program(program_path(store), "1\na\nabc\n0\n", dir.path());
    ASSERT_EQ(saved.status, 0);
    auto result = run_program(program_path(store), input, dir.path(), 10s);
    EXPECT_TRUE(result.exited && result.status == 0) << shown(input);
    ASSERT_TRUE(testing_support::file_exists(dir.file("adatc.ind"))) << shown(input);
    auto live = live_entries(read_file(dir.file("adatc.ind")));
    std::string data = read_file(dir.file("adatc.dat"));
    bool kept = false;
    for (const auto& e : live) {
      if (e.id == "a" && data.size() >= 6u * e.slot + 6) {
        kept = data.compare(6 * e.slot, 6, std::string("a\0abc\0", 6)) == 0;
      }
    }
    EXPECT_TRUE(kept) << shown(input);
  }
}

// ---- memcheck ----

TEST(Memcheck, EveryOrdinaryRunIsClean) {
#ifdef SUITE_SANITIZED
  GTEST_SKIP() << "memcheck does not run sanitized programs";
#else
  ASSERT_EQ(system("command -v valgrind >/dev/null"), 0) << "valgrind is needed";
  for (const auto& p : kPrograms) {
    TempDir dir;
    auto result =
        run_program("/usr/bin/env", p.dialogue, workdir_for(p, dir), 120s,
                    {"valgrind", "-q", "--error-exitcode=99", "--leak-check=full",
                     "--errors-for-leak-kinds=definite,indirect,possible", program_path(p)});
    EXPECT_TRUE(result.exited) << p.name;
    EXPECT_EQ(result.status, 0) << p.name << "\n" << result.err;
  }
#endif
}

}  // namespace
