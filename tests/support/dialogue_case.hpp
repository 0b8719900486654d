#pragma once

#include <string>
#include <vector>

namespace testing_support {

// One whole run of a dialogue: what is typed, and everything the program
// must write in answer. `what` names the case in a failure message.
struct DialogueCase {
  const char* what;
  std::string input;
  std::string expected;
};

// Runs `program` with the case's input through a pipe and expects it to end
// by itself with status 0, to write exactly `expected` to standard output
// and nothing to standard error. Every failure names the case.
void check_dialogue(const std::string& program, const DialogueCase& c);

// The same for each case in turn.
void check_dialogues(const std::string& program, const std::vector<DialogueCase>& cases);

// The prompts "first. adat:" to "last. adat:" one after another, as a program
// that reads numbered values writes them; empty when last is below first.
std::string value_prompts(int first, int last);

// `count` copies of `text`, one after another.
std::string repeat(const std::string& text, int count);

}  // namespace testing_support
