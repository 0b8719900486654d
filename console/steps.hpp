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

#include <cstring>

namespace console {

// What a step says, in its three numbers a, b and c (0 where unused).
enum class StepKind : int {
  set,        // a: a place of the array, b: the value now written there
  swap,       // a, b: two places whose values were exchanged
  sift,       // a: the place a value starts to sink from, b: the heap's last place, c: the value
  range,      // a..b: the part of the array being split
  pivot,      // a: the place the pivot was taken from, b: its value
  scan,       // a, b: the two scanning places, where they stopped
  push,       // a..b pushed on a stack of ranges, c: the stack's top afterwards
  pop,        // a..b popped, c: the stack's top afterwards
  ring,       // a: the ring moved, b: 1 when it is now on, 0 when off
  bounds,     // a..b: a binary search's bounds, c: the place compared
  insert,     // a: the index position the entry went to, b: its slot, c: its key's first byte
  freed,      // a: the index position the entry left, b: its slot, now spare
  renumber,   // a: an index position, b: the slot number written into it
  write,      // a: the slot of the data file written, b: its key's first byte
  window,     // a..b: the first and last places shown, c: the number of places (in a file listed
              // as it is read: the lines listed so far)
  entry,      // a: an index position, b: its number (the count at 0, else a slot), c: its key's
              // first byte; reported for every position when the index is replaced whole
  tally,      // a: a byte's value, b: its count now (1: now seen), c: the place in the line counted
  pair,       // a: a place of the table of pairs, b: the byte written there, c: its count
  check,      // a: a place checked, b: 1 when its byte may stand there, 0 when not, c: the byte;
              // at the closing zero byte (c 0) the length is what is checked
  divide,     // a: the number divided, b: the base, c: the remainder, which is the next digit;
              // the quotient a / b is divided next
  table,      // a, b: the rows and columns of a table about to be filled
  cell,       // a: a row, b: a column, c: the value now written there
  column,     // a: a column examined, b: 1 when its elements are all equal, 0 when not,
              // c: the number of columns
  removed,    // a: the column deleted, the later ones moved left, b: the number of columns left
  add,        // a: a row, b: a column: the row's value there (cell) times the column's (set) was
              // added to the row's sum, which starts at 0
  real,       // a: the place of a value read, b: the value (a real, as step_real gives it)
  positive,   // a: the place of a positive value, b: the positives so far, c: their maximum (real)
  fall,       // a: the place of a value below the one before it
  mean,       // a: the number of values, b: their mean (real)
  deviation,  // a: the standard deviation from the mean (real)
  circle,     // a: the radius, b: the area, c: the circumference (reals)
};

inline constexpr int kStepKinds = static_cast<int>(StepKind::circle) + 1;

// The kinds' names, as a written step shows them.
inline constexpr const char* kStepNames[kStepKinds] = {
    "set",   "swap",   "sift",     "range",  "pivot",    "scan",      "push",   "pop",
    "ring",  "bounds", "insert",   "freed",  "renumber", "write",     "window", "entry",
    "tally", "pair",   "check",    "divide", "table",    "cell",      "column", "removed",
    "add",   "real",   "positive", "fall",   "mean",     "deviation", "circle"};

// A real number in a step: the bits of its single-precision value (IEEE 754
// binary32) taken as an int, so that the page reads back, exactly, the value
// the program printed.
inline int step_real(float value) {
  static_assert(sizeof(int) == sizeof(float));
  int bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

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
