// Key decoding apart from any device: what a Windows console's _getch gives,
// and the bytes of a script or of a keyboard.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/key_decoder.hpp"

namespace {

using console::kNoByte;
using console::kNoKey;

// The codes a program's calls of _getch get from one key of the runtime's.
std::vector<int> conio_codes(int first, int second) {
  std::vector<int> codes{console::decode_conio(first, second)};
  for (int code; console::take_pending(code);) codes.push_back(code);
  return codes;
}

TEST(KeyDecoderConio, RuntimeKeysGiveTheProgramsCodes) {
  struct Case {
    const char* what;
    int first;
    int second;
    std::vector<int> codes;
  };
  const std::vector<Case> cases = {
      {"Home, grey key", 224, 71, {0, 71}},
      {"Up, grey key", 224, 72, {0, 72}},
      {"Page Up, grey key", 224, 73, {0, 73}},
      {"End, grey key", 224, 79, {0, 79}},
      {"Down, grey key", 224, 80, {0, 80}},
      {"Page Down, grey key", 224, 81, {0, 81}},
      {"Up, numeric keypad", 0, 72, {0, 72}},
      {"Page Down, numeric keypad", 0, 81, {0, 81}},
      {"Ctrl-Home", 224, 119, {0, 71}},
      {"Ctrl-Up", 224, 141, {0, 72}},
      {"Ctrl-Page Up", 224, 132, {0, 73}},
      {"Ctrl-End", 224, 117, {0, 79}},
      {"Ctrl-Down", 224, 145, {0, 80}},
      {"Ctrl-Page Down", 224, 118, {0, 81}},
      {"Alt-Home", 0, 151, {0, 71}},
      {"Alt-Up", 0, 152, {0, 72}},
      {"Alt-Page Up", 0, 153, {0, 73}},
      {"Alt-End", 0, 159, {0, 79}},
      {"Alt-Down", 0, 160, {0, 80}},
      {"Alt-Page Down", 0, 161, {0, 81}},
      {"Left", 224, 75, {0, 255}},
      {"Delete", 224, 83, {0, 255}},
      {"F1", 0, 59, {0, 255}},
      {"F12", 224, 134, {0, 255}},
      {"Alt-A", 0, 30, {0, 255}},
      {"Esc, at once", 27, kNoByte, {27}},
      {"a digit", '1', kNoByte, {49}},
      {"224 alone: a character (Windows-1250 r with acute)", 224, kNoByte, {224}},
      {"Windows-1250 e with acute", 233, kNoByte, {233}},
      {"NUL alone (Ctrl-@)", 0, kNoByte, {0}},
      {"the runtime's end of input", EOF, kNoByte, {kNoKey}},
  };
  for (const auto& c : cases) EXPECT_EQ(conio_codes(c.first, c.second), c.codes) << c.what;
}

// A key's second code waits for the next call, even when more keys come first.
TEST(KeyDecoderConio, SecondCodesComeOutInOrder) {
  EXPECT_EQ(console::decode_conio(224, 72), 0);
  int code = -2;
  ASSERT_TRUE(console::take_pending(code));
  EXPECT_EQ(code, 72);
  EXPECT_EQ(console::decode_conio(0, 81), 0);
  console::drop_pending();
  EXPECT_FALSE(console::take_pending(code));
}

// ---- bytes, from a script or from a keyboard ----

std::string g_bytes;
std::size_t g_at = 0;

int next_byte(int) {
  return g_at < g_bytes.size() ? static_cast<unsigned char>(g_bytes[g_at++]) : kNoByte;
}
void put_back_byte(int) { --g_at; }

// Every code the calls of _getch get from `bytes`, up to kNoKey: a script
// gives a byte back to its stream, a keyboard queues it after the codes.
std::vector<int> byte_codes(const std::string& bytes, bool script) {
  g_bytes = bytes;
  g_at = 0;
  const console::ByteSource source{next_byte, script ? put_back_byte : console::queue_code, script};
  std::vector<int> codes;
  for (;;) {
    int code;
    if (!console::take_pending(code)) code = console::decode_bytes(source);
    codes.push_back(code);
    if (code == kNoKey) return codes;
  }
}

TEST(KeyDecoderBytes, ScriptAndKeyboardDifferInLineBreaksAndNulPairsOnly) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> script;
    std::vector<int> keyboard;
  };
  const std::vector<Case> cases = {
      {"line breaks", "\r\n1\n", {49, kNoKey}, {13, 10, 49, 10, kNoKey}},
      {"a NUL and a line break", std::string("\0\n", 2), {0, 10, kNoKey}, {0, 10, kNoKey}},
      {"a NUL and Up", std::string("\0\x1b[A", 4), {0, 27, 91, 65, kNoKey}, {0, 0, 72, kNoKey}},
      {"Up, then a digit", "\x1b[A1", {0, 72, 49, kNoKey}, {0, 72, 49, kNoKey}},
      {"Page Down with Ctrl", "\x1b[6;5~", {0, 81, kNoKey}, {0, 81, kNoKey}},
      {"Esc before a letter", "\x1bx", {27, 120, kNoKey}, {27, 120, kNoKey}},
      {"a sequence broken off by a control byte",
       "\x1b[2\x01",
       {0, 255, 1, kNoKey},
       {0, 255, 1, kNoKey}},
      // ESC [ [ takes one byte more; one that cannot end it is a key of its own.
      {"ESC [ [ and then a digit", "\x1b[[1", {0, 255, 49, kNoKey}, {0, 255, 49, kNoKey}},
      {"ESC [ [ and then a control byte", "\x1b[[\x01", {0, 255, 1, kNoKey}, {0, 255, 1, kNoKey}},
      {"ESC [ [ and then a line break",
       "\x1b[[\n2",
       {0, 255, 50, kNoKey},
       {0, 255, 10, 50, kNoKey}},
      {"ESC [ [ cut off by end of input", "\x1b[[", {0, 255, kNoKey}, {0, 255, kNoKey}},
      {"a lone Esc", "\x1b", {27, kNoKey}, {27, kNoKey}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(byte_codes(c.bytes, true), c.script) << c.what << ", script";
    EXPECT_EQ(byte_codes(c.bytes, false), c.keyboard) << c.what << ", keyboard";
  }
}

}  // namespace
