#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/program_run.hpp"

namespace testing_support {

// The numbers of a line in which every number has one or two digits and is
// followed by exactly one blank; false when the line has any other shape.
bool parse_numbers(const std::string& line, std::vector<int>& numbers);

// One run of a program that draws numbers and prints them twice, before and
// after putting them in order.
struct DrawnAndSorted {
  std::vector<int> drawn;
  std::vector<int> sorted;
};

// Runs `program` with `input` and takes its output apart into `run`, after
// expecting it to end with status 0 and no error output, in four lines:
// `before`, the drawn numbers, `after`, the sorted numbers. There must be
// `count` drawn numbers, none above `largest`. Fails fatally when the output
// cannot be taken apart.
void run_drawing(const std::string& program, const std::string& input, const std::string& before,
                 const std::string& after, std::size_t count, int largest, DrawnAndSorted& run);

// What run_drawing expects of a run and takes apart, for a run made otherwise.
void read_drawing(const RunResult& result, const std::string& before, const std::string& after,
                  std::size_t count, int largest, DrawnAndSorted& run);

// The numbers a run seeded with `seed` draws: the generator's next `count`
// values, each reduced modulo `modulus`, in the order drawn. The generator is
// the C library's rand: this one's, or the Microsoft C runtime's when a
// Windows build is judged.
std::vector<int> draws_after_seeding(unsigned seed, int count, int modulus);

// Runs the program through `run` and expects its drawn numbers to be those
// of draws_after_seeding(t, count, modulus) for a time t in seconds taken
// while it ran.
void check_seeded_with_the_time(const std::function<void(DrawnAndSorted&)>& run, int count,
                                int modulus);

// Checks a fill that draws numbers from 0 to `largest` into an array. For
// counts 0 to `capacity` in turn, over 200 rounds after seeding with a fixed
// value, `fill(n)` fills an array whose every position holds -1 and returns
// all its positions after the call. Positions `first` to `first + n - 1` must
// then hold numbers from 0 to `largest`, every other one still -1; over all
// rounds every number from 0 to `largest` must turn up.
void check_random_fill(int capacity, int first, int largest,
                       const std::function<std::vector<int>(int n)>& fill);

}  // namespace testing_support
