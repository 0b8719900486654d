#pragma once

// Windows-1250 bytes to UTF-8 and back, for a program that speaks
// Windows-1250 at a terminal that speaks UTF-8: what the program writes goes
// out as UTF-8, and each character typed comes in as its one Windows-1250
// byte. The same table as the program's texts (cp1250.hpp); how a system puts
// the translation between a program and its terminal is that system's own.

#include <cstddef>

namespace console {

// The byte a typed character that Windows-1250 lacks arrives as, and a piece
// of malformed UTF-8 likewise: 0x81, one of the five bytes the code page
// leaves unassigned, so that it is never taken for a character the user
// could have meant. Written back to the terminal it shows as U+FFFD, the
// replacement character, as every unassigned byte does.
inline constexpr unsigned char kLackedCharacter = 0x81;

// The longest UTF-8 form of a Windows-1250 byte.
inline constexpr std::size_t kMaxUtf8Length = 3;

// Writes the UTF-8 form of `byte` to `out`, which has room for
// kMaxUtf8Length bytes, and returns its length.
std::size_t cp1250_to_utf8(unsigned char byte, char* out);

// UTF-8 taken apart byte by byte as it arrives, so that a character may come
// in pieces: the bytes the next one must lie between, and how many are missing.
struct Utf8Decoder {
  char32_t character = 0;
  int missing = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

inline constexpr int kCharacterUnderWay = -1;

// Takes the next byte. Returns the Windows-1250 byte of the character it
// completes, or kCharacterUnderWay while more bytes of one are to come. A
// byte that cannot go on with the character under way ends that one as a
// kLackedCharacter, and is not taken (`taken` is false): give it again. Every
// malformed piece (a stray continuation byte, an overlong form, a surrogate,
// a value past U+10FFFF) is one kLackedCharacter, as Unicode advises.
int utf8_to_cp1250(Utf8Decoder& decoder, unsigned char byte, bool& taken);

// The input ended, or paused longer than the bytes of one character ever do:
// the character under way, cut short, arrives as kLackedCharacter; without
// one, kCharacterUnderWay.
int utf8_cut_short(Utf8Decoder& decoder);

}  // namespace console
