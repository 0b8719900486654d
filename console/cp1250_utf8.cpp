/*
 * Translates between Windows-1250 bytes and UTF-8 with the table of cp1250.hpp. Output goes
 * through cp1250_to_utf8 one byte at a time. Input goes through utf8_to_cp1250 byte by byte, with
 * the partial character held in the caller's Utf8Decoder between calls; utf8_cut_short ends one
 * left incomplete. Malformed or unmappable input becomes kLackedCharacter.
 */
#include "console/cp1250_utf8.hpp"

#include "console/cp1250.hpp"

namespace console {
namespace {

namespace table = cp1250_detail;

constexpr char32_t kReplacementCharacter = 0xFFFD;

char byte_of(unsigned value) { return static_cast<char>(value & 0xFF); }

// Where a character starts: how many bytes follow its first, and the range
// the second must lie in so that the form is neither overlong, nor a
// surrogate, nor past U+10FFFF.
bool start(Utf8Decoder& decoder, unsigned char lead) {
  decoder.low = 0x80;
  decoder.high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    decoder.missing = 1;
    decoder.character = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    decoder.missing = 2;
    decoder.character = lead & 0x0F;
    // A lead of 0xE0 needs a second byte from 0xA0, or the form is overlong (below U+0800); 0xED
    // stops at 0x9F, short of the surrogates U+D800 to U+DFFF.
    if (lead == 0xE0) decoder.low = 0xA0;
    if (lead == 0xED) decoder.high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    decoder.missing = 3;
    decoder.character = lead & 0x07;
    // 0xF0 from 0x90 keeps the character at least U+10000; 0xF4 up to 0x8F keeps it at most
    // U+10FFFF.
    if (lead == 0xF0) decoder.low = 0x90;
    if (lead == 0xF4) decoder.high = 0x8F;
  } else {
    return false;
  }
  return true;
}

int byte_for(char32_t character) {
  const int byte = table::windows_1250_byte(character);
  return byte == table::kLacking ? kLackedCharacter : byte;
}

}  // namespace

std::size_t cp1250_to_utf8(unsigned char byte, char* out) {
  if (byte < 0x80) {
    out[0] = static_cast<char>(byte);
    return 1;
  }
  char32_t c = table::kUpperHalf[byte - 0x80];
  if (c == table::kUnassigned) c = kReplacementCharacter;
  // Example: 0x8A is U+0160, below 0x800, so it becomes C5 A0. No table entry passes 0xFFFF, so
  // three bytes always suffice.
  if (c < 0x800) {
    out[0] = byte_of(0xC0 | (c >> 6));
    out[1] = byte_of(0x80 | (c & 0x3F));
    return 2;
  }
  out[0] = byte_of(0xE0 | (c >> 12));
  out[1] = byte_of(0x80 | ((c >> 6) & 0x3F));
  out[2] = byte_of(0x80 | (c & 0x3F));
  return 3;
}

int utf8_to_cp1250(Utf8Decoder& decoder, unsigned char byte, bool& taken) {
  taken = true;
  if (decoder.missing == 0) {
    if (byte < 0x80) return byte;
    return start(decoder, byte) ? kCharacterUnderWay : kLackedCharacter;
  }
  if (byte < decoder.low || byte > decoder.high) {
    decoder = Utf8Decoder{};
    taken = false;
    return kLackedCharacter;
  }
  decoder.character = (decoder.character << 6) | (byte & 0x3F);
  // Only the second byte has a narrowed range; later continuation bytes may be any of 0x80 to
  // 0xBF.
  decoder.low = 0x80;
  decoder.high = 0xBF;
  if (--decoder.missing > 0) return kCharacterUnderWay;
  return byte_for(decoder.character);
}

int utf8_cut_short(Utf8Decoder& decoder) {
  if (decoder.missing == 0) return kCharacterUnderWay;
  decoder = Utf8Decoder{};
  return kLackedCharacter;
}

}  // namespace console
