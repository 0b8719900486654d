// The browser (Emscripten): the page or node gives the program its standard
// streams (streams_web.cpp), so none is ever missing; signals are not the
// browser's, but Ctrl-C typed at the page acts as the signal would.
#include <emscripten.h>

#include <csignal>
#include <cstdlib>

#include "console/program_platform.hpp"
#include "console/streams_web.hpp"

namespace console {
namespace {

void (*g_on_end)(int) = nullptr;

// Ended as Ctrl-C ends a program at a terminal: the status a shell reports
// for one, and the page told why.
// clang-format off
EM_JS(void, host_ended_by_ctrl_c, (), {
  if (Module["host"].endedByCtrlC) Module["host"].endedByCtrlC();
});
// clang-format on

constexpr int kStatusOfCtrlC = 128 + SIGINT;

}  // namespace

void open_missing_standard_streams() {}

void take_console_for(Encoding texts) { set_page_texts(texts); }

void catch_ending_signals(void (*on_end)(int)) { g_on_end = on_end; }

// Output that cannot be written is said as such: no reader can go away.
bool reader_went_away() { return false; }

void end_as_reader_gone() { std::_Exit(1); }

void ctrl_c_at_page() {
  if (g_on_end != nullptr) {
    g_on_end(SIGINT);
    return;
  }
  host_ended_by_ctrl_c();
  std::_Exit(kStatusOfCtrlC);
}

}  // namespace console
