// What the web build's files promise at the page: Emscripten keeps a
// program's files in the tab's memory, so a file or folder sent to the disk
// (fsync) is handed to the page, which stores it in the browser's storage for
// the site and answers once the browser has stored it; and a folder's lock
// (flock) is the page's lock of that folder, held across the site's tabs
// until the program ends. Under node, files are node's real ones and a
// program has its process to itself: both are Emscripten's own there.
#include <emscripten.h>
#include <sys/file.h>
#include <wasi/api.h>

#include <cerrno>

#include "console/streams_web.hpp"

namespace {

// clang-format off
// The page keeps a file under its name in its folder: a file's sync keeps that
// file, a folder's sync keeps the folder as it is now, each regular file in it
// and none that has gone (so a rename is kept whole or not at all). 0 once
// kept, or an errno.
EM_ASYNC_JS(int, host_keep, (int fd), {
  const host = Module["host"];
  const stream = FS.getStream(fd);
  if (!stream) return 8;  // EBADF
  if (!host.keep) return 0;  // a page that keeps nothing: the files last as long as it
  const path = FS.getPath(stream.node);
  const folderOf = (p) => p.slice(0, p.lastIndexOf("/")) || "/";
  const files = new Map();
  let whole = false;
  try {
    if (FS.isDir(stream.node.mode)) {
      whole = true;
      for (const name of FS.readdir(path)) {
        const file = (path === "/" ? "" : path) + "/" + name;
        if (FS.isFile(FS.stat(file).mode)) files.set(name, FS.readFile(file));
      }
    } else {
      files.set(path.slice(path.lastIndexOf("/") + 1), FS.readFile(path));
    }
  } catch (error) {
    return 29;  // EIO
  }
  return (await host.keep(FS.isDir(stream.node.mode) ? path : folderOf(path), files, whole)) ? 0 : 29;
});

// 1 when the lock is held now (or given back, for "unlock"), 0 when another
// holds it and `wait` was not asked for.
EM_ASYNC_JS(int, host_lock, (int fd, int exclusive, int unlock, int wait), {
  const host = Module["host"];
  const stream = FS.getStream(fd);
  if (!stream) return -1;
  if (!host.lock) return 1;
  const how = unlock ? "unlock" : exclusive ? "exclusive" : "shared";
  return (await host.lock(FS.getPath(stream.node), how, wait !== 0)) ? 1 : 0;
});
// clang-format on

}  // namespace

// Emscripten's own.
extern "C" __wasi_errno_t system_fd_sync(__wasi_fd_t fd)
    __attribute__((import_module("wasi_snapshot_preview1"), import_name("fd_sync")));

extern "C" __wasi_errno_t __wasi_fd_sync(__wasi_fd_t fd) {
  if (!console::at_page()) return system_fd_sync(fd);
  return static_cast<__wasi_errno_t>(host_keep(static_cast<int>(fd)));
}

// Emscripten's C library pretends to lock; under node it still does.
extern "C" int flock(int fd, int operation) {
  if (!console::at_page()) return 0;
  const bool unlock = (operation & LOCK_UN) != 0;
  const bool exclusive = (operation & LOCK_EX) != 0;
  if (!unlock && !exclusive && (operation & LOCK_SH) == 0) {
    errno = EINVAL;
    return -1;
  }
  const int held = host_lock(fd, exclusive ? 1 : 0, unlock ? 1 : 0, (operation & LOCK_NB) == 0);
  if (held < 0) {
    errno = EBADF;
    return -1;
  }
  if (held == 0) {
    errno = EWOULDBLOCK;
    return -1;
  }
  return 0;
}
