/*
 * Splits text at each newline byte into lines, keeping the empty lines between breaks.
 */
#include "tests/support/lines.hpp"

namespace testing_support {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(text.substr(at, end - at));
  }
  // Text ending in a newline leaves at equal to its size, so nothing more is added.
  if (at < text.size()) lines.push_back(text.substr(at));
  return lines;
}

}  // namespace testing_support
