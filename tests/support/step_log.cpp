/*
 * Reads back the steps a test build writes to the file that SUITE_STEP_FILE names, parses each
 * line into a WrittenStep, and checks each step against the source line it names. The variable is
 * set only around run_program, so the child inherits it and later runs do not.
 */
#include "tests/support/step_log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "tests/support/temp_dir.hpp"

namespace testing_support {

namespace {

bool parse_step(const std::string& line, WrittenStep& step) {
  std::istringstream in(line);
  std::string name;
  std::string rest;
  // Exactly six fields must parse and nothing may follow; "NAME 1 2 3 f.cpp 7 x" fails on the
  // extra extraction.
  if (!(in >> name >> step.a >> step.b >> step.c >> step.file >> step.line) || (in >> rest)) {
    return false;
  }
  // The kind is the index of the name in console::kStepNames; an unknown name fails the line.
  for (int k = 0; k < console::kStepKinds; ++k) {
    if (name == console::kStepNames[k]) {
      step.kind = static_cast<console::StepKind>(k);
      return true;
    }
  }
  return false;
}

}  // namespace

RunResult run_with_steps(const std::string& program, const std::string& input,
                         const std::string& workdir, std::vector<WrittenStep>& steps) {
  // The folder, with the step file in it, goes away when this returns, after the file has been
  // read.
  TempDir folder;
  const std::string path = folder.file("steps");
  setenv("SUITE_STEP_FILE", path.c_str(), 1);
  RunResult run = run_program(program, input, workdir);
  unsetenv("SUITE_STEP_FILE");
  steps.clear();
  std::istringstream lines(read_file(path));
  std::string line;
  while (std::getline(lines, line)) {
    WrittenStep step{};
    if (parse_step(line, step)) {
      steps.push_back(step);
    } else {
      ADD_FAILURE() << "not a step: " << line;
    }
  }
  return run;
}

void expect_steps_where_reported(const std::vector<WrittenStep>& steps) {
  std::map<std::string, std::vector<std::string>> sources;
  for (const WrittenStep& step : steps) {
    // Each source file is read once and its lines are kept by path; step.line counts from 1.
    auto [at, added] = sources.try_emplace(step.file);
    if (added) {
      std::istringstream text(read_file(std::string(SUITE_SOURCE_DIR) + "/" + step.file));
      for (std::string line; std::getline(text, line);) at->second.push_back(line);
    }
    const std::vector<std::string>& lines = at->second;
    const std::string report =
        std::string("REPORT_STEP(") + console::kStepNames[static_cast<int>(step.kind)] + ",";
    // A step counts as reported there when its line holds "REPORT_STEP(" followed by the kind's
    // name and a comma; a line number out of range fails.
    const bool there = step.line >= 1 && step.line <= static_cast<int>(lines.size()) &&
                       lines[step.line - 1].find(report) != std::string::npos;
    if (!there) {
      ADD_FAILURE() << step.file << ":" << step.line << " reports no "
                    << console::kStepNames[static_cast<int>(step.kind)] << " step";
      // Only the first misplaced step is reported, so one wrong place gives one failure.
      return;
    }
  }
}

std::vector<WrittenStep> steps_of(const std::vector<WrittenStep>& steps,
                                  std::initializer_list<console::StepKind> kinds) {
  std::vector<WrittenStep> chosen;
  for (const WrittenStep& step : steps) {
    if (std::find(kinds.begin(), kinds.end(), step.kind) != kinds.end()) chosen.push_back(step);
  }
  return chosen;
}

void run_drawing_with_steps(const std::string& program, const std::string& input,
                            const std::string& before, const std::string& after, std::size_t count,
                            int largest, std::vector<WrittenStep>& steps, DrawnAndSorted& run) {
  const RunResult result = run_with_steps(program, input, "", steps);
  // A fatal failure while reading the drawing returns before the steps are checked.
  ASSERT_NO_FATAL_FAILURE(read_drawing(result, before, after, count, largest, run));
  expect_steps_where_reported(steps);
}

float real_of(int bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string two_decimals(int bits) {
  char text[64];
  // The float is widened to double for the %f conversion, as printf receives any float argument.
  std::snprintf(text, sizeof text, "%0.2f", static_cast<double>(real_of(bits)));
  return text;
}

}  // namespace testing_support
