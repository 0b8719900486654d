#include "console/program.hpp"

#include <cstdio>
#include <cstdlib>

#include "console/answer_input.hpp"
#include "console/cp1250.hpp"
#include "console/program_platform.hpp"

namespace console {
namespace {

Encoding g_texts = Encoding::utf8;

// Run at exit, after main: a failed write shows only in the stream's error
// flag or in this last flush.
void check_output() {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return;
  if (reader_went_away()) end_as_reader_gone();
  std::fputs(
      g_texts == Encoding::cp1250 ? cp1250<u8"A kimenet nem írható!\n"> : "A kimenet nem írható!\n",
      stderr);
  std::_Exit(1);
}

}  // namespace

const Messages& messages() { return g_texts == Encoding::cp1250 ? kCp1250Messages : kUtf8Messages; }

void start_program(Encoding texts) {
  open_missing_standard_streams();
  g_texts = texts;
  // Registered before the console is taken, so that the console is put back
  // before this check may end the program.
  std::atexit(check_output);
  take_console_for(texts);
}

}  // namespace console
