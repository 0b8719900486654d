#include "console/key_decoder.hpp"

#include <array>
#include <cstdio>

namespace console {
namespace {

constexpr int kEscWaitMs = 100;  // a lone Esc: nothing follows within this
constexpr int kSeqWaitMs = 50;   // the rest of a sequence arrives at once

// ---- codes decoded but not yet delivered ----

// The second code of a pair, and on a keyboard a byte read while looking for
// a sequence.
std::array<int, 4> g_pending{};
int g_pending_count = 0;

// ---- escape sequences ----

int navigation_code(int final_byte, int first_param) {
  switch (final_byte) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'H': return kHome;
    case 'F': return kEnd;
    case '~':
      switch (first_param) {
        case 1:
        case 7: return kHome;
        case 4:
        case 8: return kEnd;
        case 5: return kPageUp;
        case 6: return kPageDown;
        default: return kOtherKey;
      }
    default: return kOtherKey;
  }
}

// After ESC and its introducer '[' or 'O': parameter bytes, intermediate
// bytes, one final byte. Returns the second code of the pair; a byte that
// broke the sequence off is left in `stray`.
int read_sequence(const ByteSource& source, int introducer, int& stray) {
  int first_param = 0;
  bool in_first_param = true;
  int c = source.read(kSeqWaitMs);
  if (introducer == '[' && c == '[') {
    // The Linux console's F1 to F5 send ESC [ [ and a letter: one byte more.
    c = source.read(kSeqWaitMs);
    if (c < 0x40 || c > 0x7E) stray = c;
    return kOtherKey;
  }
  while (c >= 0x30 && c <= 0x3F) {
    if (in_first_param && c >= '0' && c <= '9') {
      if (first_param < 1000) first_param = first_param * 10 + (c - '0');
    } else {
      in_first_param = false;
    }
    c = source.read(kSeqWaitMs);
  }
  while (c >= 0x20 && c <= 0x2F) c = source.read(kSeqWaitMs);
  if (c >= 0x40 && c <= 0x7E) return navigation_code(c, first_param);
  stray = c;  // not part of a sequence: a key of its own
  return kOtherKey;
}

// ---- standard input as a script ----

int stdin_byte(int) {
  int c = std::getchar();
  return c == EOF ? kNoByte : c;
}

void stdin_unread(int byte) { std::ungetc(byte, stdin); }

// ---- the runtime's two-code keys ----

// The second codes of the navigation keys: plain (Shift gives the same),
// with Ctrl, and with Alt.
struct ConioKey {
  int code;
  std::array<int, 3> seconds;
};
constexpr std::array<ConioKey, 6> kConioKeys{{
    {kHome, {71, 119, 151}},
    {kUp, {72, 141, 152}},
    {kPageUp, {73, 132, 153}},
    {kEnd, {79, 117, 159}},
    {kDown, {80, 145, 160}},
    {kPageDown, {81, 118, 161}},
}};

int conio_navigation_code(int second) {
  for (const auto& key : kConioKeys) {
    for (int code : key.seconds) {
      if (code == second) return key.code;
    }
  }
  return kOtherKey;
}

}  // namespace

int decode_bytes(const ByteSource& source) {
  int c;
  if (source.script) {
    // Line breaks separate answers, as on a keyboard, where the line break
    // that ends an answer is never a key.
    do {
      c = source.read(-1);
    } while (c == '\n' || c == '\r');
  } else {
    c = source.read(-1);
  }
  if (c == kNoByte) return kNoKey;
  if (c == kPrefix && source.script) {
    // A NUL byte and the byte after it are a pair as they stand, as a script
    // writes a navigation key: the second byte is neither skipped nor decoded.
    int second = source.read(0);
    if (second != kNoByte) queue_code(second);
    return kPrefix;
  }
  if (c != kEsc) return c;

  int introducer = source.read(kEscWaitMs);
  if (introducer == '[' || introducer == 'O') {
    int stray = kNoByte;
    queue_code(read_sequence(source, introducer, stray));
    if (stray != kNoByte) source.unread(stray);
    return kPrefix;
  }
  if (introducer != kNoByte) source.unread(introducer);
  return kEsc;
}

int decode_stdin() { return decode_bytes(ByteSource{stdin_byte, stdin_unread, true}); }

int decode_conio(int first, int second) {
  if (first < 0) return kNoKey;
  if ((first != 0 && first != 224) || second == kNoByte) return first;
  queue_code(conio_navigation_code(second));
  return kPrefix;
}

void queue_code(int code) {
  if (g_pending_count < static_cast<int>(g_pending.size())) g_pending[g_pending_count++] = code;
}

bool take_pending(int& code) {
  if (g_pending_count == 0) return false;
  code = g_pending[0];
  for (int i = 1; i < g_pending_count; ++i) g_pending[i - 1] = g_pending[i];
  --g_pending_count;
  return true;
}

void drop_pending() { g_pending_count = 0; }

}  // namespace console
