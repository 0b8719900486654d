#include "tests/support/program_list.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>

namespace program_list {
namespace {

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> words(const std::string& value) {
  std::vector<std::string> all;
  std::size_t at = 0;
  while ((at = value.find_first_not_of(" \t", at)) != std::string::npos) {
    const std::size_t end = std::min(value.find_first_of(" \t", at), value.size());
    all.push_back(value.substr(at, end - at));
    at = end;
  }
  return all;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One answer's escapes turned into bytes. Anything the scripts' printf '%b'
// would read otherwise is refused: an unknown escape, \x without two hex
// digits, \0 before an octal digit.
bool unescaped(const std::string& word, std::string& bytes, std::string& error) {
  bytes.clear();
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '\\') {
      bytes += word[i];
      continue;
    }
    const char e = i + 1 < word.size() ? word[++i] : '\0';
    switch (e) {
      case 'n': bytes += '\n'; break;
      case 'r': bytes += '\r'; break;
      case 't': bytes += '\t'; break;
      case 'e': bytes += '\x1b'; break;
      case '\\': bytes += '\\'; break;
      case '0':
        if (i + 1 < word.size() && word[i + 1] >= '0' && word[i + 1] <= '7') {
          error = "\\0 before an octal digit in '" + word + "' (write \\x00)";
          return false;
        }
        bytes += '\0';
        break;
      case 'x': {
        const int high = i + 1 < word.size() ? hex_digit(word[i + 1]) : -1;
        const int low = i + 2 < word.size() ? hex_digit(word[i + 2]) : -1;
        if (high < 0 || low < 0) {
          error = "\\x without two hex digits in '" + word + "'";
          return false;
        }
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        error = "an escape other than \\n \\r \\t \\e \\0 \\\\ \\xHH in '" + word + "'";
        return false;
    }
  }
  return true;
}

bool one_of(const std::string& value, std::initializer_list<const char*> allowed) {
  return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return value == a; });
}

std::string read_text(const std::filesystem::path& path, bool& found) {
  std::string text;
  std::FILE* f = std::fopen(path.string().c_str(), "rb");
  found = f != nullptr;
  if (f == nullptr) return text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
  std::fclose(f);
  return text;
}

}  // namespace

bool parse_dialogue(const std::string& value, std::vector<std::string>& answers,
                    std::string& error) {
  answers.clear();
  for (const auto& word : words(value)) {
    std::string bytes;
    if (!unescaped(word, bytes, error)) return false;
    answers.push_back(bytes);
  }
  return true;
}

bool parse(const std::string& name, const std::string& text, Program& program, std::string& error) {
  program = Program{};
  program.name = name;
  const std::string where = "programs/" + name + "/program.txt";
  std::vector<std::string> seen;
  std::string prints_reals;
  bool bench_dialogue_given = false;
  std::size_t line_start = 0;
  for (int line_number = 1; line_start < text.size(); ++line_number) {
    std::size_t line_end = text.find('\n', line_start);
    if (line_end == std::string::npos) line_end = text.size();
    const std::string line = text.substr(line_start, line_end - line_start);
    line_start = line_end + 1;
    const std::string at = where + ":" + std::to_string(line_number) + ": ";
    if (trimmed(line).empty() || line[0] == '#') continue;

    const std::size_t colon = line.find(':');
    const std::string key = line.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : trimmed(line.substr(colon + 1));
    if (colon == std::string::npos ||
        !one_of(key, {"about", "about-hu", "encoding", "input", "keys", "prints-reals", "reads",
                      "creates", "dialogue", "bench-dialogue"})) {
      error = at + "not a line 'KEY: value' of a known key";
      return false;
    }
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
      error = at + key + " given twice";
      return false;
    }
    seen.push_back(key);

    bool valid = true;
    std::string why;
    if (key == "about") {
      program.about = value;
      valid = !value.empty();
    } else if (key == "about-hu") {
      program.about_hu = value;
      valid = !value.empty();
    } else if (key == "encoding") {
      program.encoding = value;
      valid = one_of(value, {"utf-8", "cp1250"});
    } else if (key == "input") {
      program.input = value;
      valid = one_of(value, {"keys", "answers"});
    } else if (key == "keys") {
      program.keys = words(value);
      valid = !program.keys.empty();
      for (const std::string& named : program.keys) {
        valid =
            valid && (one_of(named, {"esc", "up", "down", "home", "end", "pgup", "pgdn", "any"}) ||
                      (named.size() == 1 && named[0] >= '0' && named[0] <= '9'));
      }
    } else if (key == "prints-reals") {
      prints_reals = value;
      valid = one_of(value, {"yes", "no"});
    } else if (key == "reads") {
      program.reads = words(value);
    } else if (key == "creates") {
      program.creates = words(value);
    } else if (key == "dialogue") {
      valid = parse_dialogue(value, program.dialogue, why);
    } else {
      bench_dialogue_given = true;
      valid = parse_dialogue(value, program.bench_dialogue, why) && !value.empty();
    }
    if (!valid) {
      error = at + (why.empty() ? "'" + value + "' is no value " + key + " takes" : why);
      return false;
    }
  }
  for (const char* required :
       {"about", "about-hu", "encoding", "input", "prints-reals", "dialogue"}) {
    if (std::find(seen.begin(), seen.end(), required) == seen.end()) {
      error = where + ": no " + required + " line";
      return false;
    }
  }
  if ((program.input == "keys") != !program.keys.empty()) {
    error = where +
            ": a program whose input is keys names the keys it waits for (keys:), and "
            "only such a program";
    return false;
  }
  program.prints_reals = prints_reals == "yes";
  if (!bench_dialogue_given) program.bench_dialogue = program.dialogue;
  return true;
}

List parse_all(const std::vector<std::pair<std::string, std::string>>& declarations) {
  List list;
  for (const auto& [name, text] : declarations) {
    Program program;
    std::string error;
    if (!parse(name, text, program, error)) {
      if (list.error.empty()) list.error = error;
      continue;
    }
    list.programs.push_back(program);
  }
  std::sort(list.programs.begin(), list.programs.end(),
            [](const Program& a, const Program& b) { return a.name < b.name; });
  return list;
}

List read_folder(const std::string& programs_folder) {
  std::vector<std::pair<std::string, std::string>> declarations;
  std::string missing;
  std::error_code failed;
  for (const auto& entry : std::filesystem::directory_iterator(programs_folder, failed)) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    bool found = false;
    std::string text = read_text(entry.path() / "program.txt", found);
    if (!found && missing.empty()) missing = "programs/" + name + " has no program.txt";
    if (found) declarations.emplace_back(name, text);
  }
  List list = parse_all(declarations);
  if (failed) list.error = "cannot list " + programs_folder + ": " + failed.message();
  if (list.error.empty()) list.error = missing;
  return list;
}

std::string joined(const std::vector<std::string>& answers) {
  std::string all;
  for (const auto& answer : answers) all += answer;
  return all;
}

const Program* find(const std::vector<Program>& programs, const std::string& name) {
  for (const auto& p : programs) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

}  // namespace program_list
