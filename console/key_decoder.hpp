#pragma once

// What the bytes of a keyboard or a script mean as key codes, apart from how
// each system reads them: the terminal unit of each system fetches bytes or
// runtime key codes and hands them to these routines, which queue a key's
// second code until the next call of _getch takes it.

#include "console/key_input.hpp"

namespace console {

inline constexpr int kNoByte = -1;  // no byte came: end of input, or a wait ran out

// Where decode_bytes takes a key's bytes from.
struct ByteSource {
  // The next byte, waiting at most `wait_ms` milliseconds for it (as long as
  // it takes when negative); kNoByte when none came.
  int (*read)(int wait_ms);
  // Gives back a byte that is not part of this key but the start of the next.
  void (*unread)(int byte);
  // A script's bytes (a pipe or a file), not a keyboard's: line breaks are
  // skipped, since they separate answers, and a NUL byte with the byte after
  // it is a pair as it stands.
  bool script;
};

// Reads one key: returns its first code, kNoKey when no byte came, and queues
// the second code of a two-code key.
int decode_bytes(const ByteSource& source);

// Standard input as a script, read through the same stream as the answers.
int decode_stdin();

// A key as the C runtime's _getch of a Windows console gives it: `first`, and
// `second` when the runtime held a second code of the same key ready (kNoByte
// otherwise). The runtime's prefixes 0 and 224 become 0; the navigation keys
// keep their codes, with Shift, Ctrl or Alt held as without them; any other
// two-code key becomes 0, kOtherKey. A 224 alone is a character of its own
// (in Windows-1250, ŕ). Returns the first code and queues the second.
int decode_conio(int first, int second);

// Queues a code for the next call of _getch, after those already queued (a
// keyboard's unread byte).
void queue_code(int code);
// The next queued code, if there is one.
bool take_pending(int& code);
// Forgets the queued codes, when a wait is broken off.
void drop_pending();

}  // namespace console
