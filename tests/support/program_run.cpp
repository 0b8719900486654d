/*
 * Runs a program once through pipes under one overall deadline. Also swaps LC_ALL in the test
 * process's environment for the life of a guard object, so that children started meanwhile inherit
 * it.
 */
#include "tests/support/program_run.hpp"

#include <algorithm>
#include <cstdlib>

#include "tests/support/child_process.hpp"
#include "tests/support/judged_build.hpp"

namespace testing_support {

LocaleOfPrograms::LocaleOfPrograms(const std::string& locale) {
  const char* old = std::getenv("LC_ALL");
  // had_ tells an unset variable from a set one, so the destructor can unset it rather than set it
  // to an empty value.
  had_ = old != nullptr;
  if (had_) old_ = old;
  setenv("LC_ALL", locale.c_str(), 1);
}

LocaleOfPrograms::~LocaleOfPrograms() {
  if (had_) {
    setenv("LC_ALL", old_.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

RunResult run_program(const std::string& program, const std::string& input,
                      const std::string& workdir, std::chrono::milliseconds limit,
                      const std::vector<std::string>& args) {
  Launch launch{program_command(program), workdir, {}, ""};
  launch.command.insert(launch.command.end(), args.begin(), args.end());
  // The deadline is fixed before sending, so feeding the input counts against the same limit; the
  // wait gets only what is left, clamped at zero.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  Child child(launch, Through::pipes);
  // A program that stops reading leaves the rest of its input unwritten.
  child.send(input, limit);
  child.close_input();
  child.wait_exit(std::max(std::chrono::duration_cast<std::chrono::milliseconds>(
                               deadline - std::chrono::steady_clock::now()),
                           std::chrono::milliseconds(0)));
  RunResult result;
  result.out = child.out();
  result.err = child.err();
  result.exited = child.exited();
  result.status = child.status();
  result.signal = child.end_signal();
  result.timed_out = child.timed_out();
  return result;
}

}  // namespace testing_support
