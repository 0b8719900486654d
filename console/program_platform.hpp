#pragma once

// What a program's start and end need of the system: one unit a platform
// (program_posix.cpp, program_windows.cpp).

#include "console/program.hpp"

namespace console {

// Opens the null device for each standard stream that is closed.
void open_missing_standard_streams();

// Takes the console, where there is one, for the code page of `texts`.
void take_console_for(Encoding texts);

// A reader of the output went away while catch_ending_signals was in force.
bool reader_went_away();

// Ends the program as the loss of its reader ends one.
[[noreturn]] void end_as_reader_gone();

}  // namespace console
