#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The build whose programs the tests judge: this one's, or another build's,
// started through a launcher. Read once from the environment:
//
//   SUITE_PROGRAM_DIR     the other build's bin folder; unset or empty: this
//                         build's programs
//   SUITE_PROGRAM_SUFFIX  what follows a program's name there, such as .exe
//   SUITE_LAUNCHER        the words a program there is started through, such
//                         as "qemu-aarch64 -L /usr/aarch64-linux-gnu" or
//                         "setarch -R wine"
//   SUITE_CRLF            set: the programs end their text lines with CR LF,
//                         which is read as LF
//   SUITE_WINDOWS         set, with SUITE_PROGRAM_DIR: the programs are
//                         Windows programs; their rand is the Microsoft C
//                         runtime's, a folder cannot be opened as a file, and
//                         POSIX signals, permissions and symbolic links are
//                         not theirs, so a test of those expects the Windows
//                         behaviour or is skipped
//   SUITE_WEB             set, with SUITE_PROGRAM_DIR: the programs are the
//                         web build's, run under node (SUITE_LAUNCHER=node,
//                         SUITE_PROGRAM_SUFFIX=.js); their rand is musl's,
//                         and what a browser has no part in is not theirs:
//                         signals, locks between programs, FIFOs, devices,
//                         file-size limits and permissions as root, so a
//                         test of those is skipped
struct JudgedBuild {
  std::string program_dir;
  std::string program_suffix;
  std::vector<std::string> launcher;
  bool crlf = false;
  bool windows = false;
  bool web = false;
};
const JudgedBuild& judged_build();

bool judging_another_build();
bool judging_windows_build();
bool judging_web_build();

// The command that starts `program`: a program of this build's bin folder is
// taken from the judged build's, behind its launcher; any other program runs
// as it is named.
std::vector<std::string> program_command(const std::string& program);

// Every CR LF of `text` as LF; any other CR stays.
std::string fold_crlf(std::string text);

// Bytes as the judged programs read and write them in text mode: folded when
// their lines end with CR LF, as they are otherwise.
std::string read_in_text_mode(std::string bytes);

}  // namespace testing_support
