// What _getch does the same on every system before it waits for a key in the
// system's own way (key_input_platform.hpp).
#include "console/key_input.hpp"

#include <cstdio>

#include "console/key_decoder.hpp"
#include "console/key_input_platform.hpp"

namespace console {

int _getch() {
  // What was written before the wait is shown before it.
  std::fflush(stdout);
  if (waits_ended()) return kNoKey;
  int code;
  if (take_pending(code)) return code;
  return wait_for_key();
}

}  // namespace console
