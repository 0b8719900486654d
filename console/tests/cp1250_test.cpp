// Windows-1250 texts made while compiling: the whole code page, the bytes of
// real messages, and the texts the compiler must refuse.
#include "console/cp1250.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>

#include "console/answer_input.hpp"
#include "console/tests/cp1250_reference.hpp"

namespace {

namespace detail = console::cp1250_detail;

// True when the text converts. A text that does not is no constant
// expression, which a requires-expression reports as false instead of failing
// the build, so the refusals can be tested here.
template <detail::Utf8Literal text>
concept Converts = requires {
  typename std::integral_constant<std::size_t, detail::convert(text, nullptr)>;
};

// Comparing std::string contents instead of pointers; the copy stops at the first zero byte.
std::string Bytes(const char* text) { return text; }

// The reference's whole upper half converted in one piece. Since the reference leaves out the five
// unassigned bytes, the result is the other 123 bytes in order.
constexpr const char* kEveryUpperCharacter = console::cp1250<cp1250_reference::kUpperHalf>;

bool IsUnassigned(int byte) { return cp1250_reference::is_unassigned(byte); }

TEST(Cp1250, EveryCharacterOfTheCodePageBecomesItsByte) {
  std::string expected;
  // The five unassigned bytes are skipped here too, so this matches the reference's order byte for
  // byte.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    if (!IsUnassigned(byte)) expected += static_cast<char>(byte);
  }
  EXPECT_EQ(Bytes(kEveryUpperCharacter), expected);
}

// The UTF-8 form of one character, as a template argument of its own.
template <char32_t c>
consteval auto Utf8Of() {
  // Only two- and three-byte forms are built, so c must be at least 0x80 and below 0x10000; every
  // character of the upper half is.
  if constexpr (c < 0x800) {
    const char8_t form[] = {static_cast<char8_t>(0xC0 | (c >> 6)),
                            static_cast<char8_t>(0x80 | (c & 0x3F)), 0};
    return detail::Utf8Literal(form);
  } else {
    const char8_t form[] = {static_cast<char8_t>(0xE0 | (c >> 12)),
                            static_cast<char8_t>(0x80 | ((c >> 6) & 0x3F)),
                            static_cast<char8_t>(0x80 | (c & 0x3F)), 0};
    return detail::Utf8Literal(form);
  }
}

// The conversion of the character that the header's table gives byte 0x80 + i,
// or null for an unassigned byte.
template <std::size_t i>
constexpr const char* ConvertTableEntry() {
  constexpr char32_t c = detail::kUpperHalf[i];
  // if constexpr keeps the unassigned marker from ever reaching Utf8Of or cp1250, so no conversion
  // is instantiated for it.
  if constexpr (c == detail::kUnassigned) {
    return nullptr;
  } else {
    return console::cp1250<Utf8Of<c>()>;
  }
}

// The pack expansion makes one ConvertTableEntry per index, so the whole table is converted at
// compile time.
template <std::size_t... i>
constexpr std::array<const char*, sizeof...(i)> ConvertTable(std::index_sequence<i...>) {
  return {ConvertTableEntry<i>()...};
}

// Checks the header's table against the reference's list of unassigned bytes, and checks that each
// assigned character converts back to the byte at its own position.
TEST(Cp1250, EveryTableEntryComesBackAsItsByte) {
  constexpr auto converted = ConvertTable(std::make_index_sequence<detail::kUpperHalf.size()>());
  for (std::size_t i = 0; i < converted.size(); ++i) {
    const int byte = static_cast<int>(0x80 + i);
    SCOPED_TRACE(byte);
    if (IsUnassigned(byte)) {
      EXPECT_EQ(converted[i], nullptr);
    } else {
      // ASSERT ends the test before Bytes would read a null pointer.
      ASSERT_NE(converted[i], nullptr);
      EXPECT_EQ(Bytes(converted[i]), std::string(1, static_cast<char>(byte)));
    }
  }
}

