// Each folder of programs/ is a program, declared in its program.txt. The
// build, ./run, run.cmd, bench/run, .ci/run and the tests read the
// declarations; what cannot read them is checked against them here, and so is
// the tests' reader itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_list.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using program_list::Program;
using testing_support::read_file;

std::vector<Program> declared() {
  return program_list::read_folder(SUITE_SOURCE_DIR "/programs").programs;
}

std::vector<std::string> names(const std::vector<Program>& programs) {
  std::vector<std::string> all;
  for (const auto& p : programs) all.push_back(p.name);
  return all;
}

// The rows of the README's table of programs, the one headed "| Program |".
std::vector<std::string> readme_rows() {
  std::vector<std::string> rows;
  std::istringstream readme(read_file(SUITE_SOURCE_DIR "/README.md"));
  bool in_table = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("| Program |", 0) == 0)
      in_table = true;
    else if (line.rfind("|", 0) != 0)
      in_table = false;
    else if (in_table && line.rfind("| `", 0) == 0)
      rows.push_back(line);
  }
  return rows;
}

// The program a row names, in its first cell.
std::string row_program(const std::string& row) { return row.substr(3, row.find('`', 3) - 3); }

TEST(ProgramList, EveryFolderIsADeclaredProgram) {
  const auto list = program_list::read_folder(SUITE_SOURCE_DIR "/programs");
  EXPECT_EQ(list.error, "");
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(SUITE_SOURCE_DIR "/programs")) {
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  }
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(names(list.programs), folders);
}

TEST(ProgramList, ReadmeTableFollowsTheDeclarations) {
  std::vector<std::string> readme;
  for (const auto& row : readme_rows()) readme.push_back(row_program(row));
  EXPECT_EQ(readme, names(declared())) << "one row a program, in name order";
}

// The README marks each Windows-1250 program so in its row, and no other.
TEST(ProgramList, ReadmeMarksTheWindows1250Programs) {
  std::vector<std::string> marked;
  for (const auto& row : readme_rows()) {
    if (row.find("(Windows-1250)") != std::string::npos) marked.push_back(row_program(row));
  }
  std::vector<std::string> cp1250;
  for (const auto& p : declared()) {
    if (p.encoding == "cp1250") cp1250.push_back(p.name);
  }
  EXPECT_EQ(marked, cp1250);
}

// A program started in a working copy (./run) leaves its files there: git
// ignores them at any level.
TEST(ProgramList, GitIgnoresTheFilesTheProgramsCreate) {
  std::vector<std::string> ignored;
  std::istringstream lines(read_file(SUITE_SOURCE_DIR "/.gitignore"));
  for (std::string line; std::getline(lines, line);) ignored.push_back(line);
  for (const auto& p : declared()) {
    for (const auto& file : p.creates) {
      EXPECT_NE(std::find(ignored.begin(), ignored.end(), file), ignored.end())
          << p.name << " creates " << file << ", which .gitignore does not name";
    }
  }
}

// ---- the reader ----

const std::string kPlain =
    "about: adds\n"
    "about-hu: összead\n"
    "encoding: utf-8\n"
    "input: answers\n"
    "prints-reals: no\n";

