#pragma once

// The standard streams of a program built for the browser (Emscripten), shared
// by the web units of the console. Emscripten's own standard streams say that
// they are a terminal even through a pipe, and pass what is written through a
// UTF-8 decoder, which mangles Windows-1250 bytes; so every read and write of
// descriptors 0 to 2 comes here (streams_web.cpp) and goes raw to the host the
// program was started by (Module.host):
//
//   in the page, its terminal: host.page is true; host.write(fd, bytes)
//   shows bytes; host.read("line" | "key", size) is a promise of the bytes of
//   a line typed and sent with Enter (cut at a character's end when it is
//   longer than `size`), or of one whole key, or an empty array at Ctrl-D on
//   an empty line, or null at Ctrl-C;
//
//   under node (console/web/node_host.js), the process's own descriptors:
//   host.page is false; host.write(fd, bytes) writes; host.readNow(view)
//   reads standard input into the view, 0 at its end, -1 on an error.
//
// host.write returns 0, or the errno of a write that failed.

#include "console/program.hpp"

namespace console {

// Standard input and output are the page's terminal, not pipes or files.
bool at_page();

// What the page sends: an answer's line, or a single key.
enum class PageRead { line, key };

// Reads from the page into `buffer`: the program's own bytes (a Windows-1250
// program's translated), at least one. Returns 0 when no more can come: the
// waits were ended. Ctrl-C is handled here, as ctrl_c_at_page says.
int read_from_page(PageRead what, char* buffer, int size);

// From now on standard input is at its end, once the bytes already read are
// used up (end_waits).
void end_standard_input();

// The texts of the program: a Windows-1250 program's bytes are translated
// for the page, whose terminal speaks UTF-8.
void set_page_texts(Encoding texts);

// Ctrl-C typed at the page (program_web.cpp): the program's handler is
// called if it has one (catch_ending_signals), otherwise the program ends as
// Ctrl-C ends it at a terminal.
void ctrl_c_at_page();

}  // namespace console
