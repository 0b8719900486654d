#pragma once

// The programs of the suite as their folders declare them, each in its
// programs/NAME/program.txt: the tests' one reader of those declarations.
// Plain C++ (no GoogleTest, no POSIX), so that the Windows console test
// compiles it in too. The format is docs/developing.md's ("Adding a program").

#include <string>
#include <utility>
#include <vector>

namespace program_list {

struct Program {
  std::string name;      // its folder's
  std::string about;     // what it does, in one line
  std::string about_hu;  // the same in Hungarian, for the web page
  std::string encoding;  // of its texts: "utf-8" or "cp1250"
  std::string input;     // "keys" or "answers"
  // The keys a key program waits for, as the web page's key bar offers them:
  // esc, up, down, home, end, pgup, pgdn, any (a pause's), or a digit.
  std::vector<std::string> keys;
  bool prints_reals = false;
  std::vector<std::string> reads;    // files of its folder it reads where it is started
  std::vector<std::string> creates;  // files it makes in the folder it is started in
  // A short complete run, answer by answer, as the bytes typed (key presses
  // included): the robustness, memcheck, budget and Windows console runs.
  std::vector<std::string> dialogue;
  // The budget's run: the dialogue, unless the declaration names a shorter.
  std::vector<std::string> bench_dialogue;

  // A program that reads a file of its own is started in its folder.
  bool starts_in_its_folder() const { return !reads.empty(); }
};

// Every program, in name order; `error` is empty when every declaration was
// read without a fault, and otherwise names the first.
struct List {
  std::vector<Program> programs;
  std::string error;
};

// The declarations of `programs_folder`: each folder in it is a program.
List read_folder(const std::string& programs_folder);

// Declarations given as (name, text) pairs, as a build compiles them in.
List parse_all(const std::vector<std::pair<std::string, std::string>>& declarations);

// One declaration; false, with `error` saying where and what, on a fault.
bool parse(const std::string& name, const std::string& text, Program& program, std::string& error);

// A dialogue's value: answers separated by blanks, written with the escapes
// \n \r \t \e \0 \\ and \xHH (two hex digits; a blank in an answer is \x20).
bool parse_dialogue(const std::string& value, std::vector<std::string>& answers,
                    std::string& error);

// The answers one after another, as a run reads them.
std::string joined(const std::vector<std::string>& answers);

// The program named, or nullptr.
const Program* find(const std::vector<Program>& programs, const std::string& name);

}  // namespace program_list
