// What the pager's pipe and terminal tests share: files of its own name and
// the text it shows before each pause.
#pragma once

#include <string>
#include <vector>

namespace pager_test {

inline constexpr const char* kName = "text-pager.cpp";

// `count` numbered lines, each with its line break.
inline std::string lines(int from, int count) {
  std::string text;
  for (int i = from; i < from + count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// Line `number`, `width` bytes long with its line break.
inline std::string wide_line(int number, std::size_t width) {
  std::string text = "line " + std::to_string(number);
  text.resize(width - 1, '.');
  return text + "\n";
}

// `count` lines of `width` bytes each, numbered from `from`.
inline std::string wide_lines(int from, int count, std::size_t width) {
  std::string text;
  for (int i = from; i < from + count; ++i) text += wide_line(i, width);
  return text;
}

// A file and the text the pager shows before each pause, in order, then what
// follows the last pause; no pages: a file for the pipe only.
struct Case {
  const char* what;
  std::string file;
  std::vector<std::string> pages;
};

inline const std::vector<Case>& cases() {
  using namespace std::string_literals;
  static const std::vector<Case> all = {
      {"empty file: no pause", "", {""}},
      {"no line break at all: no pause", "just one line", {"just one line"}},
      {"exactly 20 lines: one pause after line 20", lines(1, 20), {lines(1, 20), ""}},
      {"45 lines: pauses after 20, 40 and 45",
       lines(1, 45),
       {lines(1, 20), lines(21, 20), lines(41, 5), ""}},
      {"20 lines and a 21st without a line break", lines(1, 20) + "last", {lines(1, 20), "last"}},
      {"19 lines and a 20th without a line break: one pause at the end",
       lines(1, 19) + "twentieth",
       {lines(1, 19) + "twentieth", ""}},
      {"40 lines: two pauses", lines(1, 40), {lines(1, 20), lines(21, 20), ""}},
      // Files longer than the pager reads at once, whose pages must still end
      // exactly at every 20th line break.
      {"pages over 4096 bytes, cut inside a line",
       wide_lines(1, 45, 100),
       {wide_lines(1, 20, 100), wide_lines(21, 20, 100), wide_lines(41, 5, 100), ""}},
      {"the 40th line break as byte 4096",
       wide_lines(1, 39, 100) + wide_line(40, 196) + "tail",
       {wide_lines(1, 20, 100), wide_lines(21, 19, 100) + wide_line(40, 196), "tail"}},
      {"a long file with pages far apart",
       wide_lines(1, 20, 1000) + wide_lines(21, 21, 10),
       {wide_lines(1, 20, 1000), wide_lines(21, 20, 10), wide_line(41, 10), ""}},
      {"bytes as they are", "\xc3\xa1rv\xedzt\x00\xff\r\n\tend\n"s, {}},
  };
  return all;
}

}  // namespace pager_test
