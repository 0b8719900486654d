#pragma once

// The ordinary run of every program, shared by the hostile-input tests and the
// memcheck runs.

#include <algorithm>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace robustness {

using testing_support::TempDir;

struct Program {
  const char* name;
  // One ordinary, complete run, answer by answer: what is typed at each
  // prompt, key presses included ("\x1b" is Esc).
  std::vector<std::string> answers;
};

inline const std::vector<Program> kPrograms = {
    {"indexed-store", {"1\n", "b\n", "xyz\n", "2\n", "c\n", "3\n", "0\n"}},
    {"paged-list",
     {"3\n", "10\n", "20\n", "30\n", "2\n", "\x1b[6~", "\x1b[A", std::string("\0P", 2), "\x1b"}},
    {"heap-sort", {}},
    {"quick-sort", {}},
    {"ring-puzzle", {"2\n", "a", "\x1b[B"}},
    {"digit-expr", {"1+2-3\n"}},
    {"base-convert", {"255\n", "16\n"}},
    {"char-stats", {"mama\n"}},
    {"distinct-chars", {"abc\n"}},
    {"text-pager", {" ", " ", " "}},
    {"shop-debts", {"2\n", "1\n", "alma\n", "5\n", "korte\n", "7\n", "3\n", "4\n"}},
    {"column-purge", {"2\n", "2\n", "1\n", "2\n", "1\n", "3\n"}},
    {"mean-deviation", {"2\n", "1\n", "3\n"}},
    {"positive-stats", {"3\n", "1.5\n", "-2\n", "2.5\n"}},
    {"monotone-check", {"3\n", "1\n", "2\n", "2\n"}},
    {"circle-metrics", {"2\n"}},
};

// Test names and messages show the program by its name.
inline void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

inline std::string dialogue(const Program& p) {
  std::string all;
  for (const auto& answer : p.answers) all += answer;
  return all;
}

inline std::string program_path(const Program& p) {
  return std::string(SUITE_BIN_DIR "/") + p.name;
}

// text-pager lists its source, so it runs beside it; the others in a folder
// of their own, where the record store keeps its files.
inline std::string workdir_for(const Program& p, const TempDir& dir) {
  if (std::strcmp(p.name, "text-pager") == 0) return SUITE_SOURCE_DIR "/programs/text-pager";
  return dir.path();
}

inline std::string shown(const std::string& input) {
  std::string text = input.substr(0, 60);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '.';
  }
  return "input of " + std::to_string(input.size()) + " bytes starting \"" + text + "\"";
}

inline std::string param_name(const testing::TestParamInfo<Program>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// The suite's list of programs: the words of each line not a comment,
// without the blanks around them: name, encoding, input, what it does.
inline std::vector<std::vector<std::string>> listed_lines() {
  std::vector<std::vector<std::string>> lines;
  std::istringstream list(testing_support::read_file(SUITE_SOURCE_DIR "/programs/list.txt"));
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream columns(line);
    for (std::string field; std::getline(columns, field, '|');) {
      std::size_t first = field.find_first_not_of(' ');
      std::size_t last = field.find_last_not_of(' ');
      fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
    }
    lines.push_back(fields);
  }
  return lines;
}

inline std::vector<std::string> listed_programs() {
  std::vector<std::string> names;
  for (const auto& fields : listed_lines()) names.push_back(fields[0]);
  return names;
}

// The encoding of a program's texts, as the list gives it.
inline std::string listed_encoding(const std::string& name) {
  for (const auto& fields : listed_lines()) {
    if (fields[0] == name && fields.size() > 1) return fields[1];
  }
  return "";
}

}  // namespace robustness
