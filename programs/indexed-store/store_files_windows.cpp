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
constexpr DWORD kUtHossz = 32768;  // the longest path Windows knows, with its zero
std::array<wchar_t, kUtHossz> g_ut{};
std::array<wchar_t, kUtHossz> g_nagybetus{};

DWORD MappaNeve() {
  HANDLE mappa = CreateFileW(L".", FILE_READ_ATTRIBUTES,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (mappa == INVALID_HANDLE_VALUE) return 0;
  DWORD hossz = 0;
  for (DWORD kotet : {VOLUME_NAME_GUID, VOLUME_NAME_DOS}) {
    hossz = GetFinalPathNameByHandleW(mappa, g_ut.data(), kUtHossz, FILE_NAME_NORMALIZED | kotet);
    if (hossz > 0 && hossz < kUtHossz) break;
    hossz = 0;
  }
  CloseHandle(mappa);
  if (hossz == 0) return 0;
  int nagy =
      LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, g_ut.data(), static_cast<int>(hossz),
                    g_nagybetus.data(), static_cast<int>(kUtHossz), nullptr, nullptr, 0);
  return nagy > 0 ? static_cast<DWORD>(nagy) : 0;
}

// Another program, an indexer or a virus scanner, may hold the index open for
// a moment, and then a replace is refused: it is tried again a few times.
constexpr int kCsereProbak = 20;
constexpr DWORD kCserePihenoMs = 50;

}  // namespace

Nyitas Megnyit(const char* nev, Mod mod, Fajl& f) {
  f = Fajl{-1, nev};
  if (mod == Mod::kizarolag) {
    // Only this program uses the folder's files now, so a file at the name is
    // a leftover or planted: either way it goes. DeleteFile removes a link
    // itself, never what it points to, and leaves a folder at the name in place.
    if (Hibazik("remove", nev) ||
        !Lepes("remove", nev, DeleteFileA(nev) || GetLastError() == ERROR_FILE_NOT_FOUND)) {
      return Nyitas::hiba;
    }
  }
  if (Hibazik("open", nev)) return Nyitas::hiba;
  if (mod == Mod::kizarolag) {
    // CREATE_NEW fails on anything at the name, a link included, which is
    // never followed.
    HANDLE h = CreateFileA(nev, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (!Lepes("open", nev, h != INVALID_HANDLE_VALUE)) return Nyitas::hiba;
    int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
      CloseHandle(h);
      DeleteFileA(nev);
      return Nyitas::hiba;
    }
    f.leiro = fd;
    return Nyitas::kesz;
  }
  int jelzok = _O_BINARY | _O_NOINHERIT;
  switch (mod) {
    case Mod::olvasas: jelzok |= _O_RDONLY; break;
    case Mod::iras_olvasas: jelzok |= _O_RDWR; break;
    default: jelzok |= _O_RDWR | _O_CREAT; break;
  }
  int fd = -1;
  errno = _sopen_s(&fd, nev, jelzok, _SH_DENYNO, _S_IREAD | _S_IWRITE);
  if (!Lepes("open", nev, fd >= 0)) {
    if (errno == ENOENT && mod != Mod::uj) return Nyitas::nincs;
    // A folder cannot be opened as a file at all.
    DWORD jellemzok = GetFileAttributesA(nev);
    if (jellemzok != INVALID_FILE_ATTRIBUTES && (jellemzok & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return Nyitas::nem_fajl;
    }
    return Nyitas::hiba;
  }
  // A device (CON, NUL, a serial port) is no store's file.
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (GetFileType(h) != FILE_TYPE_DISK) {
    _close(fd);
    return Nyitas::nem_fajl;
  }
  if (mod == Mod::uj && _chsize_s(fd, 0) != 0) {
    _close(fd);
    return Nyitas::hiba;
  }
  f.leiro = fd;
  return Nyitas::kesz;
}

bool Pozicional(const Fajl& f, std::int64_t hely) {
  if (Hibazik("seek", f.nev)) return false;
  return Lepes("seek", f.nev, _lseeki64(Leiro(f), hely, SEEK_SET) == hely);
}

bool Ir(const Fajl& f, const void* adat, std::size_t hossz) {
  if (Hibazik("write", f.nev)) return false;
  const auto* bajt = static_cast<const unsigned char*>(adat);
  while (hossz > 0) {
    unsigned resz = hossz > INT_MAX ? INT_MAX : static_cast<unsigned>(hossz);
    int irt = _write(Leiro(f), bajt, resz);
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
    std::size_t maradt = hossz - kapott;
    unsigned resz = maradt > INT_MAX ? INT_MAX : static_cast<unsigned>(maradt);
    int olvasott = _read(Leiro(f), bajt + kapott, resz);
    if (olvasott < 0) return Lepes("read", f.nev, false);
    if (olvasott == 0) break;
    kapott += static_cast<std::size_t>(olvasott);
  }
  return Lepes("read", f.nev, true);
}

bool Lemezre(const Fajl& f) {
  if (Hibazik("sync", f.nev)) return false;
  return Lepes("sync", f.nev, _commit(Leiro(f)) == 0);
}

bool Bezar(Fajl& f) {
  if (f.leiro < 0) return true;
  int fd = Leiro(f);
  f.leiro = -1;
  if (Hibazik("close", f.nev)) {
    _close(fd);
    return false;
  }
  return Lepes("close", f.nev, _close(fd) == 0);
}

Csereles Csere(const char* regi, const char* uj) {
  if (Hibazik("rename", uj)) return Csereles::nem_tortent;
  // One step, and on the disk before it returns: rename refuses an existing
  // target on Windows, MoveFileEx replaces it.
  for (int proba = 1;; ++proba) {
    if (MoveFileExA(regi, uj, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      Lepes("rename", uj, true);
      return Csereles::kesz;
    }
    DWORD hiba = GetLastError();
    bool atmeneti = hiba == ERROR_ACCESS_DENIED || hiba == ERROR_SHARING_VIOLATION;
    if (!atmeneti || proba == kCsereProbak) {
      Lepes("rename", uj, false);
      return Csereles::nem_tortent;
    }
    Sleep(kCserePihenoMs);
  }
}

bool Eltavolit(const char* nev) {
  if (Hibazik("remove", nev)) return false;
  return Lepes("remove", nev, DeleteFileA(nev) != 0);
}

Zarolas MappaZarolasa() {
  // A named mutex for the folder, created by the first program and gone with
  // the last handle of it, which is left open on purpose: no file is made, and
  // the lock dies with the program however it ends. The name holds a hash of
  // the folder's name, since a mutex name is far shorter than a path; it is in
  // the global namespace, so that every session of the machine sees it.
  DWORD hossz = MappaNeve();
  if (hossz == 0) return Zarolas::hiba;
  std::uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a
  for (DWORD i = 0; i < hossz; ++i) {
    hash ^= g_nagybetus[i];
    hash *= 1099511628211ULL;
  }
  std::array<wchar_t, 64> nev{};
  std::swprintf(nev.data(), nev.size(), L"Global\\indexed-store-%016llx",
                static_cast<unsigned long long>(hash));
  HANDLE zar = CreateMutexW(nullptr, FALSE, nev.data());
  DWORD hiba = GetLastError();
  if (zar != nullptr && hiba != ERROR_ALREADY_EXISTS) return Zarolas::megvan;
  if (zar != nullptr) CloseHandle(zar);
  // Another user's program holds one that this user may not open.
  if (zar != nullptr || hiba == ERROR_ACCESS_DENIED) return Zarolas::foglalt;
  return Zarolas::hiba;
}
