// Each folder of programs/ is a program, declared in its program.txt. The
// build reads the declarations once (cmake/ProgramList.cmake) and writes them
// for the tests, the page and the scripts. Its reader is tried here on
// made-up folders; what it read of this tree is checked against what cannot
// read it (the folders, the README, .gitignore), and its writers against
// each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_list.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using program_list::Program;
using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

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

// ---- what the build read of this tree ----

TEST(ProgramList, EveryFolderIsADeclaredProgram) {
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(SUITE_SOURCE_DIR "/programs")) {
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  }
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(names(program_list::programs()), folders);
}

TEST(ProgramList, ReadmeTableFollowsTheDeclarations) {
  std::vector<std::string> readme;
  for (const auto& row : readme_rows()) readme.push_back(row_program(row));
  EXPECT_EQ(readme, names(program_list::programs())) << "one row a program, in name order";
}

// The README marks each Windows-1250 program so in its row, and no other.
TEST(ProgramList, ReadmeMarksTheWindows1250Programs) {
  std::vector<std::string> marked;
  for (const auto& row : readme_rows()) {
    if (row.find("(Windows-1250)") != std::string::npos) marked.push_back(row_program(row));
  }
  std::vector<std::string> cp1250;
  for (const auto& p : program_list::programs()) {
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
  for (const auto& p : program_list::programs()) {
    for (const auto& file : p.creates) {
      EXPECT_NE(std::find(ignored.begin(), ignored.end(), file), ignored.end())
          << p.name << " creates " << file << ", which .gitignore does not name";
    }
  }
}

// The C++ table and the scripts' list, written apart, give each dialogue the
// same bytes: the list's through programs/programs.sh and printf '%b'.
TEST(ProgramList, TheTableAndTheScriptsListAgree) {
  for (const auto& p : program_list::programs()) {
    for (const char* key : {"dialogue", "bench-dialogue"}) {
      auto r = testing_support::run_program(
          "bash", "", "", std::chrono::seconds(20),
          {"-c",
           "source \"$0\" && read_program_list \"$1\" && program_fact \"$2\" \"$3\" && "
           "dialogue_bytes \"$program_fact\"",
           SUITE_SOURCE_DIR "/programs/programs.sh", SUITE_PROGRAM_LIST, p.name, key});
      ASSERT_TRUE(r.exited && r.status == 0) << r.err;
      const auto& answers = std::string(key) == "dialogue" ? p.dialogue : p.bench_dialogue;
      EXPECT_EQ(r.out, program_list::joined(answers)) << p.name << " " << key;
    }
  }
}

// ---- the reader, on made-up folders ----

struct Read {
  bool passed = false;
  std::string err;    // what it said, on one line
  std::string list;   // programs.list without its first line
  std::string table;  // programs.inc without its first line
  std::string page;   // programs.js
};

// The reader on a programs folder of one program, `adder`, declared by
// `declaration`; its folder holds `files` besides.
Read read(const std::string& declaration, const std::vector<std::string>& files = {}) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("programs/adder"));
  write_file(dir.file("programs/adder/program.txt"), declaration);
  write_file(dir.file("programs/adder/CMakeLists.txt"), "");
  for (const auto& file : files) write_file(dir.file("programs/adder/" + file), "text\n");
  auto r = testing_support::run_program(
      SUITE_CMAKE_COMMAND, "", dir.path(), std::chrono::seconds(30),
      {"-DPROGRAMS_DIR=" + dir.file("programs"), "-DOUTPUT_DIR=" + dir.file("out"), "-P",
       SUITE_SOURCE_DIR "/cmake/ProgramList.cmake"});
  Read result;
  result.passed = r.exited && r.status == 0;
  // CMake wraps its message in indented lines: one line again.
  for (char c : r.err) {
    const bool blank = c == ' ' || c == '\n';
    if (!blank || (!result.err.empty() && result.err.back() != ' ')) result.err += blank ? ' ' : c;
  }
  auto without_first_line = [](const std::string& text) {
    const auto end = text.find('\n');
    return end == std::string::npos ? "" : text.substr(end + 1);
  };
  result.list = without_first_line(read_file(dir.file("out/programs.list")));
  result.table = without_first_line(read_file(dir.file("out/programs.inc")));
  result.page = read_file(dir.file("out/programs.js"));
  return result;
}

