#include "distinct_chars.hpp"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t kByteValues = 256;

}  // namespace

int JoSztring(const char* line) {
  int refused = 0;
  // Stops at the first byte with its top bit set.
  for (const char* p = line; *p != '\0' && refused == 0; ++p) {
    if ((static_cast<unsigned char>(*p) & 0x80) != 0) ++refused;
  }
  return refused == 0 ? 1 : 0;
}

int DistinctCharsDb(const char* line) {
  int count = 0;
  std::array<int, kByteValues> seen{};
  for (const char* p = line; *p != '\0'; ++p) {
    int& flag = seen[static_cast<unsigned char>(*p)];
    if (flag == 0) {
      flag = 1;
      ++count;
    }
  }
  return count;
}
