/*
 * Counts the different bytes of a zero-terminated line with one flag per byte value, zeroed on
 * every call; the empty line gives 0.
 */
#include "distinct_chars_db.hpp"

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t kByteValues = 256;

}  // namespace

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
