#pragma once

// Leaving the store in order. Ctrl-C, SIGTERM, SIGHUP, a reader of the output
// that went away and the end of input end the program as key 0 does, so that
// the index is saved: a signal only raises the flag and has the console end
// its waits (a key wait returns no key, the answers find the end of input),
// and the command under way is dropped.

#include <csignal>
#include <cstdio>
#include <span>

extern volatile std::sig_atomic_t g_leaving;

// The handler of the signals that end the store.
extern "C" void on_ending_signal(int);

// One word of at most buffer.size() - 1 bytes, after the prompt written so
// far; false when the command must be dropped because input ended or a
// signal came. `too_long` tells of a longer word, which was dropped.
bool read_word(std::span<char> buffer, bool& too_long);

// Faults are said on standard error, after everything written so far.
std::FILE* fault_output();
