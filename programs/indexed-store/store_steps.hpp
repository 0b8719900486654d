#pragma once

// What both file units (store_files_posix.cpp, store_files_windows.cpp) do
// around the system call of every step, the same on every system.

#include "store_files.hpp"

// Before the call: true when the fault point fails the step, with errno set
// to the error it fails with; the call is then not made.
bool step_fails(const char* step, const char* name);

// Where the call returned, with its result: the step's record, made from
// that result. Returns `succeeded`; errno stays the call's, whatever the
// record does.
bool step_done(const char* step, const char* name, bool succeeded);

// The descriptor of a file a unit opened.
inline int descriptor(const File& f) { return static_cast<int>(f.handle); }
