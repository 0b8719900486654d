#pragma once

// programs/list.txt read as the tests of the suite as a whole read it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.hpp"

namespace suite_test {

struct Listed {
  std::string name, encoding, input;
};

inline std::string trimmed(const std::string& s) {
  auto first = s.find_first_not_of(' ');
  auto last = s.find_last_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, last - first + 1);
}

// The programs in the list's order.
inline std::vector<Listed> listed() {
  std::vector<Listed> all;
  std::istringstream list(testing_support::read_file(SUITE_SOURCE_DIR "/programs/list.txt"));
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(trimmed(field));
    EXPECT_EQ(fields.size(), 5u) << line;
    if (fields.size() == 5) all.push_back({fields[0], fields[1], fields[2]});
  }
  return all;
}

}  // namespace suite_test
