#pragma once

// Message texts in Windows-1250, written readable (UTF-8) in the source and
// turned into Windows-1250 bytes while compiling:
//
//   std::printf(console::cp1250<u8"Azonosító (max %d karakter):">, kMaxIdChars);
//   std::fputs(console::cp1250<u8"Nincs mit törölni!">, stdout);
//
// cp1250<u8"..."> is a zero-terminated const char* of static storage. The
// literal is u8, so what the compiler takes in is UTF-8 whatever its execution
// character set. A character Windows-1250 lacks, or malformed UTF-8, stops the
// compilation: no text ever shows a '?' for a letter.
//
// The compiler does not check the format of such a text against printf's
// arguments, and Clang warns of one passed with no arguments at all: write
// those with fputs, or as the argument of a "%s".

#include <array>
#include <cstddef>

namespace console {

namespace cp1250_detail {

// The Unicode character of each byte 0x80 to 0xFF; bytes below are ASCII.
// The five bytes that the code page leaves unassigned hold kUnassigned, which
// no character of the upper half can be.
inline constexpr char32_t kUnassigned = 0;
inline constexpr std::array<char32_t, 128> kUpperHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

// Not constexpr, so a text that reaches one of them is no constant and the
// compiler rejects it, naming the function in its diagnostic.
inline void text_has_a_character_windows_1250_lacks() {}
inline void text_is_not_valid_utf8() {}

// A UTF-8 string literal as a template argument, its terminating zero included.
template <std::size_t N>
struct Utf8Literal {
  char8_t bytes[N]{};

  consteval Utf8Literal(const char8_t (&literal)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = literal[i];
  }
};

// The character whose UTF-8 form starts at bytes[at]; `at` moves past it.
// Overlong forms, surrogates, values past U+10FFFF, and stray or missing
// continuation bytes are malformed.
template <std::size_t N>
constexpr char32_t next_character(const char8_t (&bytes)[N], std::size_t& at) {
  const char8_t lead = bytes[at++];
  if (lead < 0x80) return lead;

  std::size_t more = 0;
  char32_t c = 0;
  char32_t least = 0;  // the smallest character that needs this many bytes
  if ((lead & 0xE0) == 0xC0) {
    more = 1;
    c = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2;
    c = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3;
    c = lead & 0x07;
    least = 0x10000;
  } else {
    text_is_not_valid_utf8();
  }
  for (; more > 0; --more) {
    if (at >= N || (bytes[at] & 0xC0) != 0x80) text_is_not_valid_utf8();
    c = (c << 6) | (bytes[at++] & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) text_is_not_valid_utf8();
  return c;
}

// The byte of character `c`, or kLacking for one the code page lacks. The
// texts made here and the translation for a UTF-8 terminal both look it up.
inline constexpr int kLacking = -1;
constexpr int windows_1250_byte(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == c) return static_cast<int>(0x80 + i);
  }
  return kLacking;
}

constexpr char to_windows_1250(char32_t c) {
  const int byte = windows_1250_byte(c);
  if (byte == kLacking) {
    text_has_a_character_windows_1250_lacks();
    return '\0';
  }
  return static_cast<char>(byte);
}

// Converts the whole literal, its zero included, into `out` unless it is null;
// returns the number of bytes. Counting and converting are one walk, so a text
// that fits its count fits its conversion.
template <std::size_t N>
constexpr std::size_t convert(const Utf8Literal<N>& text, char* out) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < N; ++count) {
    const char byte = to_windows_1250(next_character(text.bytes, at));
    if (out != nullptr) out[count] = byte;
  }
  return count;
}

template <Utf8Literal text>
consteval auto encode() {
  std::array<char, convert(text, nullptr)> bytes{};
  convert(text, bytes.data());
  return bytes;
}

template <Utf8Literal text>
inline constexpr auto kBytes = encode<text>();

}  // namespace cp1250_detail

template <cp1250_detail::Utf8Literal text>
inline constexpr const char* cp1250 = cp1250_detail::kBytes<text>.data();

}  // namespace console
