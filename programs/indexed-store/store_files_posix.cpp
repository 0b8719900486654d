#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store_files.hpp"
#include "store_steps.hpp"

namespace {

// An fsync of a folder is refused by some file systems that cannot give it
// (EINVAL); there the rename is as lasting as the system makes it.
// `name` names the file whose rename is made to last, for the record.
bool sync_folder(const char* folder, const char* name) {
  int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return step_done("sync folder", name, false);
  bool ok = step_done("sync folder", name, fsync(fd) == 0 || errno == EINVAL);
  close(fd);
  return ok;
}

bool sync_folder_of(const char* path) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) return sync_folder(".", path);
  if (slash == path) return sync_folder("/", path);
  std::array<char, 4096> folder{};
  auto length = static_cast<std::size_t>(slash - path);
  if (length >= folder.size()) return step_done("sync folder", path, false);
  std::memcpy(folder.data(), path, length);
  return sync_folder(folder.data(), path);
}

Open open_fault(Mode mode) {
  if (errno == ENOENT && (mode == Mode::read || mode == Mode::read_write)) return Open::missing;
  // A folder opened for writing, a FIFO without a reader or a device without
  // a driver opened without waiting.
  if (errno == EISDIR || errno == ENXIO) return Open::not_a_file;
  return Open::error;
}

}  // namespace

Open open_file(const char* name, Mode mode, File& f) {
  f = File{-1, name};
  if (mode == Mode::exclusive) {
    // Only this program uses the folder's files now, so a file at the name is
    // a leftover or planted: either way it goes. unlink removes a link itself,
    // never what it points to, and leaves a folder at the name in place.
    if (step_fails("remove", name) ||
        !step_done("remove", name, unlink(name) == 0 || errno == ENOENT)) {
      return Open::error;
    }
  }
  if (step_fails("open", name)) return Open::error;
  int flags = O_CLOEXEC | O_NONBLOCK;  // a FIFO must never hold the program up
  switch (mode) {
    case Mode::read: flags |= O_RDONLY; break;
    case Mode::read_write: flags |= O_RDWR; break;
    case Mode::emptied: flags |= O_RDWR | O_CREAT; break;
    case Mode::exclusive: flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW; break;
  }
  int fd = open(name, flags, 0666);  // 0666 before the umask, as fopen creates files
  if (!step_done("open", name, fd >= 0)) return open_fault(mode);
  struct stat info {};
  Open result = Open::ok;
  if (fstat(fd, &info) != 0) {
    result = Open::error;
  } else if (!S_ISREG(info.st_mode)) {
    result = Open::not_a_file;
  } else if (mode == Mode::emptied && info.st_size != 0 && ftruncate(fd, 0) != 0) {
    // Emptied only now that it is known to be a regular file.
    result = Open::error;
  }
  if (result != Open::ok) {
    close(fd);
    if (mode == Mode::exclusive) unlink(name);  // it was made just now
    return result;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  f.handle = fd;
  return Open::ok;
}

bool seek_to(const File& f, std::int64_t offset) {
  if (step_fails("seek", f.name)) return false;
  return step_done(
      "seek", f.name,
      lseek(descriptor(f), static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset));
}

bool write_all(const File& f, const void* data, std::size_t length) {
  if (step_fails("write", f.name)) return false;
  const auto* at = static_cast<const unsigned char*>(data);
  while (length > 0) {
    ssize_t written = write(descriptor(f), at, length);
    if (written < 0 && errno == EINTR) continue;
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
    ssize_t count = read(descriptor(f), at + got, length - got);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return step_done("read", f.name, false);
    if (count == 0) break;
    got += static_cast<std::size_t>(count);
  }
  return step_done("read", f.name, true);
}

bool sync_to_disk(const File& f) {
  if (step_fails("sync", f.name)) return false;
  return step_done("sync", f.name, fsync(descriptor(f)) == 0);
}

bool close_file(File& f) {
  if (f.handle < 0) return true;
  int fd = descriptor(f);
  f.handle = -1;
  if (step_fails("close", f.name)) {
    close(fd);
    return false;
  }
  // Linux closes the descriptor even when close is interrupted.
  return step_done("close", f.name, close(fd) == 0 || errno == EINTR);
}

Rename rename_over(const char* from, const char* to) {
  // The rename is the moment the new file counts; a folder that cannot be
  // synced after it leaves it done, and says so.
  if (step_fails("rename", to) || !step_done("rename", to, std::rename(from, to) == 0)) {
    return Rename::not_done;
  }
  if (step_fails("sync folder", to) || !sync_folder_of(to)) return Rename::folder_not_synced;
  return Rename::done;
}

bool remove_file(const char* name) {
  if (step_fails("remove", name)) return false;
  return step_done("remove", name, unlink(name) == 0);
}

Lock lock_folder() {
  // Past a file-size limit a write is refused (EFBIG) and said so, instead of
  // the signal ending the program in the middle of a save.
  std::signal(SIGXFSZ, SIG_IGN);
  // flock on the folder itself: the two files need not exist to be guarded,
  // and the lock dies with the descriptor, which is left open on purpose.
  int fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Lock::error;
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return Lock::held;
  bool busy = errno == EWOULDBLOCK;
  close(fd);
  return busy ? Lock::busy : Lock::error;
}
