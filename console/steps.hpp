#pragma once

// A program's steps: what its routines change in the structure they work on,
// reported as they change it, each report one line beside its change and
// carrying its place in the source. Where a step goes is decided when the
// program is linked, never while it runs: the programs link the sink that
// drops every step (steps_none.cpp), the web build the one that hands each to
// the page (steps_web.cpp), the tests a writer or a recorder of their own.
//
//   a[lyuk] = x;
//   REPORT_STEP(set, lyuk, x, 0);

namespace console {

// What a step says, in its three numbers a, b and c (0 where unused).
enum class StepKind : int {
  set,       // a: a place of the array, b: the value now written there
  swap,      // a, b: two places whose values were exchanged
  sift,      // a: the place a value starts to sink from, b: the heap's last place, c: the value
  range,     // a..b: the part of the array being split
  pivot,     // a: the place the pivot was taken from, b: its value
  scan,      // a, b: the two scanning places, where they stopped
  push,      // a..b pushed on a stack of ranges, c: the stack's top afterwards
  pop,       // a..b popped, c: the stack's top afterwards
  ring,      // a: the ring moved, b: 1 when it is now on, 0 when off
  bounds,    // a..b: a binary search's bounds, c: the place compared
  insert,    // a: the index position the entry went to, b: its slot, c: its key's first byte
  freed,     // a: the index position the entry left, b: its slot, now spare
  renumber,  // a: an index position, b: the slot number written into it
  write,     // a: the slot of the data file written, b: its key's first byte
  window,    // a..b: the first and last places shown, c: the number of places
  entry,     // a: an index position, b: its number (the count at 0, else a slot), c: its key's
             // first byte; reported for every position when the index is replaced whole
};

inline constexpr int kStepKinds = static_cast<int>(StepKind::entry) + 1;

// The kinds' names, as a written step shows them.
inline constexpr const char* kStepNames[kStepKinds] = {
    "set",  "swap",   "sift",   "range", "pivot",    "scan",  "push",   "pop",
    "ring", "bounds", "insert", "freed", "renumber", "write", "window", "entry"};

struct Step {
  StepKind kind;
  int a;
  int b;
  int c;
  const char* file;  // the source file, from the repository's root
  int line;
};

// Defined by the sink the program is linked with.
void report_step(const Step& step);

}  // namespace console

#define REPORT_STEP(kind, a, b, c) \
  ::console::report_step(          \
      ::console::Step{::console::StepKind::kind, (a), (b), (c), __FILE__, __LINE__})
