#pragma once

// Every program with its short dialogue, as its folder declares it, shared by
// the hostile-input tests and the memcheck runs.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/program_list.hpp"
#include "tests/support/temp_dir.hpp"

namespace program_list {

// Test names and messages show the program by its name.
inline void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

}  // namespace program_list

namespace robustness {

using program_list::Program;
using testing_support::TempDir;

inline const std::vector<Program>& programs() { return program_list::programs(); }

inline std::string dialogue(const Program& p) { return program_list::joined(p.dialogue); }

inline std::string program_path(const Program& p) {
  return std::string(SUITE_BIN_DIR "/") + p.name;
}

// A program that reads a file of its own runs beside it; the others in a
// folder of their own, where the record store keeps its files.
inline std::string workdir_for(const Program& p, const TempDir& dir) {
  if (p.starts_in_its_folder()) return SUITE_SOURCE_DIR "/programs/" + p.name;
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

}  // namespace robustness
