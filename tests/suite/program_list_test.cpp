// programs/list.txt is the one list of the programs. The build, ./run,
// run.cmd, bench/run and .ci/run read it; what cannot read it is checked here.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "listed_programs.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using suite_test::listed;
using testing_support::read_file;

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

std::vector<std::string> readme_programs() {
  std::vector<std::string> names;
  for (const auto& row : readme_rows()) names.push_back(row_program(row));
  return names;
}

TEST(ProgramList, NamesEveryProgramFolderOnce) {
  std::vector<std::string> names;
  for (const auto& p : listed()) names.push_back(p.name);
  std::vector<std::string> folders;
  for (const auto& entry : std::filesystem::directory_iterator(SUITE_SOURCE_DIR "/programs")) {
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::sort(folders.begin(), folders.end());
  EXPECT_EQ(names, folders);
}

TEST(ProgramList, ReadmeTableFollowsTheList) {
  std::vector<std::string> names;
  for (const auto& p : listed()) names.push_back(p.name);
  EXPECT_EQ(readme_programs(), names);
}

// The README marks each Windows-1250 program so in its row, and no other.
TEST(ProgramList, ReadmeMarksTheWindows1250Programs) {
  std::vector<std::string> marked;
  for (const auto& row : readme_rows()) {
    if (row.find("(Windows-1250)") != std::string::npos) marked.push_back(row_program(row));
  }
  std::vector<std::string> cp1250;
  for (const auto& p : listed()) {
    if (p.encoding == "cp1250") cp1250.push_back(p.name);
  }
  EXPECT_EQ(marked, cp1250);
}

}  // namespace