TEST(ProgramDeclaration, ReadsEveryKey) {
  Program p;
  std::string error;
  ASSERT_TRUE(program_list::parse("adder",
                                  "# a comment\n"
                                  "about:  adds two numbers, then stops \r\n"
                                  "about-hu: összead két számot, majd megáll\n"
                                  "encoding: cp1250\n"
                                  "\n"
                                  "input: keys\n"
                                  "keys: pgdn  esc 1\n"
                                  "prints-reals: yes\n"
                                  "reads: a.txt  b.txt\n"
                                  "creates: c.dat\n"
                                  "dialogue: 1\\n \\e[6~ \\0P \\x20\\x41 a\\\\b\\r\\t\n",
                                  p, error))
      << error;
  EXPECT_EQ(p.name, "adder");
  EXPECT_EQ(p.about, "adds two numbers, then stops");
  EXPECT_EQ(p.about_hu, "összead két számot, majd megáll");
  EXPECT_EQ(p.encoding, "cp1250");
  EXPECT_EQ(p.input, "keys");
  EXPECT_EQ(p.keys, (std::vector<std::string>{"pgdn", "esc", "1"}));
  EXPECT_TRUE(p.prints_reals);
  EXPECT_EQ(p.reads, (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(p.creates, (std::vector<std::string>{"c.dat"}));
  EXPECT_TRUE(p.starts_in_its_folder());
  const std::vector<std::string> answers = {"1\n", "\x1b[6~", std::string("\0P", 2), " A",
                                            "a\\b\r\t"};
  EXPECT_EQ(p.dialogue, answers);
  EXPECT_EQ(p.bench_dialogue, answers) << "the dialogue, when no other is given";
}

TEST(ProgramDeclaration, ABenchDialogueOfItsOwn) {
  Program p;
  std::string error;
  ASSERT_TRUE(
      program_list::parse("adder", kPlain + "dialogue: 1\\n 2\\n\nbench-dialogue: 0\\n", p, error))
      << error;
  EXPECT_EQ(p.dialogue, (std::vector<std::string>{"1\n", "2\n"}));
  EXPECT_EQ(p.bench_dialogue, (std::vector<std::string>{"0\n"}));
  EXPECT_FALSE(p.starts_in_its_folder());
  EXPECT_FALSE(p.prints_reals);
}

TEST(ProgramDeclaration, RefusesWhatItCannotRead) {
  struct Case {
    std::string text;
    std::string error;  // a part of the error
  };
  const std::string where = "programs/adder/program.txt";
  const std::vector<Case> cases = {
      {kPlain, where + ": no dialogue line"},
      {"encoding: utf-8\ninput: answers\nprints-reals: no\ndialogue:\n", "no about line"},
      {"about: x\nencoding: utf-8\ninput: answers\nprints-reals: no\ndialogue:\n",
       "no about-hu line"},
      {kPlain + "dialogue:\ndialogue: 1\\n\n", ":7: dialogue given twice"},
      {kPlain + "dialogue:\nname: adder\n", ":7: not a line 'KEY: value' of a known key"},
      {kPlain + "dialogue:\njust words\n", ":7: not a line"},
      {" " + kPlain + "dialogue:\n", ":1: not a line"},
      {"about:\nencoding: utf-8\ninput: answers\nprints-reals: no\ndialogue:\n",
       ":1: '' is no value about takes"},
      {"about: x\nencoding: utf8\ninput: answers\nprints-reals: no\ndialogue:\n",
       ":2: 'utf8' is no value encoding takes"},
      {"about: x\nencoding: utf-8\ninput: key\nprints-reals: no\ndialogue:\n",
       ":3: 'key' is no value input takes"},
      {"about: x\nencoding: utf-8\ninput: keys\nprints-reals: 1\ndialogue:\n",
       ":4: '1' is no value prints-reals takes"},
      // The keys a key program waits for: named by such a program only, each one
      // the page's key bar has.
      {kPlain + "dialogue:\nkeys: any\n", "whose input is keys names the keys"},
      {"about: x\nabout-hu: y\nencoding: utf-8\ninput: keys\nprints-reals: no\ndialogue:\n",
       "whose input is keys names the keys"},
      {kPlain + "dialogue:\nkeys: esc left\n", ":7: 'esc left' is no value keys takes"},
      {kPlain + "dialogue:\nkeys: 10\n", ":7: '10' is no value keys takes"},
      {kPlain + "dialogue: 1\\n\nbench-dialogue:\n", ":7: '' is no value bench-dialogue takes"},
      // What printf '%b' in the scripts would read otherwise.
      {kPlain + "dialogue: \\01\n", "\\0 before an octal digit in '\\01'"},
      {kPlain + "dialogue: \\x1\n", "\\x without two hex digits in '\\x1'"},
      {kPlain + "dialogue: \\xg0\n", "\\x without two hex digits"},
      {kPlain + "dialogue: a\\q\n", "an escape other than"},
      {kPlain + "dialogue: a\\\n", "an escape other than"},
  };
  for (const auto& c : cases) {
    Program p;
    std::string error;
    EXPECT_FALSE(program_list::parse("adder", c.text, p, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n" << error;
  }
}

TEST(ProgramDeclaration, AFolderWithoutOneIsAFault) {
  testing_support::TempDir dir;
  std::filesystem::create_directory(dir.file("adder"));
  std::filesystem::create_directory(dir.file("bare"));
  testing_support::write_file(dir.file("adder/program.txt"), kPlain + "dialogue: 1\\n\n");
  testing_support::write_file(dir.file("notes.txt"), "not a program");
  const auto list = program_list::read_folder(dir.path());
  EXPECT_EQ(list.error, "programs/bare has no program.txt");
  EXPECT_EQ(names(list.programs), std::vector<std::string>{"adder"});
}

}  // namespace