TEST(Cp1250, MessagesComeOutAsTheProgramsWriteThem) {
  struct Case {
    const char* converted;
    std::string expected;
  };
  // "t\xF6" and "bb" are separate literals because a hex escape would otherwise take the following
  // b's as more digits.
  const std::array<Case, 8> cases = {{
      {console::cp1250<u8"A különböző jelek és darabszámuk:\n">,
       "A k\xFCl\xF6nb\xF6z\xF5 jelek \xE9s darabsz\xE1muk:\n"},
      {console::cp1250<u8"A különböző karakterek száma:%d\n">,
       "A k\xFCl\xF6nb\xF6z\xF5 karakterek sz\xE1ma:%d\n"},
      {console::cp1250<u8"Nem megfelelő sztring!\n">, "Nem megfelel\xF5 sztring!\n"},
      {console::cp1250<u8"Nem vehetö fel több elem!">,
       "Nem vehet\xF6 fel t\xF6"
       "bb elem!"},
      {console::cp1250<u8"Azonosító (max %d karakter):">, "Azonos\xEDt\xF3 (max %d karakter):"},
      {console::cp1250<u8"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP">,
       "\xC1RV\xCDZT\xDBR\xD5 T\xDCK\xD6RF\xDAR\xD3G\xC9P"},
      {console::kCp1250Messages.bad_number, "Hib\xE1s adat!\n"},
      {console::kCp1250Messages.too_long, "T\xFAl hossz\xFA adat!\n"},
  }};
  for (const Case& c : cases) EXPECT_EQ(Bytes(c.converted), c.expected);
}

TEST(Cp1250, PrintfFormatsAreKeptAsTheyAre) {
  char out[64];
  // The conversion leaves %d untouched, so its result works as a printf format.
  std::snprintf(out, sizeof out, console::cp1250<u8"Azonosító (max %d karakter):">, 1);
  EXPECT_EQ(std::string(out), "Azonos\xEDt\xF3 (max 1 karakter):");
}

TEST(Cp1250, EmbeddedZeroBytesAndTheEndAreKept) {
  // Two characters around an embedded zero, then the terminating zero, give four bytes. The empty
  // text is only its terminator, size 1.
  const auto& bytes = detail::kBytes<u8"é\0ő">;
  EXPECT_EQ(std::string(bytes.data(), bytes.size()), std::string("\xE9\0\xF5\0", 4));
  EXPECT_EQ(detail::kBytes<u8"">.size(), 1u);
}

TEST(Cp1250, TextsWithoutAWindows1250FormAreRefused) {
  struct Case {
    const char* what;
    bool converts;
    bool expected;
  };
  // Accepted and refused cases sit side by side: ASCII, Hungarian letters and the euro sign
  // convert, while characters outside the code page and every malformed UTF-8 form are refused.
  const std::array<Case, 20> cases = {{
      {"ASCII with printf directives", Converts<u8"%c%4d db\n">, true},
      {"Hungarian letters", Converts<u8"árvíztűrő tükörfúrógép">, true},
      {"the euro sign", Converts<u8"€">, true},
      {"the empty text", Converts<u8"">, true},
      {"n with tilde", Converts<u8"ñ">, false},
      {"f with hook, 0x83 in Windows-1252 only", Converts<u8"ƒ">, false},
      {"the C1 control U+0080, not the euro sign", Converts<u8"\u0080">, false},
      {"U+0081, whose byte is unassigned", Converts<u8"\u0081">, false},
      {"a CJK letter", Converts<u8"漢">, false},
      {"an emoji", Converts<u8"ok 😀">, false},
      {"a lone lead byte at the end", Converts<u8"a\xC3">, false},
      {"a lead byte before ASCII (é if read as one)", Converts<u8"\xC3i">, false},
      {"a stray continuation byte", Converts<u8"\xA9">, false},
      {"a three-byte form cut short", Converts<u8"\xE2\x82">, false},
      {"an overlong two-byte a", Converts<u8"\xC1\xA1">, false},
      {"an overlong three-byte e acute", Converts<u8"\xE0\x83\xA9">, false},
      {"a surrogate", Converts<u8"\xED\xA0\x80">, false},
      {"past U+10FFFF", Converts<u8"\xF4\x90\x80\x80">, false},
      {"a five-byte lead", Converts<u8"\xF8\x88\x80\x80\x80">, false},
      {"the byte 0xFF", Converts<u8"\xFF">, false},
  }};
  for (const Case& c : cases) EXPECT_EQ(c.converts, c.expected) << c.what;
}

}  // namespace
