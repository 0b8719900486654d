// The web build's standard streams (see streams_web.hpp): the C library's
// reads and writes reach the system through the wasm module's imports
// fd_read and fd_write; defining them here takes descriptors 0 to 2, and
// passes every other (the files a program opens) to Emscripten's own.
#include "console/streams_web.hpp"

#include <emscripten.h>
#include <wasi/api.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "console/cp1250_utf8.hpp"

namespace {

// clang-format off
EM_JS(int, host_is_page, (), { return Module["host"] && Module["host"].page ? 1 : 0; });
EM_JS(int, host_write, (int fd, const char* bytes, int size), {
  return Module["host"].write(fd, HEAPU8.slice(bytes, bytes + size));
});
EM_JS(int, host_read_now, (char* buffer, int size), {
  return Module["host"].readNow(HEAPU8.subarray(buffer, buffer + size));
});
// -1 for Ctrl-C.
EM_ASYNC_JS(int, host_read_page, (int key, char* buffer, int size), {
  const bytes = await Module["host"].read(key ? "key" : "line", size);
  if (bytes === null) return -1;
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});
// clang-format on

}  // namespace

// Emscripten's own, for the descriptors of files.
extern "C" __wasi_errno_t system_fd_read(__wasi_fd_t fd, const __wasi_iovec_t* iovs,
                                         std::size_t count, __wasi_size_t* done)
    __attribute__((import_module("wasi_snapshot_preview1"), import_name("fd_read")));
extern "C" __wasi_errno_t system_fd_write(__wasi_fd_t fd, const __wasi_ciovec_t* iovs,
                                          std::size_t count, __wasi_size_t* done)
    __attribute__((import_module("wasi_snapshot_preview1"), import_name("fd_write")));

namespace console {
namespace {

constexpr __wasi_fd_t kStandardInput = 0;
constexpr __wasi_fd_t kStandardError = 2;

int g_page = -1;  // not yet asked
bool g_translate = false;
bool g_input_ended = false;

// What was read from the host and not yet handed to the C library.
std::array<char, 1024> g_read{};
std::size_t g_read_at = 0;
std::size_t g_read_end = 0;

// ---- the translation between Windows-1250 and the page's UTF-8 ----

// The UTF-8 of whole characters (the page sends a key or a line whole, and
// cuts a longer line where a character ends) turned into Windows-1250 in
// place, each character one byte; returns the new length.
int from_page(char* bytes, int size) {
  Utf8Decoder decoder;
  int length = 0;
  for (int i = 0; i < size; ++i) {
    bool taken = true;
    const int byte = utf8_to_cp1250(decoder, static_cast<unsigned char>(bytes[i]), taken);
    if (byte != kCharacterUnderWay) bytes[length++] = static_cast<char>(byte);
    if (!taken) --i;  // it cut a character short, and starts the next one
  }
  const int cut = utf8_cut_short(decoder);
  if (cut != kCharacterUnderWay) bytes[length++] = static_cast<char>(cut);
  return length;
}

// ---- writing ----

__wasi_errno_t write_to_host(__wasi_fd_t fd, const char* bytes, std::size_t size) {
  if (size == 0) return __WASI_ERRNO_SUCCESS;
  int failed = host_write(static_cast<int>(fd), bytes, static_cast<int>(size));
  return static_cast<__wasi_errno_t>(failed);
}

__wasi_errno_t write_translated(__wasi_fd_t fd, const char* bytes, std::size_t size) {
  constexpr std::size_t kChunk = 256;
  std::array<char, kChunk * kMaxUtf8Length> page{};
  for (std::size_t done = 0; done < size;) {
    std::size_t end = std::min(size, done + kChunk);
    std::size_t length = 0;
    for (std::size_t i = done; i < end; ++i) {
      length += cp1250_to_utf8(static_cast<unsigned char>(bytes[i]), page.data() + length);
    }
    if (__wasi_errno_t failed = write_to_host(fd, page.data(), length)) return failed;
    done = end;
  }
  return __WASI_ERRNO_SUCCESS;
}

// ---- reading ----

// Fills g_read; false at the end of input or on an error.
bool read_more() {
  g_read_at = 0;
  g_read_end = 0;
  if (g_input_ended) return false;
  int got = at_page() ? read_from_page(PageRead::line, g_read.data(), g_read.size())
                      : host_read_now(g_read.data(), static_cast<int>(g_read.size()));
  if (got <= 0) return false;
  g_read_end = static_cast<std::size_t>(got);
  return true;
}

}  // namespace

bool at_page() {
  if (g_page < 0) g_page = host_is_page();
  return g_page == 1;
}

void set_page_texts(Encoding texts) { g_translate = texts == Encoding::cp1250 && at_page(); }

int read_from_page(PageRead what, char* buffer, int size) {
  for (;;) {
    if (g_input_ended) return 0;
    int got = host_read_page(what == PageRead::key ? 1 : 0, buffer, size);
    if (got < 0) {
      ctrl_c_at_page();
      continue;
    }
    if (got == 0) return 0;
    if (g_translate) got = from_page(buffer, got);
    return got;
  }
}

void end_standard_input() { g_input_ended = true; }

}  // namespace console

using console::g_read;
using console::g_read_at;
using console::g_read_end;

extern "C" __wasi_errno_t __wasi_fd_read(__wasi_fd_t fd, const __wasi_iovec_t* iovs,
                                         std::size_t count, __wasi_size_t* done) {
  if (fd != console::kStandardInput) return system_fd_read(fd, iovs, count, done);
  *done = 0;
  if (g_read_at == g_read_end && !console::read_more()) return __WASI_ERRNO_SUCCESS;
  for (std::size_t i = 0; i < count && g_read_at < g_read_end; ++i) {
    std::size_t part = std::min(iovs[i].buf_len, g_read_end - g_read_at);
    std::copy_n(g_read.data() + g_read_at, part, iovs[i].buf);
    g_read_at += part;
    *done += part;
  }
  return __WASI_ERRNO_SUCCESS;
}

extern "C" __wasi_errno_t __wasi_fd_write(__wasi_fd_t fd, const __wasi_ciovec_t* iovs,
                                          std::size_t count, __wasi_size_t* done) {
  if (fd == console::kStandardInput || fd > console::kStandardError) {
    return system_fd_write(fd, iovs, count, done);
  }
  *done = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char* bytes = reinterpret_cast<const char*>(iovs[i].buf);
    __wasi_errno_t failed = console::g_translate
                                ? console::write_translated(fd, bytes, iovs[i].buf_len)
                                : console::write_to_host(fd, bytes, iovs[i].buf_len);
    if (failed != __WASI_ERRNO_SUCCESS) return *done > 0 ? __WASI_ERRNO_SUCCESS : failed;
    *done += iovs[i].buf_len;
  }
  return __WASI_ERRNO_SUCCESS;
}
