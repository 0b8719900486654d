// The translation between Windows-1250 bytes and a UTF-8 terminal: the whole
// code page both ways, and what typed bytes that are no Windows-1250
// character become.
#include "console/cp1250_utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/tests/cp1250_reference.hpp"

namespace {

std::string ToUtf8(const std::string& bytes) {
  std::string utf8;
  for (char byte : bytes) {
    char form[console::kMaxUtf8Length] = {};
    std::size_t length = console::cp1250_to_utf8(static_cast<unsigned char>(byte), form);
    EXPECT_GE(length, 1u);
    EXPECT_LE(length, console::kMaxUtf8Length);
    utf8.append(form, length);
  }
  return utf8;
}

// The bytes the program gets for `typed`, fed in one piece, as a read gives
// them, and then the end of input.
std::string Typed(const std::string& typed) {
  console::Utf8Decoder decoder;
  std::string bytes;
  for (char c : typed) {
    const auto byte = static_cast<unsigned char>(c);
    bool taken = false;
    int made = console::utf8_to_cp1250(decoder, byte, taken);
    if (made != console::kCharacterUnderWay) bytes += static_cast<char>(made);
    if (!taken) {
      made = console::utf8_to_cp1250(decoder, byte, taken);
      EXPECT_TRUE(taken) << "a byte given again is always taken";
      if (made != console::kCharacterUnderWay) bytes += static_cast<char>(made);
    }
  }
  int cut = console::utf8_cut_short(decoder);
  if (cut != console::kCharacterUnderWay) bytes += static_cast<char>(cut);
  return bytes;
}

std::string EveryAssignedUpperByte() {
  std::string bytes;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    if (!cp1250_reference::is_unassigned(byte)) bytes += static_cast<char>(byte);
  }
  return bytes;
}

TEST(Cp1250Utf8, TheCodePageGoesOutAsTheReferenceHasIt) {
  const std::string reference(reinterpret_cast<const char*>(cp1250_reference::kUpperHalf));
  EXPECT_EQ(ToUtf8(EveryAssignedUpperByte()), reference);
  std::string ascii;
  for (int byte = 0; byte < 0x80; ++byte) ascii += static_cast<char>(byte);
  EXPECT_EQ(ToUtf8(ascii), ascii);
}

TEST(Cp1250Utf8, EveryCharacterTypedComesInAsItsByte) {
  std::string every;
  for (int byte = 0; byte <= 0xFF; ++byte) {
    if (!cp1250_reference::is_unassigned(byte)) every += static_cast<char>(byte);
  }
  EXPECT_EQ(Typed(ToUtf8(every)), every);
}

TEST(Cp1250Utf8, UnassignedBytesShowAsTheReplacementCharacter) {
  for (int byte : cp1250_reference::kUnassigned) {
    EXPECT_EQ(ToUtf8(std::string(1, static_cast<char>(byte))), "\xEF\xBF\xBD") << byte;
  }
}

// Each character Windows-1250 lacks, and each malformed piece, is one byte
// 0x81; what follows it comes through whole.
TEST(Cp1250Utf8, WhatIsNoWindows1250CharacterComesInAsOneLackedByte) {
  struct Case {
    const char* what;
    std::string typed;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"Hungarian letters and the euro sign", "é ő š €", "\xE9 \xF5 \x9A \x80"},
      {"control bytes", std::string("\x00\x1b\x7f\t", 4), std::string("\x00\x1b\x7f\t", 4)},
      {"no-break space", "\xC2\xA0", "\xA0"},
      {"o with stroke", "\xC3\xB8x", "\x81x"},
      {"an emoji, four bytes",
       "a\xF0\x9F\x98\x80"
       "b",
       "a\x81"
       "b"},
      {"U+0081, whose byte is unassigned", "\xC2\x81", "\x81"},
      {"the replacement character itself", "\xEF\xBF\xBD", "\x81"},
      {"a stray continuation byte", "\xA9z", "\x81z"},
      {"a lead byte cut short by ASCII",
       "\xC3"
       "A",
       "\x81"
       "A"},
      {"a lead byte cut short by a character", "\xC3\xC3\xA9", "\x81\xE9"},
      {"three bytes cut short by a character", "\xE2\x82\xC5\x91", "\x81\xF5"},
      {"the end inside a character", "x\xE2\x82", "x\x81"},
      {"an overlong slash", "\xC0\xAF", "\x81\x81"},
      {"an overlong three-byte e acute", "\xE0\x83\xA9", "\x81\x81\x81"},
      {"a surrogate", "\xED\xA0\x80", "\x81\x81\x81"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\x81\x81\x81\x81"},
      {"a lead byte UTF-8 never uses", "\xF5\x80", "\x81\x81"},
      {"the bytes 0xFE and 0xFF", "\xFE\xFF", "\x81\x81"},
  };
  for (const Case& c : cases) EXPECT_EQ(Typed(c.typed), c.bytes) << c.what;
}

// A character whose bytes come in two reads is one character, and the
// decoder waits for the rest of it rather than making anything.
TEST(Cp1250Utf8, ACharacterSplitBetweenReadsIsOneCharacter) {
  console::Utf8Decoder decoder;
  bool taken = false;
  EXPECT_EQ(console::utf8_to_cp1250(decoder, 0xE2, taken), console::kCharacterUnderWay);
  EXPECT_EQ(console::utf8_to_cp1250(decoder, 0x82, taken), console::kCharacterUnderWay);
  EXPECT_EQ(console::utf8_to_cp1250(decoder, 0xAC, taken), 0x80);
  EXPECT_TRUE(taken);
  EXPECT_EQ(console::utf8_cut_short(decoder), console::kCharacterUnderWay);
}

}  // namespace
