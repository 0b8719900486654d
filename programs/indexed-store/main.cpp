// A keyed store of up to five records: the records in a data file of 6-byte
// slots, found through the sorted index table, which is saved in a file of its
// own after every change and when the program ends. A menu of single keys
// adds, deletes and lists. One program at a time uses a folder's files.
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <span>

#include "console/answer_input.hpp"
#include "console/cp1250.hpp"
#include "console/key_input.hpp"
#include "index_file.hpp"
#include "index_mentes.hpp"
#include "index_table.hpp"
#include "store_files.hpp"

namespace {

using console::cp1250;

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
// is saved. The handler only raises the flag and has the console end its
// waits: a key wait returns no key, and the answers find the end of input, so
// no wait outlives the signal, and the console puts the terminal back itself.
// End of input raises the same flag.

volatile sig_atomic_t g_kilepes = 0;

extern "C" void Jelzes(int) {
  g_kilepes = 1;
  console::end_waits();
}

void JelzesekBeallitasa() {
#ifdef SIGHUP
  constexpr std::array kJelzesek{SIGINT, SIGTERM, SIGHUP};
#else
  constexpr std::array kJelzesek{SIGINT, SIGTERM};
#endif
  for (int jel : kJelzesek) {
    // Started immune to it (nohup, &): stay so.
    if (std::signal(jel, Jelzes) == SIG_IGN) std::signal(jel, SIG_IGN);
  }
#ifdef SIGPIPE
  // A reader of the output that went away must not cost the index.
  std::signal(SIGPIPE, SIG_IGN);
#endif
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

// 1 when the file can be opened for reading. On 0, `hianyzik` tells whether
// it is simply not there: a file that is there but cannot be opened must not
// be taken for a missing one.
int FajlVan(const char* nev, bool& hianyzik) {
  errno = 0;
  std::FILE* f = std::fopen(nev, "r");
  hianyzik = f == nullptr && errno == ENOENT;
  if (f == nullptr) return 0;
  std::fclose(f);
  return 1;
}

void Felvetel(IndexTabla& tabla, std::int32_t& n, std::FILE* adat) {
  if (n == kMaxElem) {
    std::fputs(cp1250<u8"Nem vehetö fel több elem!">, stdout);
    return;
  }
  Rekord rek{};
  bool tul_hosszu = false;
  std::printf(cp1250<u8"Azonosító (max %d karakter):">, kMaxAz);
  if (!Beolvas(rek.Az, tul_hosszu)) return;
  if (tul_hosszu) {
    std::fputs(cp1250<u8"Túl hosszú azonosító!">, stdout);
    return;
  }
  int pos = 0;
  if (BinKer(rek.Az.data(), tabla, n, pos) == 1) {
    std::fputs(cp1250<u8"Van már ilyen azonosítójú rekord!">, stdout);
    return;
  }
  std::printf(cp1250<u8"Információ (max %d karakter):">, kMaxInf);
  if (!Beolvas(rek.Inf, tul_hosszu)) return;
  if (tul_hosszu) {
    std::fputs(cp1250<u8"Túl hosszú információ!">, stdout);
    return;
  }
  std::int32_t s = tabla[n + 1].Poz;
  // The record is on the disk before the table points at it, so that an index
  // saved afterwards never names a slot whose record could still be lost.
  if (std::fseek(adat, static_cast<long>(sizeof(Rekord)) * s, SEEK_SET) != 0 ||
      std::fwrite(&rek, sizeof rek, 1, adat) != 1 || !Lemezre(adat)) {
    std::clearerr(adat);
    std::printf(cp1250<u8"Az adatfájl (%s) nem írható!">, afnev);
    return;
  }
  IndexElem uj{};
  uj.Az = rek.Az;
  uj.Poz = s;
  Beszur(uj, tabla, pos, n);
}

void Torles(IndexTabla& tabla, std::int32_t& n) {
  if (n == 0) {
    std::fputs(cp1250<u8"Nincs mit törölni!">, stdout);
    return;
  }
  Azonosito az{};
  bool tul_hosszu = false;
  std::printf(cp1250<u8"Azonosító (max %d karakter):">, kMaxAz);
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
  std::puts(cp1250<u8"\nIndextábla">);
  std::puts(cp1250<u8"Ind Az-ó Poz">);
  for (int i = 0; i < kTablaMeret; ++i) {
    const Azonosito& az = i <= n ? tabla[i].Az : UresAz;
    std::printf("%d.  ", i);
    std::printf("%.*s    ", static_cast<int>(az.size()), az.data());
    std::printf("%d\n", tabla[i].Poz);
  }
  std::putchar('\n');
  std::puts(cp1250<u8"Adatfájl">);
  std::puts(cp1250<u8"Ssz Az-ó Inf-ó">);
  std::fseek(adat, 0, SEEK_SET);
  Rekord rek{};
  for (int ssz = 0; std::fread(&rek, sizeof rek, 1, adat) == 1; ++ssz) {
    std::printf("%d.  %.*s    %.*s\n", ssz, static_cast<int>(rek.Az.size()), rek.Az.data(),
                static_cast<int>(rek.Inf.size()), rek.Inf.data());
  }
  std::clearerr(adat);
  std::printf(cp1250<u8"\nElemek száma:%d\n">, n);
}

// ---- start-up and exit ----

// Faults go to standard error, after everything written so far.
std::FILE* HibaKimenet() {
  std::fflush(stdout);
  return stderr;
}

// Reads the index file; false, with the fault reported, when it cannot be used.
bool IndexBeolvasasa(IndexTabla& tabla) {
  switch (IndexOlvasas(ifnev, tabla)) {
    case IndexHiba::nincs: return true;
    case IndexHiba::nem_nyithato:
      std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) nem nyitható meg!\n">, ifnev);
      break;
    case IndexHiba::nem_olvashato:
      std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) nem olvasható!\n">, ifnev);
      break;
    case IndexHiba::hossz:
      std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) hossza nem %zu bájt!\n">, ifnev,
                   sizeof(IndexTabla));
      break;
    case IndexHiba::elemszam:
      std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) elemszáma hibás!\n">, ifnev);
      break;
    case IndexHiba::pozicio:
      std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) pozíciói hibásak!\n">, ifnev);
      break;
    case IndexHiba::azonosito:
      std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) azonosítói hibásak!\n">, ifnev);
      break;
  }
  return false;
}