const std::string kPlain =
    "about: adds\n"
    "about-hu: összead\n"
    "encoding: utf-8\n"
    "input: answers\n"
    "prints-reals: no\n";

// The list's lines of `adder`, each "adder<TAB>KEY<TAB>VALUE".
std::string listed(const std::vector<std::pair<std::string, std::string>>& values) {
  std::string text;
  for (const auto& [key, value] : values) text += "adder\t" + key + "\t" + value + "\n";
  return text;
}

TEST(ProgramReader, ReadsEveryKeyAndWritesTheTables) {
  struct Case {
    const char* what;
    std::string declaration;
    std::vector<std::string> files;
    std::string list;
    std::string table;
    // The page's entry of it ends so: its part of the page and its picture,
    // none by default.
    std::string page_end = "page: \"\", picture: \"\" },\n];\n";
  };
  // Every line of a Windows checkout ends in CR LF: no value keeps the CR.
  std::string crlf =
      "# a comment\r\n"
      "about:  adds two numbers; then stops \r\n"
      "about-hu: összead \"két\" számot\r\n"
      "encoding: cp1250\r\n"
      "\r\n"
      "input: keys\r\n"
      "keys: pgdn  esc 1\r\n"
      "prints-reals: yes\r\n"
      "reads: a.txt  b.txt\r\n"
      "creates: c.dat\r\n"
      "dialogue: 1\\n x\r\n";
  const std::vector<Case> cases = {
      {"CR LF line ends, every key",
       crlf,
       {"a.txt", "b.txt"},
       listed({{"about", "adds two numbers; then stops"},
               {"about-hu", "összead \"két\" számot"},
               {"encoding", "cp1250"},
               {"input", "keys"},
               {"keys", "pgdn esc 1"},
               {"prints-reals", "yes"},
               {"reads", "a.txt b.txt"},
               {"creates", "c.dat"},
               {"dialogue", "1\\x0a x"},
               {"bench-dialogue", "1\\x0a x"},
               {"page", ""},
               {"picture", ""}}),
       "{\"adder\"s, \"adds two numbers; then stops\"s, \"összead \\\"két\\\" számot\"s, "
       "\"cp1250\"s, \"keys\"s, {\"pgdn\", \"esc\", \"1\"}, true, {\"a.txt\"s, \"b.txt\"s}, "
       "{\"c.dat\"s}, {\"1\\012\"s, \"x\"s}, {\"1\\012\"s, \"x\"s}},\n"},
      // Each escape as its byte: in octal for C++, three digits so that no
      // digit after it joins it; as \xHH for printf '%b', a blank in an
      // answer too.
      {"escapes in a dialogue",
       kPlain + "dialogue: 1\\n \\e[6~ \\0P \\x20\\x41 a\\\\b\\r\\t \\x00\\x7e\"?\n",
       {},
       listed(
           {{"about", "adds"},
            {"about-hu", "összead"},
            {"encoding", "utf-8"},
            {"input", "answers"},
            {"keys", ""},
            {"prints-reals", "no"},
            {"reads", ""},
            {"creates", ""},
            {"dialogue", "1\\x0a \\x1b[6~ \\x00P \\x20A a\\x5cb\\x0d\\x09 \\x00~\\x22\\x3f"},
            {"bench-dialogue", "1\\x0a \\x1b[6~ \\x00P \\x20A a\\x5cb\\x0d\\x09 \\x00~\\x22\\x3f"},
            {"page", ""},
            {"picture", ""}}),
       "{\"adder\"s, \"adds\"s, \"összead\"s, \"utf-8\"s, \"answers\"s, {}, false, {}, {}, "
       "{\"1\\012\"s, \"\\033[6~\"s, \"\\000P\"s, \"\\040A\"s, \"a\\134b\\015\\011\"s, "
       "\"\\000~\\042\\077\"s}, "
       "{\"1\\012\"s, \"\\033[6~\"s, \"\\000P\"s, \"\\040A\"s, \"a\\134b\\015\\011\"s, "
       "\"\\000~\\042\\077\"s}},\n"},
      {"a bench dialogue of its own",
       kPlain + "dialogue: 1\\n 2\\n\n# shorter\nbench-dialogue:  0\\n \n",
       {},
       listed({{"about", "adds"},
               {"about-hu", "összead"},
               {"encoding", "utf-8"},
               {"input", "answers"},
               {"keys", ""},
               {"prints-reals", "no"},
               {"reads", ""},
               {"creates", ""},
               {"dialogue", "1\\x0a 2\\x0a"},
               {"bench-dialogue", "0\\x0a"},
               {"page", ""},
               {"picture", ""}}),
       "{\"adder\"s, \"adds\"s, \"összead\"s, \"utf-8\"s, \"answers\"s, {}, false, {}, {}, "
       "{\"1\\012\"s, \"2\\012\"s}, {\"0\\012\"s}},\n"},
      {"an empty dialogue, and so the bench's",
       kPlain + "dialogue:\n",
       {},
       listed({{"about", "adds"},
               {"about-hu", "összead"},
               {"encoding", "utf-8"},
               {"input", "answers"},
               {"keys", ""},
               {"prints-reals", "no"},
               {"reads", ""},
               {"creates", ""},
               {"dialogue", ""},
               {"bench-dialogue", ""},
               {"page", ""},
               {"picture", ""}}),
       "{\"adder\"s, \"adds\"s, \"összead\"s, \"utf-8\"s, \"answers\"s, {}, false, {}, {}, "
       "{}, {}},\n"},
      // A script of its folder that the page adds under its terminal: for
      // the page only, so the C++ table has no column for it.
      {"a part of the page",
       kPlain + "dialogue:\npage:  view-2.js \n",
       {"view-2.js"},
       listed({{"about", "adds"},
               {"about-hu", "összead"},
               {"encoding", "utf-8"},
               {"input", "answers"},
               {"keys", ""},
               {"prints-reals", "no"},
               {"reads", ""},
               {"creates", ""},
               {"dialogue", ""},
               {"bench-dialogue", ""},
               {"page", "view-2.js"},
               {"picture", ""}}),
       "{\"adder\"s, \"adds\"s, \"összead\"s, \"utf-8\"s, \"answers\"s, {}, false, {}, {}, "
       "{}, {}},\n",
       "page: \"view-2.js\", picture: \"\" },\n];\n"},
      // A script of its folder that draws its steps beside the terminal.
      {"a picture",
       kPlain + "dialogue:\npicture: heap_2.js\n",
       {"heap_2.js"},
       listed({{"about", "adds"},
               {"about-hu", "összead"},
               {"encoding", "utf-8"},
               {"input", "answers"},
               {"keys", ""},
               {"prints-reals", "no"},
               {"reads", ""},
               {"creates", ""},
               {"dialogue", ""},
               {"bench-dialogue", ""},
               {"page", ""},
               {"picture", "heap_2.js"}}),
       "{\"adder\"s, \"adds\"s, \"összead\"s, \"utf-8\"s, \"answers\"s, {}, false, {}, {}, "
       "{}, {}},\n",
       "page: \"\", picture: \"heap_2.js\" },\n];\n"},
  };
  for (const auto& c : cases) {
    Read r = read(c.declaration, c.files);
    ASSERT_TRUE(r.passed) << c.what << "\n" << r.err;
    EXPECT_EQ(r.list, c.list) << c.what;
    EXPECT_EQ(r.table, c.table) << c.what;
    EXPECT_TRUE(r.page.ends_with(c.page_end)) << c.what << "\n" << r.page;
  }
}

