#pragma once

// The console a Windows program runs in. While the program runs, the console
// shows and reads the code page of its texts, so that accents show and a
// typed letter reaches it in its encoding; on every way out the console gets
// back its own code pages and input mode.

namespace console {

// Takes the console for a program whose texts are in `code_page` (1250 or
// 65001), once, as the program starts; nothing is changed unless a standard stream is
// the console.
void take_console(unsigned code_page);

// Ends the program as Ctrl-C ends it, the console put back first.
[[noreturn]] void end_as_ctrl_c();

}  // namespace console
