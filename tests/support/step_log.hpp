#pragma once

// A test build's steps (tests/support/step_writer.cpp), read back.

#include <string>
#include <vector>

#include "console/steps.hpp"
#include "tests/support/drawn_numbers.hpp"
#include "tests/support/program_run.hpp"

namespace testing_support {

struct WrittenStep {
  console::StepKind kind;
  int a;
  int b;
  int c;
  std::string file;
  int line;
};

// Runs a test build `program` as run_program does, and reads the steps it
// wrote. Fails (not fatally) on a line that is not a step.
RunResult run_with_steps(const std::string& program, const std::string& input,
                         const std::string& workdir, std::vector<WrittenStep>& steps);

// Expects every step to name a file of the repository, from its root, whose
// line it names reports a step of that kind (REPORT_STEP(kind, ...)).
void expect_steps_where_reported(const std::vector<WrittenStep>& steps);

// The steps of the kinds given, in order.
std::vector<WrittenStep> steps_of(const std::vector<WrittenStep>& steps,
                                  std::initializer_list<console::StepKind> kinds);

// Runs a test build that draws numbers and prints them before and after
// putting them in order, as run_drawing does, reads its steps and expects them
// where reported. Fails fatally when the output cannot be taken apart.
void run_drawing_with_steps(const std::string& program, const std::string& input,
                            const std::string& before, const std::string& after, std::size_t count,
                            int largest, std::vector<WrittenStep>& steps, DrawnAndSorted& run);

// A real number a step carries (console::step_real), and as a program prints
// it with two decimals ("%0.2f").
float real_of(int bits);
std::string two_decimals(int bits);

}  // namespace testing_support
