#pragma once

// A Windows-1250 program at a terminal that speaks UTF-8 (POSIX): the
// console translates (cp1250_utf8.hpp) between the program and each of its
// standard streams that is such a terminal. A pipe or a file, and a terminal
// whose locale is not UTF-8, carry the program's own bytes.

namespace console {

// Puts the translation in place, when the locale the environment names has
// UTF-8 for its character set: the standard streams that are terminals are
// replaced by streams that translate. The program's own locale stays "C".
// Called once, before anything is read or written.
void speak_utf8_at_terminals();

// Keys read from the terminal come as UTF-8, one character however many bytes.
bool keys_come_as_utf8();

}  // namespace console
