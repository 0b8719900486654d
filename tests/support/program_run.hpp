#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
  std::string out;
  std::string err;
  bool exited = false;  // ended by itself, with `status`
  int status = -1;
  int signal = 0;          // the signal that ended it, if one did
  bool timed_out = false;  // killed by the time limit
};

// The suite's programs may be judged from another build, through a launcher:
// with SUITE_PROGRAM_DIR set, a program of this build's bin folder is taken
// from that folder instead (its name followed by SUITE_PROGRAM_SUFFIX, such as
// .exe), started through the words of SUITE_LAUNCHER (such as "qemu-aarch64
// -L /usr/aarch64-linux-gnu" or "setarch -R wine"); with SUITE_CRLF set, CR LF
// line ends in what it writes are read as LF. Any other program runs as it is
// named.
bool judging_another_build();
std::vector<std::string> program_command(const std::string& program);

// With SUITE_WINDOWS set as well, the programs judged are Windows programs:
// their rand is the Microsoft C runtime's, a folder cannot be opened as a
// file, and POSIX signals, permissions and symbolic links are not theirs; a
// test of those expects the Windows behaviour or is skipped.
bool judging_windows_build();

// With SUITE_WEB set as well, the programs judged are the web build's, run
// under node (SUITE_LAUNCHER=node, SUITE_PROGRAM_SUFFIX=.js): their rand is
// musl's, and what a browser has no part in is not theirs: signals, locks
// between programs, permissions, links, FIFOs, devices and file-size limits;
// a test of those is skipped.
bool judging_web_build();

// A file's bytes as the judged program reads them in text mode: with
// SUITE_CRLF set, every CR LF is one LF.
std::string read_in_text_mode(std::string bytes);

// How a child ended, from its waitpid status: `exited` with `status`, or
// killed by `signal`; the fields of a way it did not end are left as they are.
void take_ending(int wait_status, bool& exited, int& status, int& signal);

// Runs `program` with `input` as its whole standard input (a pipe, closed at
// the end), in `workdir` when one is given, and collects what it writes. It
// is killed at `limit`. The suite's programs take no `args`; fixtures may.
RunResult run_program(const std::string& program, const std::string& input,
                      const std::string& workdir = "",
                      std::chrono::milliseconds limit = std::chrono::seconds(10),
                      const std::vector<std::string>& args = {});

// Sets LC_ALL for the programs a test starts while it lives, as a user's
// locale would be; the tests' own environment is put back after.
class LocaleOfPrograms {
 public:
  explicit LocaleOfPrograms(const std::string& locale);
  ~LocaleOfPrograms();
  LocaleOfPrograms(const LocaleOfPrograms&) = delete;
  LocaleOfPrograms& operator=(const LocaleOfPrograms&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

}  // namespace testing_support
