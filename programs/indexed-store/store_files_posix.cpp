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
// `nev` names the file whose rename is made to last, for the record.
bool MappaLemezre(const char* mappa, const char* nev) {
  int fd = open(mappa, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Lepes("sync folder", nev, false);
  bool jo = Lepes("sync folder", nev, fsync(fd) == 0 || errno == EINVAL);
  close(fd);
  return jo;
}

bool UtMappaLemezre(const char* ut) {
  const char* per = std::strrchr(ut, '/');
  if (per == nullptr) return MappaLemezre(".", ut);
  if (per == ut) return MappaLemezre("/", ut);
  std::array<char, 4096> mappa{};
  auto hossz = static_cast<std::size_t>(per - ut);
  if (hossz >= mappa.size()) return Lepes("sync folder", ut, false);
  std::memcpy(mappa.data(), ut, hossz);
  return MappaLemezre(mappa.data(), ut);
}

Nyitas NyitasHibaja(Mod mod) {
  if (errno == ENOENT && (mod == Mod::olvasas || mod == Mod::iras_olvasas)) return Nyitas::nincs;
  // A folder opened for writing, a FIFO without a reader or a device without
  // a driver opened without waiting.
  if (errno == EISDIR || errno == ENXIO) return Nyitas::nem_fajl;
  return Nyitas::hiba;
}

}  // namespace

Nyitas Megnyit(const char* nev, Mod mod, Fajl& f) {
  f = Fajl{-1, nev};
  if (mod == Mod::kizarolag) {
    // Only this program uses the folder's files now, so a file at the name is
    // a leftover or planted: either way it goes. unlink removes a link itself,
    // never what it points to, and leaves a folder at the name in place.
    if (Hibazik("remove", nev) || !Lepes("remove", nev, unlink(nev) == 0 || errno == ENOENT)) {
      return Nyitas::hiba;
    }
  }
  if (Hibazik("open", nev)) return Nyitas::hiba;
  int jelzok = O_CLOEXEC | O_NONBLOCK;  // a FIFO must never hold the program up
  switch (mod) {
    case Mod::olvasas: jelzok |= O_RDONLY; break;
    case Mod::iras_olvasas: jelzok |= O_RDWR; break;
    case Mod::uj: jelzok |= O_RDWR | O_CREAT; break;
    case Mod::kizarolag: jelzok |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW; break;
  }
  int fd = open(nev, jelzok, 0666);  // 0666 before the umask, as fopen creates files
  if (!Lepes("open", nev, fd >= 0)) return NyitasHibaja(mod);
  struct stat adatok {};
  Nyitas eredmeny = Nyitas::kesz;
  if (fstat(fd, &adatok) != 0) {
    eredmeny = Nyitas::hiba;
  } else if (!S_ISREG(adatok.st_mode)) {
    eredmeny = Nyitas::nem_fajl;
  } else if (mod == Mod::uj && adatok.st_size != 0 && ftruncate(fd, 0) != 0) {
    // Emptied only now that it is known to be a regular file.
    eredmeny = Nyitas::hiba;
  }
  if (eredmeny != Nyitas::kesz) {
    close(fd);
    if (mod == Mod::kizarolag) unlink(nev);  // it was made just now
    return eredmeny;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  f.leiro = fd;
  return Nyitas::kesz;
}

bool Pozicional(const Fajl& f, std::int64_t hely) {
  if (Hibazik("seek", f.nev)) return false;
  return Lepes("seek", f.nev,
               lseek(Leiro(f), static_cast<off_t>(hely), SEEK_SET) == static_cast<off_t>(hely));
}

bool Ir(const Fajl& f, const void* adat, std::size_t hossz) {
  if (Hibazik("write", f.nev)) return false;
  const auto* bajt = static_cast<const unsigned char*>(adat);
  while (hossz > 0) {
    ssize_t irt = write(Leiro(f), bajt, hossz);
    if (irt < 0 && errno == EINTR) continue;
    if (irt <= 0) return Lepes("write", f.nev, false);
    bajt += irt;
    hossz -= static_cast<std::size_t>(irt);
  }
  return Lepes("write", f.nev, true);
}

bool Olvas(const Fajl& f, void* adat, std::size_t hossz, std::size_t& kapott) {
  kapott = 0;
  if (Hibazik("read", f.nev)) return false;
  auto* bajt = static_cast<unsigned char*>(adat);
  while (kapott < hossz) {
    ssize_t olvasott = read(Leiro(f), bajt + kapott, hossz - kapott);
    if (olvasott < 0 && errno == EINTR) continue;
    if (olvasott < 0) return Lepes("read", f.nev, false);
    if (olvasott == 0) break;
    kapott += static_cast<std::size_t>(olvasott);
  }
  return Lepes("read", f.nev, true);
}

bool Lemezre(const Fajl& f) {
  if (Hibazik("sync", f.nev)) return false;
  return Lepes("sync", f.nev, fsync(Leiro(f)) == 0);
}

bool Bezar(Fajl& f) {
  if (f.leiro < 0) return true;
  int fd = Leiro(f);
  f.leiro = -1;
  if (Hibazik("close", f.nev)) {
    close(fd);
    return false;
  }
  // Linux closes the descriptor even when close is interrupted.
  return Lepes("close", f.nev, close(fd) == 0 || errno == EINTR);
}

Csereles Csere(const char* regi, const char* uj) {
  // The rename is the moment the new file counts; a folder that cannot be
  // synced after it leaves it done, and says so.
  if (Hibazik("rename", uj) || !Lepes("rename", uj, std::rename(regi, uj) == 0)) {
    return Csereles::nem_tortent;
  }
  if (Hibazik("sync folder", uj) || !UtMappaLemezre(uj)) return Csereles::mappa_nem_lemezre;
  return Csereles::kesz;
}

bool Eltavolit(const char* nev) {
  if (Hibazik("remove", nev)) return false;
  return Lepes("remove", nev, unlink(nev) == 0);
}

Zarolas MappaZarolasa() {
  // Past a file-size limit a write is refused (EFBIG) and said so, instead of
  // the signal ending the program in the middle of a save.
  std::signal(SIGXFSZ, SIG_IGN);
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
