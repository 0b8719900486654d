#pragma once

// Answers read from standard input as one stream, with the rules of scanf's
// "%d", "%f", "%s" and "%[^\n]": the first three skip blanks and line breaks in
// front of their item, so several answers may stand on one line; a line read
// keeps leading blanks and leaves the line break unread.
//
// Unlike scanf, a read never overruns its buffer and never wraps a number: a
// word that is not a number is dropped and reported as Scan::bad, a number
// outside the asked range as Scan::out_of_range; a word or line longer than
// its buffer is dropped and reported as Scan::too_long.

#include <climits>
#include <span>

#include "console/cp1250.hpp"

namespace console {

enum class Scan { ok, bad, out_of_range, too_long, end };

// The two complaints of a re-asked question, in each encoding of texts.
struct Messages {
  const char* bad_number;
  const char* too_long;
};
inline constexpr Messages kUtf8Messages{"Hib\xC3\xA1s adat!\n", "T\xC3\xBAl hossz\xC3\xBA adat!\n"};
inline constexpr Messages kCp1250Messages{cp1250<u8"Hibás adat!\n">,
                                          cp1250<u8"Túl hosszú adat!\n">};

// The complaints in the encoding the program was started in
// (start_program), for a program that asks in a way of its own.
const Messages& messages();

// A decimal integer with an optional sign; what follows its digits stays
// unread ("12abc" gives 12 and leaves "abc"). A number below `lo` or above
// `hi`, however many digits it has, is out_of_range: its word is dropped and
// `value` is set to the bound it passed, as strtol saturates, so that a caller
// can tell too small from too big. Otherwise `value` is untouched unless ok.
Scan scan_int(int& value, int lo = INT_MIN, int hi = INT_MAX);

// A real as "%f" takes it: decimal ("-.5", "1e3"), hexadecimal ("0x1.8p3"),
// inf, infinity or nan, rounded once to single precision. What follows it
// stays unread. `value` is untouched unless ok.
Scan scan_real(float& value);

// One word of non-blank bytes into `buffer`, zero-terminated; the word may be
// at most buffer.size() - 1 bytes long. Without a word, `buffer` is empty.
Scan scan_word(std::span<char> buffer);

// The bytes up to the next line break into `buffer`, zero-terminated; an empty
// line stores the empty string. The line break stays unread, except after an
// over-long line, which is dropped whole with its line break.
Scan scan_line(std::span<char> buffer);

// GCC and Clang check the prompt against its arguments; other compilers
// know no such attribute, and MSVC would warn of it.
#if defined(__GNUC__)
#define CONSOLE_PRINTF_LIKE(prompt_at, args_at) [[gnu::format(printf, prompt_at, args_at)]]
#else
#define CONSOLE_PRINTF_LIKE(prompt_at, args_at)
#endif

// Write the prompt (a printf format), read the answer; after a bad or
// over-long answer write the complaint (messages()) and ask again. False when input ends.
// A number answer is a whole word: one with printable bytes after the number
// ("12abc", "1,5") is bad and dropped whole, where scan_int and scan_real
// would take the number and leave the rest; a control byte (ESC, NUL) after it
// stays unread, as a blank does. `value` is set only by an answer that is ok.
CONSOLE_PRINTF_LIKE(4, 5)
bool ask_int(int& value, int lo, int hi, const char* prompt, ...);
CONSOLE_PRINTF_LIKE(2, 3)
bool ask_real(float& value, const char* prompt, ...);
CONSOLE_PRINTF_LIKE(2, 3)
bool ask_word(std::span<char> buffer, const char* prompt, ...);
CONSOLE_PRINTF_LIKE(2, 3)
bool ask_line(std::span<char> buffer, const char* prompt, ...);

// Input ended before the dialogue was complete: writes a line break, so that
// the shell's prompt starts on a fresh line, and returns the status the
// program ends with, for `return console::leave_at_end_of_input();` in main.
int leave_at_end_of_input();

}  // namespace console
