// DistinctCharsDb on the lines it counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "distinct_chars_db.hpp"

namespace {

TEST(DistinctCharsDb, CountsEachByteOnce) {
  std::string all7bit;
  // Bytes 1 to 127; byte 0 is left out because it would end the C string, so 127 bytes are
  // expected.
  for (int v = 1; v < 128; ++v) all7bit += static_cast<char>(v);

  struct Case {
    const char* what;
    std::string line;
    int count;
  };
  // For example, "alma" has a, l and m, each counted once, so 3.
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

// The same line twice must give 3 both times, so the flags of one call do not leak into the next.
TEST(DistinctCharsDb, StartsAfreshOnEveryCall) {
  EXPECT_EQ(DistinctCharsDb("abc"), 3);
  EXPECT_EQ(DistinctCharsDb("abc"), 3);
}

}  // namespace
