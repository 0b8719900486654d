#include "char_counts.hpp"

#include <limits>

#include "console/steps.hpp"

namespace {

constexpr std::size_t kByteValues = 256;

// The counters are 8 bits wide; they never wrap, because the line is read no
// further than its capacity, whatever the buffer holds.
static_assert(kLineCapacity - 1 <= std::numeric_limits<std::uint8_t>::max());

}  // namespace

void Statisztika(const Line& line, ParTabla& pairs, std::uint8_t& pair_count) {
  std::array<std::uint8_t, kByteValues> counters{};

  std::size_t length = 0;
  while (length < line.size() - 1 && line[length] != '\0') ++length;
  for (std::size_t i = 0; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    ++counters[byte];
    REPORT_STEP(tally, byte, counters[byte], static_cast<int>(i));
  }

  pair_count = 0;
  for (std::size_t v = 0; v < kByteValues; ++v) {
    if (counters[v] != 0) {
      pairs[pair_count] = Par{static_cast<char>(v), counters[v]};
      REPORT_STEP(pair, pair_count, static_cast<int>(v), counters[v]);
      ++pair_count;
    }
  }
}
