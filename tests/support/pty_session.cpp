/*
 * Starts a program under a pseudo-terminal with a chosen LC_ALL and finds a UTF-8 locale the
 * system offers. It tells when the program has left canonical mode by polling the terminal's
 * attributes while draining what the program shows.
 */
#include "tests/support/pty_session.hpp"

#include <langinfo.h>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

namespace testing_support {

namespace {

std::vector<std::string> command_of(const std::string& program,
                                    const std::vector<std::string>& args) {
  std::vector<std::string> command{program};
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

}  // namespace

std::string utf8_locale() {
  // Candidates are tried in order; a name is accepted only when the locale it loads reports its
  // codeset as UTF-8.
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    locale_t found = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0));
    if (found == static_cast<locale_t>(0)) continue;
    std::string codeset = nl_langinfo_l(CODESET, found);
    freelocale(found);
    if (codeset == "UTF-8") return name;
  }
  return "";
}

PtySession::PtySession(const std::string& program, const std::string& workdir,
                       const std::vector<std::string>& args, const std::string& locale)
    : Child({command_of(program, args), workdir, {}, locale}, Through::terminal) {}

bool PtySession::wait_key_wait(std::chrono::milliseconds limit) {
  // ICANON is set while the terminal is in canonical line mode; the loop ends once the program
  // clears it, with reads of at most 5 ms between checks.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while ((mode().c_lflag & ICANON) != 0) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // What it shows meanwhile is read, so that it never waits on a full terminal.
    read_quiet(std::chrono::milliseconds(5), std::chrono::milliseconds(5));
  }
  return true;
}

termios PtySession::mode() const {
  termios mode{};
  tcgetattr(terminal(), &mode);
  return mode;
}

}  // namespace testing_support
