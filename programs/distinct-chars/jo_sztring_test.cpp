// JoSztring on the lines it accepts and refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jo_sztring.hpp"

namespace {

// The cases cover both ends of the 7-bit range, bytes 128 and 255, and a refused byte as the only,
// first or last one; "\xFF" "ab" is split so that the hex escape does not swallow the letters a
// and b.
TEST(JoSztring, RefusesAnyByteOf128OrMore) {
  struct Case {
    const char* what;
    std::string line;
    int accepted;
  };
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

}  // namespace
