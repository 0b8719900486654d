#pragma once

// How every program of the suite starts and ends, whatever it was started
// with and wherever its output goes.

namespace console {

// The encoding of a program's texts.
enum class Encoding { utf8, cp1250 };

// The first step of every program's main. Standard input, output and error
// are made to exist, the null device standing in for a closed one, so that no
// file the program opens can become one of them. In a Windows console the
// console shows and reads the code page of `texts` while the program runs.
// When the program ends, output that could not be written (a full disk, an
// I/O error) is said in one line on standard error, in `texts`, and the
// program ends with status 1; a reader of the output that went away ends it
// as SIGPIPE ends the standard tools. Otherwise its status is its own. The
// complaints of a question asked again (answer_input.hpp) are in `texts` too:
// a program names its encoding here only.
void start_program(Encoding texts);

// For a program that must finish in order however it is asked to end: Ctrl-C,
// SIGTERM, SIGHUP and a reader of its output that went away call `on_end`
// (which must be safe in a signal handler) instead of ending the program,
// except a signal it was started immune to (nohup), which stays ignored. The
// program then ends by itself; one whose reader went away is ended at its
// exit as SIGPIPE ends a program.
void catch_ending_signals(void (*on_end)(int));

}  // namespace console
