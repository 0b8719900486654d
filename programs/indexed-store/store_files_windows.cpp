#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cwchar>

#include "store_files.hpp"
#include "store_steps.hpp"

namespace {

// A folder's own name, the same whichever path leads to it (a mapped drive,
// subst, a junction, other letter case): its volume's GUID path where it has
// one, its DOS path otherwise (a network share), in capitals, since Windows
// names are compared without regard to case. Empty when it cannot be had.
constexpr DWORD kPathLength = 32768;  // the longest path Windows knows, with its zero
std::array<wchar_t, kPathLength> g_path{};
std::array<wchar_t, kPathLength> g_upper{};

DWORD folder_name() {
  HANDLE folder = CreateFileW(L".", FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return 0;
  DWORD length = 0;
  for (DWORD volume : {VOLUME_NAME_GUID, VOLUME_NAME_DOS}) {
    length = GetFinalPathNameByHandleW(folder, g_path.data(), kPathLength,
                                       FILE_NAME_NORMALIZED | volume);
    if (length > 0 && length < kPathLength) break;
    length = 0;
  }
  CloseHandle(folder);
  if (length == 0) return 0;
  int upper =
      LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, g_path.data(), static_cast<int>(length),
                    g_upper.data(), static_cast<int>(kPathLength), nullptr, nullptr, 0);
  return upper > 0 ? static_cast<DWORD>(upper) : 0;
}

// Another program, an indexer or a virus scanner, may hold the index open for
// a moment, and then a replace is refused: it is tried again a few times.
constexpr int kRenameTries = 20;
constexpr DWORD kRenamePauseMs = 50;

}  // namespace

Open open_file(const char* name, Mode mode, File& f) {
  f = File{-1, name};
  if (mode == Mode::exclusive) {
    // Only this program uses the folder's files now, so a file at the name is
    // a leftover or planted: either way it goes. DeleteFile removes a link
    // itself, never what it points to, and leaves a folder at the name in place.
    if (step_fails("remove", name) ||
        !step_done("remove", name, DeleteFileA(name) || GetLastError() == ERROR_FILE_NOT_FOUND)) {
      return Open::error;
    }
  }
  if (step_fails("open", name)) return Open::error;
  if (mode == Mode::exclusive) {
    // CREATE_NEW fails on anything at the name, a link included, which is
    // never followed.
    HANDLE h = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (!step_done("open", name, h != INVALID_HANDLE_VALUE)) return Open::error;
    int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
      CloseHandle(h);
      DeleteFileA(name);
      return Open::error;
    }
    f.handle = fd;
    return Open::ok;
  }
  int flags = _O_BINARY | _O_NOINHERIT;
  switch (mode) {
    case Mode::read: flags |= _O_RDONLY; break;
    case Mode::read_write: flags |= _O_RDWR; break;
    default: flags |= _O_RDWR | _O_CREAT; break;
  }
  int fd = -1;
  errno = _sopen_s(&fd, name, flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
  if (!step_done("open", name, fd >= 0)) {
    if (errno == ENOENT && mode != Mode::emptied) return Open::missing;
    // A folder cannot be opened as a file at all.
    DWORD attributes = GetFileAttributesA(name);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return Open::not_a_file;
    }
    return Open::error;
  }
  // A device (CON, NUL, a serial port) is no store's file.
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (GetFileType(h) != FILE_TYPE_DISK) {
    _close(fd);
    return Open::not_a_file;
  }
  if (mode == Mode::emptied && _chsize_s(fd, 0) != 0) {
    _close(fd);
    return Open::error;
  }
  f.handle = fd;
  return Open::ok;
}

bool seek_to(const File& f, std::int64_t offset) {
  if (step_fails("seek", f.name)) return false;
  return step_done("seek", f.name, _lseeki64(descriptor(f), offset, SEEK_SET) == offset);
}

bool write_all(const File& f, const void* data, std::size_t length) {
  if (step_fails("write", f.name)) return false;
  const auto* at = static_cast<const unsigned char*>(data);
  while (length > 0) {
    unsigned chunk = length > INT_MAX ? INT_MAX : static_cast<unsigned>(length);
    int written = _write(descriptor(f), at, chunk);
    if (written <= 0) return step_done("write", f.name, false);
    at += written;
    length -= static_cast<std::size_t>(written);
  }
  return step_done("write", f.name, true);
}

bool read_up_to(const File& f, void* data, std::size_t length, std::size_t& got) {
  got = 0;
  if (step_fails("read", f.name)) return false;
  auto* at = static_cast<unsigned char*>(data);
  while (got < length) {
    std::size_t left = length - got;
    unsigned chunk = left > INT_MAX ? INT_MAX : static_cast<unsigned>(left);
    int count = _read(descriptor(f), at + got, chunk);
    if (count < 0) return step_done("read", f.name, false);
    if (count == 0) break;
    got += static_cast<std::size_t>(count);
  }
  return step_done("read", f.name, true);
}

bool sync_to_disk(const File& f) {
  if (step_fails("sync", f.name)) return false;
  return step_done("sync", f.name, _commit(descriptor(f)) == 0);
}

bool close_file(File& f) {
  if (f.handle < 0) return true;
  int fd = descriptor(f);
  f.handle = -1;
  if (step_fails("close", f.name)) {
    _close(fd);
    return false;
  }
  return step_done("close", f.name, _close(fd) == 0);
}

Rename rename_over(const char* from, const char* to) {
  if (step_fails("rename", to)) return Rename::not_done;
  // One step, and on the disk before it returns: rename refuses an existing
  // target on Windows, MoveFileEx replaces it.
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      step_done("rename", to, true);
      return Rename::done;
    }
    DWORD error = GetLastError();
    bool transient = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!transient || attempt == kRenameTries) {
      step_done("rename", to, false);
      return Rename::not_done;
    }
    Sleep(kRenamePauseMs);
  }
}

bool remove_file(const char* name) {
  if (step_fails("remove", name)) return false;
  return step_done("remove", name, DeleteFileA(name) != 0);
}

Lock lock_folder() {
  // A named mutex for the folder, created by the first program and gone with
  // the last handle of it, which is left open on purpose: no file is made, and
  // the lock dies with the program however it ends. The name holds a hash of
  // the folder's name, since a mutex name is far shorter than a path; it is in
  // the global namespace, so that every session of the machine sees it.
  DWORD length = folder_name();
  if (length == 0) return Lock::error;
  std::uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
  for (DWORD i = 0; i < length; ++i) {
    hash ^= g_upper[i];
    hash *= 1099511628211ULL;
  }
  std::array<wchar_t, 64> name{};
  std::swprintf(name.data(), name.size(), L"Global\\indexed-store-%016llx",
                static_cast<unsigned long long>(hash));
  HANDLE mutex = CreateMutexW(nullptr, FALSE, name.data());
  DWORD error = GetLastError();
  if (mutex != nullptr && error != ERROR_ALREADY_EXISTS) return Lock::held;
  if (mutex != nullptr) CloseHandle(mutex);
  // Another user's program holds one that this user may not open.
  if (mutex != nullptr || error == ERROR_ACCESS_DENIED) return Lock::busy;
  return Lock::error;
}
