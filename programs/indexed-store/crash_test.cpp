// The record store killed outright (SIGKILL, as the OOM killer or a power cut
// would end it) at random moments: between changes, and in the middle of one.
// Each round a fresh run lists the store first; everything acknowledged must
// be there, and the change that was cut off either whole or absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "index_file.hpp"
#include "test_support.hpp"
#include "tests/support/running_program.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace store_test;
using namespace std::chrono_literals;
using testing_support::read_file;
using testing_support::RunningProgram;
using testing_support::TempDir;

// The index file, where there is one, is one the store accepts.
testing::AssertionResult SoundIndex(const TempDir& dir) {
  if (!testing_support::file_exists(dir.file("adatc.ind"))) return testing::AssertionSuccess();
  std::string bytes = read_file(dir.file("adatc.ind"));
  IndexTable table = fresh_table();
  auto span = std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (index_from_bytes(span, table) != IndexFault::none) {
    return testing::AssertionFailure() << "damaged index: " << IndexShown(bytes);
  }
  return testing::AssertionSuccess();
}

enum class Moment { between_changes, after_key, after_identifier, after_last_answer };
constexpr int kMoments = 4;
const char* const kMomentNames[kMoments] = {"between changes", "after the key",
                                            "after the identifier", "after the last answer"};

// One command: its keys and answers, what it writes up to the next menu, and
// the records afterwards.
struct Command {
  std::string keys;
  std::string shown;
  Records after;
  bool changes = false;
};

Command Add(const Records& before, char id, const std::string& info) {
  Command c{"1\n" + std::string(1, id) + "\n" + info + "\n", "\n", before};
  if (before.size() == kMaxRecords) {
    c.shown += kFull;
  } else if (before.count(id) != 0) {
    c.shown += kIdPrompt + kDuplicate;
  } else {
    c.shown += kIdPrompt + kInfoPrompt;
    c.after[id] = info;
    c.changes = true;
  }
  c.shown += kMenuLine;
  return c;
}

Command Delete(const Records& before, char id) {
  Command c{"2\n" + std::string(1, id) + "\n", "\n", before};
  if (before.empty()) {
    c.shown += kNothingToDelete;
  } else if (before.count(id) == 0) {
    c.shown += kIdPrompt + kNoSuchRecord;
  } else {
    c.shown += kIdPrompt;
    c.after.erase(id);
    c.changes = true;
  }
  c.shown += kMenuLine;
  return c;
}

unsigned Seed() {
  const char* seed = std::getenv("STORE_CRASH_SEED");  // to try other runs by hand
  return seed != nullptr ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 20261212u;
}

