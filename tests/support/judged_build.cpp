/*
 * Reads the judged build's settings from the environment on the first call of judged_build and
 * answers questions from them: which build is judged, what command starts a program, and how its
 * output bytes read back in text mode.
 */
#include "tests/support/judged_build.hpp"

#include <cstdlib>
#include <sstream>
#include <utility>

namespace testing_support {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

JudgedBuild from_environment() {
  JudgedBuild build;
  build.program_dir = environment("SUITE_PROGRAM_DIR");
  build.program_suffix = environment("SUITE_PROGRAM_SUFFIX");
  std::istringstream launcher(environment("SUITE_LAUNCHER"));
  // The launcher is split at whitespace, so no single word of it can contain a blank.
  for (std::string word; launcher >> word;) build.launcher.push_back(word);
  build.crlf = !environment("SUITE_CRLF").empty();
  // The Windows and web flags count only when SUITE_PROGRAM_DIR is set, so this build's own
  // programs are never judged as Windows or web ones.
  build.windows = !build.program_dir.empty() && !environment("SUITE_WINDOWS").empty();
  build.web = !build.program_dir.empty() && !environment("SUITE_WEB").empty();
  return build;
}

}  // namespace

const JudgedBuild& judged_build() {
  // A function-local static, so the environment is read on the first call only, and later changes
  // to it go unseen.
  static const JudgedBuild build = from_environment();
  return build;
}

bool judging_another_build() { return !judged_build().program_dir.empty(); }

bool judging_windows_build() { return judged_build().windows; }

bool judging_web_build() { return judged_build().web; }

std::vector<std::string> program_command(const std::string& program) {
  const JudgedBuild& build = judged_build();
  const std::string bin_dir = SUITE_BIN_DIR "/";
  // A program such as SUITE_BIN_DIR "/calc" becomes the launcher words followed by program_dir +
  // "/calc" + suffix; any path outside this build's bin folder is returned as named.
  if (build.program_dir.empty() || program.compare(0, bin_dir.size(), bin_dir) != 0) {
    return {program};
  }
  std::vector<std::string> command = build.launcher;
  command.push_back(build.program_dir + "/" + program.substr(bin_dir.size()) +
                    build.program_suffix);
  return command;
}

std::string fold_crlf(std::string text) {
  std::string::size_type to = 0;
  for (std::string::size_type from = 0; from < text.size(); ++from) {
    // A CR is dropped only when an LF follows it, so "a\r\nb\r" becomes "a\nb\r".
    if (text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n') continue;
    text[to++] = text[from];
  }
  text.resize(to);
  return text;
}

std::string read_in_text_mode(std::string bytes) {
  return judged_build().crlf ? fold_crlf(std::move(bytes)) : bytes;
}

}  // namespace testing_support
