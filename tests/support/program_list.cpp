/*
 * Holds the compiled-in program table and looks programs up in it by exact name, in table order.
 */
#include "tests/support/program_list.hpp"

namespace program_list {

const std::vector<Program>& programs() {
  using namespace std::string_literals;  // a dialogue's answer may hold the byte 0
  // Built once, on the first call, from the generated table.
  static const std::vector<Program> all = {
#include "programs.inc"
  };
  return all;
}

std::string joined(const std::vector<std::string>& answers) {
  std::string all;
  for (const auto& answer : answers) all += answer;
  return all;
}

const Program* find(const std::string& name) {
  for (const auto& p : programs()) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

}  // namespace program_list
