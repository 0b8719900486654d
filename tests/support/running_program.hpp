#pragma once

// A program kept running while a test talks to it through pipes: fed a piece
// at a time, read as it writes, and stopped by any signal at any moment, such
// as SIGKILL in the middle of a command.

#include <string>
#include <vector>

#include "tests/support/child_process.hpp"
#include "tests/support/judged_build.hpp"

namespace testing_support {

// `program` started in `workdir` through pipes, with the signals `ignored`
// ignored and every other at its default action; a program of the suite is
// the judged build's (judged_build.hpp).
class RunningProgram : public Child {
 public:
  RunningProgram(const std::string& program, const std::string& workdir,
                 const std::vector<int>& ignored = {})
      : Child({program_command(program), workdir, ignored, ""}, Through::pipes) {}
};

}  // namespace testing_support
