// cmake/CheckProgramTexts.cmake, which the build runs on each program, stops
// the build when a program's start or texts disagree with its declared
// encoding, or its key reads with its declared input. Tried here on small
// made-up programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using testing_support::TempDir;
using testing_support::write_file;

// Result of one check: passed holds only when the script exited with status 0 and also wrote its
// stamp; err is its standard error folded onto one line.
struct Checked {
  bool passed;
  std::string err;
};

// The check on a program whose main.cpp is `main` and whose routine is
// `routine`, declared with `encoding` and `input`.
Checked check(const std::string& encoding, const std::string& input, const std::string& main,
              const std::string& routine = "int Osszead(int a, int b) { return a + b; }\n") {
  // Each call gets a fresh folder, so the stamp is absent before the script runs and only this run
  // can create it.
  TempDir dir;
  write_file(dir.file("main.cpp"), main);
  write_file(dir.file("osszead.cpp"), routine);
  // Runs CMake in script mode (-P) on two files; SOURCES joins their paths with '|', and STAMP
  // names the file the check writes when it passes.
  auto r = testing_support::run_program(
      SUITE_CMAKE_COMMAND, "", dir.path(), std::chrono::seconds(30),
      {"-DNAME=adder", "-DENCODING=" + encoding, "-DINPUT=" + input,
       "-DMAIN=" + dir.file("main.cpp"),
       "-DSOURCES=" + dir.file("main.cpp") + "|" + dir.file("osszead.cpp"),
       "-DSTAMP=" + dir.file("checked"), "-P", SUITE_SOURCE_DIR "/cmake/CheckProgramTexts.cmake"});
  // The stamp must exist exactly when the status is 0: a pass without its stamp, or a stamp left
  // by a refused program, fails here even if the status alone looks right.
  const bool stamped = testing_support::file_exists(dir.file("checked"));
  EXPECT_EQ(stamped, r.exited && r.status == 0) << "the stamp says what the status says";
  // CMake wraps its message in indented lines: one line again.
  std::string err;
  // Each run of spaces and newlines becomes one space, and blanks before the first word are
  // dropped; e.g. "  CMake Error:\n    text\n" becomes "CMake Error: text ", with one trailing
  // space kept.
  for (char c : r.err) {
    const bool blank = c == ' ' || c == '\n';
    if (!blank || (!err.empty() && err.back() != ' ')) err += blank ? ' ' : c;
  }
  // Requiring the stamp here too means a missing stamp also fails the callers' EXPECT_TRUE, not
  // only the check above.
  return {r.exited && r.status == 0 && stamped, err};
}

// The two start lines the check looks for; each made-up main holds one of them, both, or neither.
const std::string kUtf8Start = "  console::start_program(console::Encoding::utf8);\n";
const std::string kCp1250Start = "  console::start_program(console::Encoding::cp1250);\n";

// Every case here must pass: UTF-8 texts in a UTF-8 program, Windows-1250 texts only inside
// cp1250<u8"..."> with accents left in comments, and key reads in a routine rather than main.
TEST(TextsCheck, AgreeingProgramsPass) {
  struct Case {
    const char* what;
    std::string encoding, input, main, routine;
  };
  const std::vector<Case> cases = {
      {"UTF-8 texts as they read", "utf-8", "answers",
       "int main() {\n" + kUtf8Start + "  std::puts(\"Az összeg:\");\n}\n",
       "// Összead: két szám összege\nint Osszead(int a, int b) { return a + b; }\n"},
      {"Windows-1250 texts through cp1250<>, accents in comments", "cp1250", "answers",
       "// Kiírja az összeget.\nint main() {\n" + kCp1250Start +
           "  std::fputs(console::cp1250<u8\"Az összeg \\\"ő\\\":\">, stdout);\n"
           "  std::printf(\"%d\\n\", 1);\n}\n",
       "const char* kCim = console::cp1250<u8\"Összeadás\">;\n"},
      {"keys read by a routine", "utf-8", "keys", "int main() {\n" + kUtf8Start + "}\n",
       "#include \"console/key_input.hpp\"\nint Var() { return console::_getch(); }\n"},
  };
  for (const auto& c : cases) {
    auto r = check(c.encoding, c.input, c.main, c.routine);
    EXPECT_TRUE(r.passed) << c.what << "\n" << r.err;
  }
}

// Each case breaks one rule, and only a part of the message is matched, so the text around it may
// change.
TEST(TextsCheck, RefusesADisagreement) {
  struct Case {
    const char* what;
    std::string encoding, input, main, routine;
    std::string err;  // a part of what it says
  };
  // This routine has no string literal and reads no keys, so in the cases that use it the
  // disagreement lies in main.cpp.
  const std::string plain = "int Osszead(int a, int b) { return a + b; }\n";
  const std::vector<Case> cases = {
      {"started in the other encoding", "cp1250", "answers", "int main() {\n" + kUtf8Start + "}\n",
       plain, "does not start it with console::start_program(console::Encoding::cp1250)"},
      {"not started at all", "utf-8", "answers", "int main() {}\n", plain,
       "console::start_program(console::Encoding::utf8)"},
      {"started in both encodings", "utf-8", "answers",
       "int main() {\n" + kUtf8Start + kCp1250Start + "}\n", plain,
       "does not start it with console::start_program(console::Encoding::utf8) alone"},
      {"a Windows-1250 text in a UTF-8 program", "utf-8", "answers",
       "int main() {\n" + kUtf8Start + "}\n", "const char* kCim = console::cp1250<u8\"Cím\">;\n",
       "osszead.cpp writes a Windows-1250 text (cp1250<>)"},
      {"a UTF-8 text in a Windows-1250 program", "cp1250", "answers",
       "int main() {\n" + kCp1250Start + "}\n", "const char* kCim = \"Összeadás\";\n",
       "osszead.cpp has a text outside cp1250<u8\"...\"> with '\xC3\x96'"},
      {"a UTF-8 text after a Windows-1250 one on its line", "cp1250", "answers",
       "int main() {\n" + kCp1250Start + "  std::printf(console::cp1250<u8\"%s\">, \"é\");\n}\n",
       plain, "main.cpp has a text outside"},
      {"keys declared, none read", "utf-8", "keys", "int main() {\n" + kUtf8Start + "}\n", plain,
       "says 'input: keys', but none of its sources includes console/key_input.hpp"},
      {"answers declared, keys read", "utf-8", "answers",
       "#include \"console/key_input.hpp\"\nint main() {\n" + kUtf8Start + "}\n", plain,
       "says 'input: answers', but it reads keys"},
  };
  // A refusal must both fail the check and say why; an unrelated failure with another message
  // still fails the second expectation.
  for (const auto& c : cases) {
    auto r = check(c.encoding, c.input, c.main, c.routine);
    EXPECT_FALSE(r.passed) << c.what;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << "\n" << r.err;
  }
}

}  // namespace