// Opens the files as the previous run left them, or starts afresh; nullptr,
// with the fault reported, when the store cannot be used as it is.
std::FILE* Megnyitas(IndexTabla& tabla) {
  bool adat_hianyzik = false;
  bool index_hianyzik = false;
  if (FajlVan(afnev, adat_hianyzik) == 1) {
    if (FajlVan(ifnev, index_hianyzik) == 1) {
      if (!IndexBeolvasasa(tabla)) return nullptr;
      std::FILE* adat = std::fopen(afnev, "r+b");
      if (adat == nullptr) {
        std::fprintf(HibaKimenet(), cp1250<u8"Az adatfájl (%s) nem nyitható meg!\n">, afnev);
      }
      return adat;
    }
    if (!index_hianyzik) {
      std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) nem nyitható meg!\n">, ifnev);
      return nullptr;
    }
  } else if (!adat_hianyzik) {
    std::fprintf(HibaKimenet(), cp1250<u8"Az adatfájl (%s) nem nyitható meg!\n">, afnev);
    return nullptr;
  }
  std::FILE* adat = std::fopen(afnev, "w+b");
  if (adat == nullptr) {
    std::fprintf(HibaKimenet(), cp1250<u8"Az adatfájl (%s) nem hozható létre!\n">, afnev);
    return nullptr;
  }
  tabla = UjTabla();
  return adat;
}

// The index file is at every moment either the old one or the whole new one.
void IndexMentese(const IndexTabla& tabla) {
  if (!IndexMentes(tabla, ifnev, ideiglenes)) {
    std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) nem menthető!\n">, ifnev);
  }
}

// The folder's files are this program's alone from here to its end: a second
// program would load the same index and save over the first one's records.
bool MappaLefoglalasa() {
  switch (MappaZarolasa()) {
    case Zarolas::megvan: return true;
    case Zarolas::foglalt:
      std::fputs(cp1250<u8"Az adatfájlokat egy másik program használja!\n">, HibaKimenet());
      return false;
    case Zarolas::hiba:
      std::fputs(cp1250<u8"Az adatfájlok mappája nem zárolható!\n">, HibaKimenet());
      return false;
  }
  return false;
}

// Waits for one of the keys 0 to 3; no key at all (end of input, a signal) is 0.
int Menupont() {
  std::fputs(cp1250<u8"\nFelvétel:1 Törlés:2 Kiírás:3 Kilépés:0">, stdout);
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
  if (!MappaLefoglalasa()) return 0;
  IndexTabla tabla{};
  std::FILE* adat = Megnyitas(tabla);
  if (adat == nullptr) return 0;
  std::int32_t& n = tabla[0].Poz;
  for (int kod = Menupont(); kod != '0'; kod = Menupont()) {
    const std::int32_t elotte = n;
    switch (kod) {
      case '1': Felvetel(tabla, n, adat); break;
      case '2': Torles(tabla, n); break;
      case '3': Kiiras(tabla, adat); break;
    }
    // An add or a delete that went through changed the count: it is on the
    // disk before the menu comes back, so a crash cannot take it back.
    if (n != elotte) IndexMentese(tabla);
    if (g_kilepes) {
      // The command was broken off: the shell prompt starts on a fresh line.
      std::putchar('\n');
      break;
    }
  }
  std::fclose(adat);
  IndexMentese(tabla);
  std::fflush(stdout);
  return 0;
}
