#pragma once

// What both file units (store_files_posix.cpp, store_files_windows.cpp) do
// around the system call of every step, the same on every system.

#include "store_files.hpp"

// Before the call: true when the fault point fails the step, with errno set
// to the error it fails with; the call is then not made.
bool Hibazik(const char* lepes, const char* nev);

// Where the call returned, with its result: the step's record, made from
// that result. Returns `sikerult`; errno stays the call's, whatever the
// record does.
bool Lepes(const char* lepes, const char* nev, bool sikerult);

// The descriptor of a file a unit opened.
inline int Leiro(const Fajl& f) { return static_cast<int>(f.leiro); }
