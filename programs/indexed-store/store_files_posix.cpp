#include "store_files.hpp"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// An fsync of a folder is refused by some file systems that cannot give it
// (EINVAL); there the rename is as lasting as the system makes it.
bool MappaLemezre(const char* mappa) {
  int fd = open(mappa, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool jo = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return jo;
}

}  // namespace

Zarolas MappaZarolasa() {
  // flock on the folder itself: the two files need not exist to be guarded,
  // and the lock dies with the descriptor, which is left open on purpose.
  int fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Zarolas::hiba;
  int eredmeny;
  do {
    eredmeny = flock(fd, LOCK_EX | LOCK_NB);
  } while (eredmeny != 0 && errno == EINTR);
  if (eredmeny == 0) return Zarolas::megvan;
  bool foglalt = errno == EWOULDBLOCK;
  close(fd);
  return foglalt ? Zarolas::foglalt : Zarolas::hiba;
}

bool Lemezre(std::FILE* f) { return std::fflush(f) == 0 && fsync(fileno(f)) == 0; }

std::FILE* UjFajlKizarolag(const char* nev) {
  // Only this program uses the folder's files now, so a file at the name is
  // a leftover or planted: either way it goes. unlink removes a link itself,
  // never what it points to, and leaves a folder at the name in place.
  if (unlink(nev) != 0 && errno != ENOENT) return nullptr;
  // 0666 before the umask, as fopen creates files.
  int fd = open(nev, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (f == nullptr) {
    close(fd);
    unlink(nev);
  }
  return f;
}

bool Csere(const char* regi, const char* uj) {
  if (std::rename(regi, uj) != 0) return false;
  const char* per = std::strrchr(uj, '/');
  if (per == nullptr) return MappaLemezre(".");
  if (per == uj) return MappaLemezre("/");
  std::array<char, 4096> mappa{};
  auto hossz = static_cast<std::size_t>(per - uj);
  if (hossz >= mappa.size()) return false;
  std::memcpy(mappa.data(), uj, hossz);
  return MappaLemezre(mappa.data());
}