TEST(ProgramReader, RefusesWhatItCannotRead) {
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
      {kPlain + "dialogue:\nname: adder\n", ":7: 'name: adder' is no line 'KEY: value'"},
      {kPlain + "dialogue:\njust words\n", ":7: 'just words' is no line"},
      {" " + kPlain + "dialogue:\n", ":1: ' about: adds' is no line"},
      {"about:\nabout-hu: y\nencoding: utf-8\ninput: answers\nprints-reals: no\ndialogue:\n",
       "'about: ': about takes a line of text"},
      {"about: x\nabout-hu: y\nencoding: utf8\ninput: answers\nprints-reals: no\ndialogue:\n",
       "'encoding: utf8': encoding takes utf-8 or cp1250"},
      {"about: x\nabout-hu: y\nencoding: utf-8\ninput: key\nprints-reals: no\ndialogue:\n",
       "'input: key': input takes keys or answers"},
      {"about: x\nabout-hu: y\nencoding: utf-8\ninput: keys\nprints-reals: 1\ndialogue:\n",
       "'prints-reals: 1': prints-reals takes yes or no"},
      // The keys a key program waits for: named by such a program only, each one
      // the page's key bar has.
      {kPlain + "dialogue:\nkeys: any\n", "whose input is keys names the keys"},
      {"about: x\nabout-hu: y\nencoding: utf-8\ninput: keys\nprints-reals: no\ndialogue:\n",
       "whose input is keys names the keys"},
      {"about: x\nabout-hu: y\nencoding: utf-8\ninput: keys\nkeys: esc left\nprints-reals: "
       "no\ndialogue:\n",
       "'left' is no key keys: takes"},
      {"about: x\nabout-hu: y\nencoding: utf-8\ninput: keys\nkeys: 10\nprints-reals: "
       "no\ndialogue:\n",
       "'10' is no key keys: takes"},
      {kPlain + "dialogue: 1\\n\nbench-dialogue:\n", "an empty bench-dialogue"},
      {kPlain + "dialogue:\nreads: missing.txt\n", "it reads missing.txt, which its folder lacks"},
      // What printf '%b' in the scripts would read otherwise.
      {kPlain + "dialogue: \\01\n", "\\0 before an octal digit"},
      {kPlain + "dialogue: \\x1\n", "\\x without two hex digits"},
      {kPlain + "dialogue: \\xg0\n", "\\x without two hex digits"},
      {kPlain + "dialogue: a\\q\n", "an escape other than"},
      {kPlain + "dialogue: a\\\n", "an escape other than"},
      {kPlain + "dialogue: 1\\n\nbench-dialogue: \\x4\n", "\\x without two hex digits"},
      // A page part is a script of the program's own folder, there.
      {kPlain + "dialogue:\npage: missing.js\n",
       "its page part is missing.js, which its folder lacks"},
      {kPlain + "dialogue:\npage:\n", "'page: ': page takes the name of a script"},
      {kPlain + "dialogue:\npage: ../web/site/page.js\n", "page takes the name of a script"},
      {kPlain + "dialogue:\npage: view.css\n", "page takes the name of a script"},
      {kPlain + "dialogue:\npicture: missing.js\n",
       "its picture is missing.js, which its folder lacks"},
      {kPlain + "dialogue:\npicture: ../heap.js\n", "picture takes the name of a script"},
  };
  for (const auto& c : cases) {
    Read r = read(c.text);
    EXPECT_FALSE(r.passed) << c.text;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << c.text << "\n" << r.err;
  }
}

TEST(ProgramReader, AFolderWithoutADeclarationIsAFault) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("programs/bare"));
  write_file(dir.file("programs/bare/CMakeLists.txt"), "");
  write_file(dir.file("programs/notes.txt"), "not a program");
  auto r = testing_support::run_program(
      SUITE_CMAKE_COMMAND, "", dir.path(), std::chrono::seconds(30),
      {"-DPROGRAMS_DIR=" + dir.file("programs"), "-DOUTPUT_DIR=" + dir.file("out"), "-P",
       SUITE_SOURCE_DIR "/cmake/ProgramList.cmake"});
  EXPECT_TRUE(r.exited && r.status != 0);
  EXPECT_NE(r.err.find("programs/bare has no program.txt"), std::string::npos) << r.err;
}

}  // namespace
