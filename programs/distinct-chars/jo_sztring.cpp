#include "jo_sztring.hpp"

int JoSztring(const char* line) {
  int refused = 0;
  // Stops at the first byte with its top bit set.
  for (const char* p = line; *p != '\0' && refused == 0; ++p) {
    if ((static_cast<unsigned char>(*p) & 0x80) != 0) ++refused;
  }
  return refused == 0 ? 1 : 0;
}
