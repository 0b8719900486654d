#pragma once

// Single key presses, as a DOS-style _getch delivers them.
//
// On a terminal each call reads one key in non-canonical mode without echo and
// restores the terminal's mode before it returns (also when a signal ends the
// program during the wait). Navigation keys come as two codes over two calls:
// the prefix 0, then Home 71, Up 72, Page Up 73, End 79, Down 80, Page Down 81.
// Any other escape sequence is consumed whole and delivered as 0, kOtherKey.
//
// In a Windows console each key comes from the C runtime's own _getch: its
// prefixes 0 and 224 are delivered as 0, with the same second codes; Esc
// comes at once. Ctrl-C there does what it does at a terminal.
//
// When standard input is not a terminal or console, keys are the bytes of
// standard input, read through the same stream as the answers; line breaks
// are skipped, the same escape sequences are decoded, and a NUL byte with the
// byte after it is that pair as it stands.

namespace console {

inline constexpr int kNoKey = -1;  // end of input, or an interrupting signal

inline constexpr int kPrefix = 0;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPageUp = 73;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPageDown = 81;
inline constexpr int kOtherKey = 255;  // second code of a key no program uses
inline constexpr int kEsc = 27;

// The next key code 0..255, or kNoKey when no key can come: input has ended,
// or a signal the program handles itself interrupted the wait. Ctrl-C, Ctrl-\,
// SIGTERM and SIGHUP left at their default action end the program with the
// terminal restored; Ctrl-Z suspends with the terminal restored, and the wait
// is raw again once the program is resumed.
int _getch();

// Ends the program's waits for input, for good: a key wait in progress, or
// any that comes later, returns kNoKey at once, and the answer reads find the
// end of standard input once the bytes they have already buffered are used
// up (standard input is put onto the null device). Safe to call from a signal
// handler; meant for one that ends the program in an orderly way, which still
// checks its own flag after each answer. A key wait broken off this way puts
// the terminal's mode back itself, through a descriptor of the terminal the
// console keeps for that, so the caller restores nothing.
void end_waits();

}  // namespace console