TEST(Crash, KilledAnywhereLosesNoAcknowledgedChange) {
  const unsigned seed = Seed();
  std::mt19937 random(seed);
  auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  // Mostly changes, now and then a refusal: six identifiers for five places,
  // an identifier already there, one that is not.
  auto command = [&](const Records& before) {
    std::string there, not_there;
    for (char id : std::string("abcdef")) (before.count(id) != 0 ? there : not_there) += id;
    bool add = pick(static_cast<int>(kMaxRecords) + 1) >= static_cast<int>(there.size());
    const std::string& usual = add ? not_there : there;
    char id = pick(6) == 0 || usual.empty() ? "abcdef"[pick(6)]
                                            : usual[pick(static_cast<int>(usual.size()))];
    if (add) return Add(before, id, std::string(1 + pick(3), "xyz"[pick(3)]));
    return Delete(before, id);
  };

  constexpr int kRounds = 160;
  TempDir dir;
  Records acknowledged;
  Records cut_off;  // the records if the change cut off went through
  bool cut = false;
  std::array<int, kMoments> moments{};
  int whole = 0, absent = 0;
  auto change_time = 20ms;  // how long a change takes to be acknowledged, measured below
  const auto start = std::chrono::steady_clock::now();

  for (int round = 0; round <= kRounds; ++round) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
    ASSERT_TRUE(SoundIndex(dir));
    RunningProgram store(PROGRAM_PATH, dir.path());
    ASSERT_TRUE(store.wait_for(kMenuLine)) << store.out() << store.err();
    std::size_t from = store.out().size();
    store.send("3");
    ASSERT_TRUE(store.wait_for(kMenuLine, from)) << store.out() << store.err();
    Records found;
    ASSERT_TRUE(Listed(store.out().substr(from), found));
    if (cut && found == cut_off) {
      ++whole;
    } else {
      if (cut) ++absent;
      ASSERT_EQ(Show(found), Show(acknowledged)) << (cut ? "nor " + Show(cut_off) : "");
    }
    acknowledged = found;
    cut = false;
    if (round == kRounds) {
      // The last round leaves as a person would: the store saved, nothing else left.
      store.send("0");
      ASSERT_TRUE(store.wait_exit());
      EXPECT_EQ(store.status(), 0);
      EXPECT_EQ(store.err(), "");
      EXPECT_TRUE(SoundIndex(dir));
      std::vector<std::string> files;
      for (const auto& f : std::filesystem::directory_iterator(dir.path())) {
        files.push_back(f.path().filename().string());
      }
      std::sort(files.begin(), files.end());
      EXPECT_EQ(files, (std::vector<std::string>{"adatc.dat", "adatc.ind"}));
      break;
    }

    // Whole changes, each acknowledged by the menu coming back.
    for (int i = pick(2); i > 0; --i) {
      Command c = command(acknowledged);
      from = store.out().size();
      auto sent = std::chrono::steady_clock::now();
      store.send(c.keys);
      ASSERT_TRUE(store.wait_for(kMenuLine, from)) << store.out() << store.err();
      ASSERT_EQ(store.out().substr(from), c.shown);
      if (c.changes) {
        auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - sent);
        change_time = (change_time * 3 + took) / 4;
      }
      acknowledged = c.after;
    }

    auto moment = static_cast<Moment>(pick(kMoments));
    ++moments[static_cast<int>(moment)];
    Command c = command(acknowledged);
    from = store.out().size();
    switch (moment) {
      case Moment::between_changes: break;
      case Moment::after_key:
        // The key alone: up to the first prompt, or a refusal and the menu again.
        store.send(c.keys.substr(0, 1));
        if (c.shown.compare(1, kIdPrompt.size(), kIdPrompt) == 0) c.shown = "\n" + kIdPrompt;
        ASSERT_TRUE(store.wait_for(c.shown, from)) << store.out();
        break;
      case Moment::after_identifier:
        // An addition, up to its second prompt; or what it writes instead.
        c = Add(acknowledged, c.keys[2], "q");
        store.send(c.keys.substr(0, 4));
        ASSERT_TRUE(store.wait_for(c.changes ? kInfoPrompt : kMenuLine, from)) << store.out();
        break;
      case Moment::after_last_answer: {
        // Killed within the time a change takes, so often while it is saved.
        store.send(c.keys);
        auto within =
            std::chrono::microseconds(1 + pick(static_cast<int>(change_time.count() * 1000 + 1)));
        std::this_thread::sleep_for(within);
        cut = c.changes;
        cut_off = c.after;
        break;
      }
    }
    store.signal(SIGKILL);
    ASSERT_TRUE(store.wait_exit());
    EXPECT_EQ(store.end_signal(), SIGKILL);
  }

  auto took = std::chrono::steady_clock::now() - start;
  std::printf(
      "seed %u: %d rounds in %lld ms; killed", seed, kRounds,
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  for (int m = 0; m < kMoments; ++m) std::printf(" %s %d times,", kMomentNames[m], moments[m]);
  std::printf(" a change cut off: found whole %d times, absent %d times\n", whole, absent);
  for (int m = 0; m < kMoments; ++m) EXPECT_GE(moments[m], kRounds / 8) << kMomentNames[m];
}

}  // namespace
