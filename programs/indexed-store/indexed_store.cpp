// A keyed store of up to five records: the records in a data file of 6-byte
// slots, found through the sorted index table, which is saved in a file of its
// own when the program ends. A menu of single keys adds, deletes and lists.
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "console/answer_input.hpp"
#include "console/key_input.hpp"
#include "index_file.hpp"
#include "index_table.hpp"

namespace {

constexpr const char* afnev = "adatc.dat";
constexpr const char* ifnev = "adatc.ind";
constexpr const char* ideiglenes = "adatc.ind.tmp";  // the index is written here, then renamed

struct Rekord {
  Azonosito Az{};
  std::array<char, kMaxInf + 1> Inf{};
};
static_assert(sizeof(Rekord) == 6);

// ---- leaving ----
//
// Ctrl-C, SIGTERM and SIGHUP end the program as key 0 does, so that the index
// is saved. The handler only raises the flag and points standard input at
// /dev/null: a read in progress is interrupted (no SA_RESTART), and one about to
// start finds end of input at once, so no wait outlives the signal. End of
// input raises the same flag.

volatile sig_atomic_t g_kilepes = 0;
int g_ures_bemenet = -1;  // /dev/null, opened at start
int g_terminal = -1;      // the terminal, kept to restore its mode after a signal
termios g_terminal_mod{};

extern "C" void Jelzes(int) {
  int mentett_errno = errno;
  g_kilepes = 1;
  if (g_ures_bemenet >= 0) dup2(g_ures_bemenet, STDIN_FILENO);
  errno = mentett_errno;
}

void JelzesekBeallitasa() {
  g_ures_bemenet = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (isatty(STDIN_FILENO)) {
    g_terminal = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    if (g_terminal >= 0 && tcgetattr(g_terminal, &g_terminal_mod) != 0) {
      close(g_terminal);
      g_terminal = -1;
    }
  }
  for (int jel : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction regi {};
    sigaction(jel, nullptr, &regi);
    if (regi.sa_handler == SIG_IGN) continue;  // started immune to it (nohup, &): stay so
    struct sigaction uj {};
    uj.sa_handler = Jelzes;
    sigemptyset(&uj.sa_mask);
    uj.sa_flags = 0;  // no SA_RESTART: the wait must end
    sigaction(jel, &uj, nullptr);
  }
  // A reader of the output that went away must not cost the index.
  std::signal(SIGPIPE, SIG_IGN);
}

// A key wait broken off by a signal cannot put the terminal back itself, since
// standard input no longer is the terminal by then.
void TerminalVisszaallitasa() {
  if (g_terminal < 0) return;
  if (g_kilepes) tcsetattr(g_terminal, TCSANOW, &g_terminal_mod);
  close(g_terminal);
}

// One word of at most buffer.size() - 1 bytes; false when the command must be
// dropped because input ended or a signal came.
bool Beolvas(std::span<char> buffer, bool& tul_hosszu) {
  tul_hosszu = false;
  if (g_kilepes) return false;
  std::fflush(stdout);  // the prompt is on the screen before the wait
  console::Scan eredmeny = console::scan_word(buffer);
  if (g_kilepes || eredmeny == console::Scan::end) {
    g_kilepes = 1;
    return false;
  }
  tul_hosszu = eredmeny == console::Scan::too_long;
  return true;
}

// ---- the routines of the store ----

int FajlVan(const char* nev) {
  std::FILE* f = std::fopen(nev, "r");
  if (f == nullptr) return 0;
  std::fclose(f);
  return 1;
}

// A file that is there but cannot be opened must not be taken for a missing one.
bool Hianyzik(const char* nev) {
  struct stat st {};
  return stat(nev, &st) != 0 && errno == ENOENT;
}

void Felvetel(IndexTabla& tabla, std::int32_t& n, std::FILE* adat) {
  if (n == kMaxElem) {
    std::fputs("Nem vehetö fel több elem!", stdout);
    return;
  }
  Rekord rek{};
  bool tul_hosszu = false;
  std::printf("Azonosító (max %d karakter):", kMaxAz);
  if (!Beolvas(rek.Az, tul_hosszu)) return;
  if (tul_hosszu) {
    std::fputs("Túl hosszú azonosító!", stdout);
    return;
  }
  int pos = 0;
  if (BinKer(rek.Az.data(), tabla, n, pos) == 1) {
    std::fputs("Van már ilyen azonosítójú rekord!", stdout);
    return;
  }
  std::printf("Információ (max %d karakter):", kMaxInf);
  if (!Beolvas(rek.Inf, tul_hosszu)) return;
  if (tul_hosszu) {
    std::fputs("Túl hosszú információ!", stdout);
    return;
  }
  std::int32_t s = tabla[n + 1].Poz;
  // The record is in the file before the table points at it.
  if (std::fseek(adat, 6L * s, SEEK_SET) != 0 || std::fwrite(&rek, sizeof rek, 1, adat) != 1 ||
      std::fflush(adat) != 0) {
    std::clearerr(adat);
    std::fputs("Az adatfájl (adatc.dat) nem írható!", stdout);
    return;
  }
  IndexElem uj{};
  uj.Az = rek.Az;
  uj.Poz = s;
  Beszur(uj, tabla, pos, n);
}

void Torles(IndexTabla& tabla, std::int32_t& n) {
  if (n == 0) {
    std::fputs("Nincs mit törölni!", stdout);
    return;
  }
  Azonosito az{};
  bool tul_hosszu = false;
  std::printf("Azonosító (max %d karakter):", kMaxAz);
  if (!Beolvas(az, tul_hosszu)) return;
  int pos = 0;
  if (tul_hosszu || BinKer(az.data(), tabla, n, pos) == 0) {
    std::fputs("Nincs ilyen rekord!", stdout);
    return;
  }
  Torol(tabla, pos, n);
}

// Texts are printed no further than their fields: a damaged data file may hold
// a field without its zero byte.
void Kiiras(const IndexTabla& tabla, std::FILE* adat) {
  int n = tabla[0].Poz;
  std::puts("\nIndextábla");
  std::puts("Ind Az-ó Poz");
  for (int i = 0; i < kTablaMeret; ++i) {
    const Azonosito& az = i <= n ? tabla[i].Az : UresAz;
    std::printf("%d.  ", i);
    std::printf("%.*s    ", static_cast<int>(az.size()), az.data());
    std::printf("%d\n", tabla[i].Poz);
  }
  std::putchar('\n');
  std::puts("Adatfájl");
  std::puts("Ssz Az-ó Inf-ó");
  std::fseek(adat, 0, SEEK_SET);
  Rekord rek{};
  for (int ssz = 0; std::fread(&rek, sizeof rek, 1, adat) == 1; ++ssz) {
    std::printf("%d.  %.*s    %.*s\n", ssz, static_cast<int>(rek.Az.size()), rek.Az.data(),
                static_cast<int>(rek.Inf.size()), rek.Inf.data());
  }
  std::clearerr(adat);
  std::printf("\nElemek száma:%d\n", n);
}

// ---- start-up and exit ----

void Hiba(const char* uzenet) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", uzenet);
}

