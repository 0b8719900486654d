// A keyed store of up to five records: the records in a data file of 6-byte
// slots, found through the sorted index table, which is saved in a file of its
// own after every change and when the program ends. A menu of single keys
// adds, deletes and lists. One program at a time uses a folder's files.
#include <cstdint>
#include <cstdio>

#include "console/cp1250.hpp"
#include "console/key_input.hpp"
#include "console/program.hpp"
#include "index_table.hpp"
#include "kilepes.hpp"
#include "megnyitas.hpp"
#include "parancsok.hpp"

namespace {

using console::cp1250;

// Waits for one of the keys 0 to 3. No key at all (end of input, a signal)
// is 0, and so is output that can no longer be written: the store cannot say
// anything any more, so it saves and ends.
int Menupont() {
  std::fputs(cp1250<u8"\nFelvétel:1 Törlés:2 Kiírás:3 Kilépés:0">, stdout);
  int kod;
  do {
    kod = console::_getch();
  } while (!g_kilepes && kod != console::kNoKey && !std::ferror(stdout) &&
           (kod < '0' || kod > '3'));
  std::putchar('\n');
  if (g_kilepes || kod == console::kNoKey || std::ferror(stdout)) return '0';
  return kod;
}

}  // namespace

int main() {
  console::start_program(console::Encoding::cp1250);
  console::catch_ending_signals(Jelzes);
  if (!MappaLefoglalasa()) return 0;
  IndexTabla tabla{};
  Fajl adat;
  if (!Megnyitas(tabla, adat)) return 0;
  std::int32_t& n = tabla[0].Poz;
  for (int kod = Menupont(); kod != '0'; kod = Menupont()) {
    const IndexTabla elotte = tabla;
    switch (kod) {
      case '1': Felvetel(tabla, n, adat); break;
      case '2': Torles(tabla, n); break;
      case '3': Kiiras(tabla, adat); break;
    }
    // An add or a delete that went through changed the count: it is on the
    // disk before the menu comes back, or it is undone, so that the table is
    // always the one on the disk.
    if (n != elotte[0].Poz && !ValtozasMentese(tabla)) tabla = elotte;
    if (g_kilepes) {
      // The command was broken off: the shell prompt starts on a fresh line.
      std::putchar('\n');
      break;
    }
  }
  Lezaras(tabla, adat);
  std::fflush(stdout);
  return 0;
}
