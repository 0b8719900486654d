// POSIX: the standard streams that are a UTF-8 terminal become streams of the
// C library that translate: fopencookie where the C library is glibc or musl,
// funopen on macOS and the BSDs. Keys, read from the terminal itself, are
// decoded where they are read (key_input_posix.cpp).
#include "console/utf8_terminal_posix.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include <langinfo.h>
#include <locale.h>
#include <sys/types.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

#include "console/cp1250_utf8.hpp"

#if defined(__APPLE__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__) || \
    defined(__DragonFly__)
#define CONSOLE_FUNOPEN 1
#endif

namespace console {
namespace {

bool g_keys_utf8 = false;

// ---- the locale's character set ----

// "UTF-8" as glibc and macOS name it, "utf8" and the like elsewhere.
bool names_utf8(const char* codeset) {
  const char* wanted = "utf8";
  for (; codeset != nullptr && *codeset != '\0'; ++codeset) {
    char c = *codeset;
    if (c == '-' || c == '_') continue;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (*wanted == '\0' || c != *wanted) return false;
    ++wanted;
  }
  return codeset != nullptr && *wanted == '\0';
}

// The locale the environment names (LC_ALL, LC_CTYPE, LANG), looked at apart,
// so that the program's own stays "C" and numbers are read and written as
// before.
bool locale_speaks_utf8() {
  locale_t named = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (named == static_cast<locale_t>(0)) return false;
  bool utf8 = names_utf8(nl_langinfo_l(CODESET, named));
  freelocale(named);
  return utf8;
}

// ---- what the program writes ----

bool write_all(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t put = write(fd, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

// The descriptors the translated streams write to, as their cookies.
int g_output_fd = STDOUT_FILENO;
int g_error_fd = STDERR_FILENO;

// How many of `size` bytes went out, or -1 when none did.
long write_translated(void* cookie, const char* bytes, std::size_t size) {
  constexpr std::size_t kChunk = 256;
  std::array<char, kChunk * kMaxUtf8Length> utf8{};
  int fd = *static_cast<int*>(cookie);
  std::size_t done = 0;
  while (done < size) {
    std::size_t end = std::min(size, done + kChunk);
    std::size_t length = 0;
    for (std::size_t i = done; i < end; ++i) {
      length += cp1250_to_utf8(static_cast<unsigned char>(bytes[i]), utf8.data() + length);
    }
    if (!write_all(fd, utf8.data(), length)) return done > 0 ? static_cast<long>(done) : -1;
    done = end;
  }
  return static_cast<long>(size);
}

// ---- what is typed ----

// The state of the typed bytes between reads: a character may be split
// between two, a read may make one byte more than its room (a character cut
// short, then the byte that cut it), and an end of input may come inside a
// character.
struct TypedInput {
  Utf8Decoder decoder;
  int held = kCharacterUnderWay;
  bool end_next = false;
};
TypedInput g_typed;

// How many bytes were made, 0 at the end of input, -1 on an error. Reads
// standard input's descriptor itself, so that end_waits ends a read here as
// it ends every other.
long read_translated(char* buffer, std::size_t size) {
  if (size == 0) return 0;
  if (g_typed.held != kCharacterUnderWay) {
    buffer[0] = static_cast<char>(g_typed.held);
    g_typed.held = kCharacterUnderWay;
    return 1;
  }
  if (g_typed.end_next) {
    g_typed.end_next = false;
    return 0;
  }
  std::array<unsigned char, 1024> raw{};
  std::size_t count = 0;
  auto put = [&](int byte) {
    if (count < size) {
      buffer[count++] = static_cast<char>(byte);
    } else {
      g_typed.held = byte;
    }
  };
  while (count == 0 && g_typed.held == kCharacterUnderWay) {
    ssize_t got = read(STDIN_FILENO, raw.data(), std::min(size, raw.size()));
    if (got < 0) return -1;
    if (got == 0) {
      int cut = utf8_cut_short(g_typed.decoder);
      if (cut == kCharacterUnderWay) return 0;
      g_typed.end_next = true;
      put(cut);
      break;
    }
    for (ssize_t i = 0; i < got; ++i) {
      bool taken = true;
      int byte = utf8_to_cp1250(g_typed.decoder, raw[i], taken);
      if (byte != kCharacterUnderWay) put(byte);
      // A byte that cut a character short starts afresh.
      if (!taken && (byte = utf8_to_cp1250(g_typed.decoder, raw[i], taken)) != kCharacterUnderWay) {
        put(byte);
      }
    }
  }
  return static_cast<long>(count);
}

// ---- the streams of the C library ----

#if defined(CONSOLE_FUNOPEN)

int funopen_write(void* cookie, const char* bytes, int size) {
  return static_cast<int>(write_translated(cookie, bytes, static_cast<std::size_t>(size)));
}

int funopen_read(void*, char* buffer, int size) {
  return static_cast<int>(read_translated(buffer, static_cast<std::size_t>(size)));
}

std::FILE* output_stream(int* fd) { return funopen(fd, nullptr, funopen_write, nullptr, nullptr); }

std::FILE* input_stream() { return funopen(nullptr, funopen_read, nullptr, nullptr, nullptr); }

#else

// fopencookie's writer reports a failure as fewer bytes than it was given.
ssize_t cookie_write(void* cookie, const char* bytes, std::size_t size) {
  long put = write_translated(cookie, bytes, size);
  return put < 0 ? 0 : put;
}

ssize_t cookie_read(void*, char* buffer, std::size_t size) { return read_translated(buffer, size); }

std::FILE* output_stream(int* fd) {
  cookie_io_functions_t io{};
  io.write = cookie_write;
  return fopencookie(fd, "w", io);
}

std::FILE* input_stream() {
  cookie_io_functions_t io{};
  io.read = cookie_read;
  return fopencookie(nullptr, "r", io);
}

#endif

// Buffers of our own, kept as the C library keeps a terminal's: input and
// output by the line, errors unbuffered.
std::array<char, BUFSIZ> g_input_buffer{};
std::array<char, BUFSIZ> g_output_buffer{};

}  // namespace

void speak_utf8_at_terminals() {
  // The locale is looked at only for a terminal: loading it costs more than
  // the rest of a short run, and pipes and files carry the bytes as they are.
  const bool in_tty = isatty(STDIN_FILENO) != 0;
  const bool out_tty = isatty(STDOUT_FILENO) != 0;
  const bool err_tty = isatty(STDERR_FILENO) != 0;
  if (!(in_tty || out_tty || err_tty) || !locale_speaks_utf8()) return;
  if (in_tty) {
    g_keys_utf8 = true;
    if (std::FILE* in = input_stream()) {
      std::setvbuf(in, g_input_buffer.data(), _IOLBF, g_input_buffer.size());
      stdin = in;
    }
  }
  if (out_tty) {
    if (std::FILE* out = output_stream(&g_output_fd)) {
      std::setvbuf(out, g_output_buffer.data(), _IOLBF, g_output_buffer.size());
      stdout = out;
    }
  }
  if (err_tty) {
    if (std::FILE* err = output_stream(&g_error_fd)) {
      std::setvbuf(err, nullptr, _IONBF, 0);
      stderr = err;
    }
  }
}

bool keys_come_as_utf8() { return g_keys_utf8; }

}  // namespace console
