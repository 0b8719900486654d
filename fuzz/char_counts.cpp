// Statisztika on any bytes in the line buffer, with or without a zero byte:
// the entries are in strictly increasing unsigned order, each count is the
// true count of its byte, the counts sum to the length of the line (at most
// 100 bytes), and the entries past the filled ones are left as they were.
#include <cstddef>
#include <cstdint>

#include "programs/char-stats/char_counts.hpp"

namespace {

constexpr Par kMarker{'#', 7};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The whole buffer may be filled, zero byte or not: only its first 100
  // bytes, up to a zero byte, are the line.
  Line line{};
  for (std::size_t i = 0; i < size && i < line.size(); ++i) line[i] = static_cast<char>(data[i]);
  std::size_t length = 0;
  while (length < line.size() - 1 && line[length] != '\0') ++length;

  ParTabla pairs;
  pairs.fill(kMarker);
  std::uint8_t pair_count = 200;
  Statisztika(line, pairs, pair_count);

  if (pair_count > length) __builtin_trap();
  std::size_t sum = 0;
  int previous = 0;  // the zero byte is never listed
  for (std::size_t k = 0; k < pair_count; ++k) {
    const int jel = static_cast<unsigned char>(pairs[k].Jel);
    if (jel <= previous) __builtin_trap();
    previous = jel;
    std::size_t occurrences = 0;
    for (std::size_t i = 0; i < length; ++i) {
      if (static_cast<unsigned char>(line[i]) == jel) ++occurrences;
    }
    if (pairs[k].Db == 0 || pairs[k].Db != occurrences) __builtin_trap();
    sum += pairs[k].Db;
  }
  // With every count right, the sum misses no byte of the line.
  if (sum != length) __builtin_trap();
  for (std::size_t k = pair_count; k < pairs.size(); ++k) {
    if (pairs[k].Jel != kMarker.Jel || pairs[k].Db != kMarker.Db) __builtin_trap();
  }
  return 0;
}
