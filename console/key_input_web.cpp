// The browser (Emscripten): at the page, each key comes whole from its
// terminal, so a lone Esc needs no waiting; under node, keys are the bytes of
// standard input, as from any pipe or file.
#include <array>

#include "console/key_decoder.hpp"
#include "console/key_input.hpp"
#include "console/key_input_platform.hpp"
#include "console/streams_web.hpp"

namespace console {
namespace {

bool g_waits_ended = false;

// The bytes of the keys the page sent and the decoder has not yet taken.
std::array<char, 64> g_keys{};
int g_keys_at = 0;
int g_keys_end = 0;

// A key's bytes arrive together: when none is left, a sequence or a lone Esc
// is complete, whatever `wait_ms` allows.
int page_byte(int wait_ms) {
  if (g_keys_at == g_keys_end) {
    if (wait_ms >= 0) return kNoByte;
    g_keys_at = 0;
    g_keys_end = read_from_page(PageRead::key, g_keys.data(), static_cast<int>(g_keys.size()));
    if (g_keys_end <= 0) {
      g_keys_end = 0;
      return kNoByte;
    }
  }
  return static_cast<unsigned char>(g_keys[g_keys_at++]);
}

// A byte read while looking for a sequence, but not part of it, is the next key.
constexpr ByteSource kPage{page_byte, queue_code, false};

}  // namespace

bool waits_ended() { return g_waits_ended; }

int wait_for_key() {
  if (!at_page()) return decode_stdin();
  const int code = decode_bytes(kPage);
  if (g_waits_ended) {
    drop_pending();
    g_keys_at = g_keys_end;
    return kNoKey;
  }
  return code;
}

void end_waits() {
  g_waits_ended = true;
  end_standard_input();
}

}  // namespace console
