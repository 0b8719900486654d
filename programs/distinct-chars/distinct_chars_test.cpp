// JoSztring on the lines it accepts and refuses, DistinctCharsDb on the lines it counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "distinct_chars.hpp"

namespace {

TEST(JoSztring, RefusesAnyByteOf128OrMore) {
  struct Case {
    const char* what;
    std::string line;
    int accepted;
  };
  // "\xFF" "ab" is split because a hex escape takes every hex digit after it, so "\xFFab" would be
  // a single escape and not the three bytes meant.
  const std::vector<Case> cases = {
      {"the empty line", "", 1},
      {"letters", "alma", 1},
      {"the lowest and highest 7-bit bytes", "\x01\x7F", 1},
      {"e acute of Windows-1250 alone", "\xE9", 0},
      {"e acute as the last byte", "kal\xE9", 0},
      {"e acute as the first byte", "\xE9kal", 0},
      {"an accented letter in UTF-8", "k\xC3\xA9s", 0},
      {"byte 128", "ab\x80", 0},
      {"byte 255",
       "\xFF"
       "ab",
       0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JoSztring(c.line.c_str()), c.accepted) << c.what;
  }
}

// Bytes 1 to 127, byte 0 being the end of the C string; each one differs, so 127.
TEST(DistinctCharsDb, CountsEachByteOnce) {
  std::string all7bit;
  for (int v = 1; v < 128; ++v) all7bit += static_cast<char>(v);

  struct Case {
    const char* what;
    std::string line;
    int count;
  };
  // For example, "1+1=2" has 1, +, = and 2, so 4.
  const std::vector<Case> cases = {
      {"the worked example", "alma", 3},
      {"one letter repeated", "aaaa", 1},
      {"a blank counts", "a a", 2},
      {"upper and lower case differ", "Aa", 2},
      {"digits and punctuation count", "1+1=2", 4},
      {"100 identical bytes", std::string(100, 'q'), 1},
      {"the empty line", "", 0},
      {"every 7-bit byte", all7bit, 127},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DistinctCharsDb(c.line.c_str()), c.count) << c.what;
  }
}

// Repeated calls on one line must agree, so no state survives a call.
TEST(DistinctCharsDb, StartsAfreshOnEveryCall) {
  EXPECT_EQ(DistinctCharsDb("abc"), 3);
  EXPECT_EQ(DistinctCharsDb("abc"), 3);
}

}  // namespace
