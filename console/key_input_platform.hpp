#pragma once

// What _getch needs of the system, one unit a platform (key_input_posix.cpp,
// key_input_windows.cpp, key_input_web.cpp); the rest of it, the same
// everywhere, is key_input.cpp.

namespace console {

// end_waits has been called.
bool waits_ended();

// Waits for a key when none is queued: from the keyboard, or from standard
// input as a script (decode_stdin). Returns its first code and queues its
// second, as decode_bytes does; kNoKey when none can come, with nothing
// queued.
int wait_for_key();

}  // namespace console