// Reads the index file; false, with the fault reported, when it cannot be used.
bool IndexBeolvasasa(IndexTabla& tabla) {
  switch (IndexOlvasas(ifnev, tabla)) {
    case IndexHiba::nincs: return true;
    case IndexHiba::nem_nyithato: Hiba("Az indexfájl (adatc.ind) nem nyitható meg!"); break;
    case IndexHiba::nem_olvashato: Hiba("Az indexfájl (adatc.ind) nem olvasható!"); break;
    case IndexHiba::hossz: Hiba("Az indexfájl (adatc.ind) hossza nem 48 bájt!"); break;
    case IndexHiba::elemszam: Hiba("Az indexfájl (adatc.ind) elemszáma hibás!"); break;
    case IndexHiba::pozicio: Hiba("Az indexfájl (adatc.ind) pozíciói hibásak!"); break;
    case IndexHiba::azonosito: Hiba("Az indexfájl (adatc.ind) azonosítói hibásak!"); break;
  }
  return false;
}

// Opens the files as the previous run left them, or starts afresh; nullptr,
// with the fault reported, when the store cannot be used as it is.
std::FILE* Megnyitas(IndexTabla& tabla) {
  if (FajlVan(afnev) == 1) {
    if (FajlVan(ifnev) == 1) {
      if (!IndexBeolvasasa(tabla)) return nullptr;
      std::FILE* adat = std::fopen(afnev, "r+b");
      if (adat == nullptr) Hiba("Az adatfájl (adatc.dat) nem nyitható meg!");
      return adat;
    }
    if (!Hianyzik(ifnev)) {
      Hiba("Az indexfájl (adatc.ind) nem nyitható meg!");
      return nullptr;
    }
  } else if (!Hianyzik(afnev)) {
    Hiba("Az adatfájl (adatc.dat) nem nyitható meg!");
    return nullptr;
  }
  std::FILE* adat = std::fopen(afnev, "w+b");
  if (adat == nullptr) {
    Hiba("Az adatfájl (adatc.dat) nem hozható létre!");
    return nullptr;
  }
  tabla = UjTabla();
  return adat;
}

// The index file is at every moment either the old one or the whole new one.
void IndexMentese(const IndexTabla& tabla) {
  if (!IndexMentes(tabla, ifnev, ideiglenes)) Hiba("Az indexfájl (adatc.ind) nem menthető!");
}

// Waits for one of the keys 0 to 3; no key at all (end of input, a signal) is 0.
int Menupont() {
  std::fputs("\nFelvétel:1 Törlés:2 Kiírás:3 Kilépés:0", stdout);
  int kod;
  do {
    kod = console::_getch();
  } while (!g_kilepes && kod != console::kNoKey && (kod < '0' || kod > '3'));
  std::putchar('\n');
  if (g_kilepes || kod == console::kNoKey) return '0';
  return kod;
}

}  // namespace

int main() {
  JelzesekBeallitasa();
  IndexTabla tabla{};
  std::FILE* adat = Megnyitas(tabla);
  if (adat == nullptr) {
    TerminalVisszaallitasa();
    return 0;
  }
  std::int32_t& n = tabla[0].Poz;
  for (int kod = Menupont(); kod != '0'; kod = Menupont()) {
    switch (kod) {
      case '1': Felvetel(tabla, n, adat); break;
      case '2': Torles(tabla, n); break;
      case '3': Kiiras(tabla, adat); break;
    }
    if (g_kilepes) {
      // The command was broken off: the shell prompt starts on a fresh line.
      std::putchar('\n');
      break;
    }
  }
  std::fclose(adat);
  IndexMentese(tabla);
  std::fflush(stdout);
  TerminalVisszaallitasa();
  return 0;
}
