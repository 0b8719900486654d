#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cwchar>

#include "store_files.hpp"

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

bool Lemezre(std::FILE* f) { return std::fflush(f) == 0 && _commit(_fileno(f)) == 0; }

std::FILE* UjFajlKizarolag(const char* nev) {
  // Only this program uses the folder's files now, so a file at the name is
  // a leftover or planted: either way it goes. DeleteFile removes a link
  // itself, never what it points to, and leaves a folder at the name in place.
  if (!DeleteFileA(nev) && GetLastError() != ERROR_FILE_NOT_FOUND) return nullptr;
  // CREATE_NEW fails on anything at the name, a link included, which is
  // never followed.
  HANDLE h = CreateFileA(nev, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(h);
    DeleteFileA(nev);
    return nullptr;
  }
  std::FILE* f = _fdopen(fd, "wb");
  if (f == nullptr) {
    _close(fd);
    DeleteFileA(nev);
  }
  return f;
}

bool Csere(const char* regi, const char* uj) {
  // One step, and on the disk before it returns: rename refuses an existing
  // target on Windows, MoveFileEx replaces it.
  for (int proba = 1;; ++proba) {
    if (MoveFileExA(regi, uj, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    DWORD hiba = GetLastError();
    bool atmeneti = hiba == ERROR_ACCESS_DENIED || hiba == ERROR_SHARING_VIOLATION;
    if (!atmeneti || proba == kCsereProbak) return false;
    Sleep(kCserePihenoMs);
  }
}
