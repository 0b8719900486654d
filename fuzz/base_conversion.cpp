// Konvertal on every number from 0 to 2147483647 and every base from 2 to 16:
// its digits, read back, give the number; there is no leading zero; nothing
// past the zero byte is touched; and in bases 8, 10 and 16 printf agrees.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "programs/base-convert/base_conversion.hpp"

namespace {

constexpr char kMarker = '#';
constexpr char kTable[] = "0123456789ABCDEF";

// The value of one digit, or -1 for a byte that is no digit of the table.
int DigitValue(char c) {
  const char* at = std::strchr(kTable, c);
  return c != '\0' && at != nullptr ? static_cast<int>(at - kTable) : -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const std::uint32_t bits =
      static_cast<std::uint32_t>(data[0]) | static_cast<std::uint32_t>(data[1]) << 8 |
      static_cast<std::uint32_t>(data[2]) << 16 | static_cast<std::uint32_t>(data[3]) << 24;
  const int number = static_cast<int>(bits & 0x7FFFFFFFu);
  const int base = 2 + data[4] % 15;

  DigitBuffer digits;
  digits.fill(kMarker);
  Konvertal(number, base, digits);

  const void* end = std::memchr(digits.data(), '\0', digits.size());
  if (end == nullptr) __builtin_trap();
  const std::size_t length = static_cast<const char*>(end) - digits.data();
  if (length < 1 || length > 31) __builtin_trap();
  for (std::size_t i = length + 1; i < digits.size(); ++i) {
    if (digits[i] != kMarker) __builtin_trap();
  }
  if (digits[0] == '0' && length > 1) __builtin_trap();

  std::uint64_t read_back = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const int digit = DigitValue(digits[i]);
    if (digit < 0 || digit >= base) __builtin_trap();
    read_back = read_back * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  if (read_back != static_cast<std::uint64_t>(number)) __builtin_trap();

  char printed[16] = "";
  const auto value = static_cast<unsigned>(number);
  if (base == 8) std::snprintf(printed, sizeof printed, "%o", value);
  if (base == 10) std::snprintf(printed, sizeof printed, "%u", value);
  if (base == 16) std::snprintf(printed, sizeof printed, "%X", value);
  if (printed[0] != '\0' && std::strcmp(printed, digits.data()) != 0) __builtin_trap();
  return 0;
}
