/*
 * Checks whole runs of a program: each case's input goes through run_program, and the run must end
 * by itself with status 0, write exactly the expected output and nothing to standard error. Every
 * expectation carries the case's name, and two helpers build expected text.
 */
#include "tests/support/dialogue_case.hpp"

#include <gtest/gtest.h>

#include "tests/support/program_run.hpp"

namespace testing_support {

void check_dialogue(const std::string& program, const DialogueCase& c) {
  auto result = run_program(program, c.input);
  EXPECT_TRUE(result.exited) << c.what;
  EXPECT_EQ(result.status, 0) << c.what;
  EXPECT_EQ(result.out, c.expected) << c.what;
  EXPECT_EQ(result.err, "") << c.what;
}

void check_dialogues(const std::string& program, const std::vector<DialogueCase>& cases) {
  for (const auto& c : cases) check_dialogue(program, c);
}

std::string value_prompts(int first, int last) {
  std::string prompts;
  // The prompts follow each other with no separator, so 1 to 3 gives "1. adat:2. adat:3. adat:".
  for (int k = first; k <= last; ++k) prompts += std::to_string(k) + ". adat:";
  return prompts;
}

std::string repeat(const std::string& text, int count) {
  std::string copies;
  for (int i = 0; i < count; ++i) copies += text;
  return copies;
}

}  // namespace testing_support
