#pragma once

// Windows-1250 as an outside source gives it, for the tests to hold the
// console's table to.

#include <array>

namespace cp1250_reference {

// The upper half of the code page as Python's cp1250 codec decodes it, byte
// by byte from 0x80, leaving out the unassigned bytes 0x81, 0x83, 0x88, 0x90
// and 0x98. The two invisible ones, no-break space and soft hyphen, are escaped.
inline constexpr char8_t kUpperHalf[] =
    u8"€‚„…†‡‰Š‹ŚŤŽŹ"               // 0x80
    u8"‘’“”•–—™š›śťžź"              // 0x90
    u8"\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż"  // 0xA0
    u8"°±˛ł´µ¶·¸ąş»Ľ˝ľż"            // 0xB0
    u8"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎ"            // 0xC0
    u8"ĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"            // 0xD0
    u8"ŕáâăäĺćçčéęëěíîď"            // 0xE0
    u8"đńňóôőö÷řůúűüýţ˙";           // 0xF0

inline constexpr std::array<int, 5> kUnassigned = {0x81, 0x83, 0x88, 0x90, 0x98};

inline bool is_unassigned(int byte) {
  for (int unassigned : kUnassigned) {
    if (byte == unassigned) return true;
  }
  return false;
}

}  // namespace cp1250_reference
