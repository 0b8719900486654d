#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
  std::string out;
  std::string err;
  bool exited = false;  // ended by itself, with `status`
  int status = -1;
  int signal = 0;          // the signal that ended it, if one did
  bool timed_out = false;  // killed by the time limit
};

// Runs `program` with `input` as its whole standard input (a pipe, closed at
// the end), in `workdir` when one is given, and collects what it writes,
// read in text mode. A program of the suite is the judged build's
// (judged_build.hpp). It is killed at `limit`. The suite's programs take no
// `args`; fixtures may.
RunResult run_program(const std::string& program, const std::string& input,
                      const std::string& workdir = "",
                      std::chrono::milliseconds limit = std::chrono::seconds(10),
                      const std::vector<std::string>& args = {});

// Sets LC_ALL for the programs a test starts while it lives, as a user's
// locale would be; the tests' own environment is put back after.
class LocaleOfPrograms {
 public:
  explicit LocaleOfPrograms(const std::string& locale);
  ~LocaleOfPrograms();
  LocaleOfPrograms(const LocaleOfPrograms&) = delete;
  LocaleOfPrograms& operator=(const LocaleOfPrograms&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

}  // namespace testing_support
