#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The lines of `text` without their line breaks; an unterminated last line
// counts too, and no empty line follows the last line break.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace testing_support
