// Typed bytes decoded for a Windows-1250 program, whatever they are: at most
// one byte made for each byte typed; every ASCII byte comes through as
// itself, in its place, and nothing else becomes ASCII; each byte made that
// is not the lacked-character byte is a character of the code page, whose
// UTF-8 form was typed there; and the bytes read as Windows-1250, turned into
// UTF-8 and decoded again, come back as they were.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/cp1250_utf8.hpp"

namespace {

// A property that fails names its line before the fuzzer reports the input.
void check(bool holds, unsigned line = __builtin_LINE()) {
  if (holds) return;
  __builtin_printf("property of line %u does not hold\n", line);
  __builtin_trap();
}

bool is_unassigned(int byte) {
  return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

struct Made {
  int byte;
  std::size_t from;  // the typed bytes it was made of: [from, to)
  std::size_t to;
};

std::vector<Made> decode(const std::uint8_t* data, std::size_t size) {
  console::Utf8Decoder decoder;
  std::vector<Made> made;
  std::size_t start = 0;  // where the character under way began
  for (std::size_t i = 0; i < size; ++i) {
    bool taken = false;
    int byte = console::utf8_to_cp1250(decoder, data[i], taken);
    if (!taken) {
      check(byte == console::kLackedCharacter && start < i);
      made.push_back({byte, start, i});
      start = i;
      byte = console::utf8_to_cp1250(decoder, data[i], taken);
      check(taken);
    }
    if (byte != console::kCharacterUnderWay) {
      made.push_back({byte, start, i + 1});
      start = i + 1;
    }
  }
  int cut = console::utf8_cut_short(decoder);
  if (cut != console::kCharacterUnderWay) {
    check(cut == console::kLackedCharacter && start < size);
    made.push_back({cut, start, size});
    start = size;
  }
  check(start == size);
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<Made> made = decode(data, size);
  check(made.size() <= size);
  for (const Made& m : made) {
    check(m.byte >= 0 && m.byte <= 0xFF && m.from < m.to && m.to - m.from <= 4);
    if (m.to - m.from == 1 && data[m.from] < 0x80) {
      check(m.byte == data[m.from]);
    } else {
      check(m.byte >= 0x80);
    }
    if (m.byte != console::kLackedCharacter) {
      char form[console::kMaxUtf8Length] = {};
      std::size_t length = console::cp1250_to_utf8(static_cast<std::uint8_t>(m.byte), form);
      check(length == m.to - m.from);
      for (std::size_t k = 0; k < length; ++k) {
        check(static_cast<std::uint8_t>(form[k]) == data[m.from + k]);
      }
    }
  }

  // The input as Windows-1250 bytes, out and in again.
  std::vector<std::uint8_t> utf8;
  for (std::size_t i = 0; i < size; ++i) {
    char form[console::kMaxUtf8Length] = {};
    std::size_t length = console::cp1250_to_utf8(data[i], form);
    utf8.insert(utf8.end(), form, form + length);
  }
  const std::vector<Made> back = decode(utf8.data(), utf8.size());
  check(back.size() == size);
  for (std::size_t i = 0; i < size; ++i) {
    check(back[i].byte == (is_unassigned(data[i]) ? console::kLackedCharacter : data[i]));
  }
  return 0;
}
