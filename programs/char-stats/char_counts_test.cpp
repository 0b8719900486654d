// Statisztika on short lines, accented bytes and full lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "char_counts.hpp"

namespace {

// At most 100 bytes are copied, so the zeroed last byte always stays a terminator; shorter text is
// padded with zero bytes.
Line MakeLine(const std::string& text) {
  Line line{};
  text.copy(line.data(), line.size() - 1);
  return line;
}

// The filled entries as "byte:count" items, in table order.
std::string Listed(const ParTabla& pairs, std::uint8_t pair_count) {
  std::string listed;
  for (std::uint8_t k = 0; k < pair_count; ++k) {
    listed += pairs[k].Jel;
    listed += ':' + std::to_string(pairs[k].Db) + ' ';
  }
  return listed;
}

TEST(Statisztika, ListsEachByteOnceInIncreasingUnsignedOrder) {
  struct Case {
    const char* what;
    std::string line;
    std::string listed;
  };
  // The expected order is unsigned byte order: 'A' (65) before 'a' (97), the blank (32) before
  // digits, and 0xE9 after 's' because it counts as 233, not as a negative char.
  const std::vector<Case> cases = {
      {"the worked example", "alma", "a:2 l:1 m:1 "},
      {"not in order of first occurrence", "mama", "a:2 m:2 "},
      {"upper case before lower case", "aA", "A:1 a:1 "},
      {"a blank before letters and digits", "b 1 a", " :2 1:1 a:1 b:1 "},
      {"three blanks", "   ", " :3 "},
      {"an accented byte after all 7-bit bytes", "k\xE9s", "k:1 s:1 \xE9:1 "},
      {"the extreme byte values", "\xFF\x80\x7F\x01", "\x01:1 \x7F:1 \x80:1 \xFF:1 "},
      {"100 identical bytes", std::string(100, 'x'), "x:100 "},
      {"100 identical accented bytes", std::string(100, '\xF5'), "\xF5:100 "},
      {"the empty line", "", ""},
  };
  for (const auto& c : cases) {
    ParTabla pairs{};
    // Starting at 77 shows that the empty line resets the count to 0 rather than leaving it as it
    // was.
    std::uint8_t pair_count = 77;
    Statisztika(MakeLine(c.line), pairs, pair_count);
    EXPECT_EQ(Listed(pairs, pair_count), c.listed) << c.what;
  }
}

TEST(Statisztika, FillsOneEntryPerDistinctByteAndLeavesTheRest) {
  // 100 distinct bytes, 255 down to 156: the most a line can hold.
  std::string text;
  // The bytes are typed in descending order, so entry 0 must come out as 156 and entry 99 as 255.
  for (int v = 255; v > 155; --v) text += static_cast<char>(v);

  ParTabla pairs;
  pairs.fill(Par{'#', 7});
  std::uint8_t pair_count = 0;
  Statisztika(MakeLine(text), pairs, pair_count);

  ASSERT_EQ(pair_count, 100);
  for (int k = 0; k < 100; ++k) {
    EXPECT_EQ(static_cast<unsigned char>(pairs[k].Jel), 156 + k) << k;
    EXPECT_EQ(pairs[k].Db, 1) << k;
  }
  // Entry 100, just past the last filled one, must still hold the filler.
  EXPECT_EQ(pairs[100].Jel, '#');
  EXPECT_EQ(pairs[100].Db, 7);
}

TEST(Statisztika, ReadsNoFurtherThanTheLineCapacity) {
  // A buffer with no zero byte at all: only its first 100 bytes are a line.
  Line line;
  // All 101 bytes are 'z' and none is zero, yet only 100 are counted, because the length scan
  // stops one short of the buffer size.
  line.fill('z');
  ParTabla pairs{};
  std::uint8_t pair_count = 0;
  Statisztika(line, pairs, pair_count);
  EXPECT_EQ(Listed(pairs, pair_count), "z:100 ");
}

}  // namespace
