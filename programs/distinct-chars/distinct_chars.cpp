/*
 * Checks that a line holds only bytes below 128, then counts its different bytes, reporting a step
 * for each byte checked and each byte seen for the first time; main calls JoSztring first and
 * calls DistinctCharsDb only on a line it accepted.
 */
#include "distinct_chars.hpp"

#include <array>
#include <cstddef>

#include "console/steps.hpp"

namespace {

constexpr std::size_t kByteValues = 256;

}  // namespace

int JoSztring(const char* line) {
  int refused = 0;
  // Stops at the first byte with its top bit set.
  for (const char* p = line; *p != '\0' && refused == 0; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if ((byte & 0x80) != 0) ++refused;
    REPORT_STEP(check, static_cast<int>(p - line), refused == 0 ? 1 : 0, byte);
  }
  return refused == 0 ? 1 : 0;
}

int DistinctCharsDb(const char* line) {
  int count = 0;
  // One flag per byte value, zeroed on every call, so no count carries over.
  std::array<int, kByteValues> seen{};
  for (const char* p = line; *p != '\0'; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    int& flag = seen[byte];
    if (flag == 0) {
      flag = 1;
      ++count;
      REPORT_STEP(tally, byte, flag, static_cast<int>(p - line));
    }
  }
  return count;
}
