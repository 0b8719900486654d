#pragma once

// The programs of the suite as their folders declare them, each in its
// programs/NAME/program.txt. The build reads and checks the declarations
// once (cmake/ProgramList.cmake) and writes them as a table, compiled in
// here. Plain C++ (no GoogleTest, no POSIX), so that the Windows console test
// compiles it in too.

#include <string>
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

// Every program, in name order, as the build read them.
const std::vector<Program>& programs();

// The answers one after another, as a run reads them.
std::string joined(const std::vector<std::string>& answers);

// The program named, or nullptr.
const Program* find(const std::string& name);

}  // namespace program_list
