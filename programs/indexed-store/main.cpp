// A keyed store of up to five records: the records in a data file of 6-byte
// slots, found through the sorted index table, which is saved in a file of its
// own after every change and when the program ends. A menu of single keys
// adds, deletes and lists. One program at a time uses a folder's files.
#include <cstdint>
#include <cstdio>

#include "console/cp1250.hpp"
#include "console/key_input.hpp"
#include "console/program.hpp"
#include "console/steps.hpp"
#include "index_table.hpp"
#include "record_files.hpp"

namespace {

using console::cp1250;

// Waits for one of the keys 0 to 3. No key at all (end of input, a signal)
// is 0, and so is output that can no longer be written: the store cannot say
// anything any more, so it saves and ends.
int menu_key() {
  std::fputs(cp1250<u8"\nFelvétel:1 Törlés:2 Kiírás:3 Kilépés:0">, stdout);
  int key;
  do {
    key = console::_getch();
  } while (!g_leaving && key != console::kNoKey && !std::ferror(stdout) &&
           (key < '0' || key > '3'));
  std::putchar('\n');
  if (g_leaving || key == console::kNoKey || std::ferror(stdout)) return '0';
  return key;
}

}  // namespace

int main() {
  console::start_program(console::Encoding::cp1250);
  console::catch_ending_signals(on_ending_signal);
  if (!claim_folder()) return 0;
  IndexTable table{};
  File data;
  if (!open_store(table, data)) return 0;
  std::int32_t& n = table[0].Poz;
  for (int key = menu_key(); key != '0'; key = menu_key()) {
    const IndexTable before = table;
    switch (key) {
      case '1': Felvetel(table, n, data); break;
      case '2': Torles(table, n); break;
      case '3': Kiiras(table, data); break;
    }
    // An add or a delete that went through changed the count: it is on the
    // disk before the menu comes back, or it is undone, so that the table is
    // always the one on the disk.
    if (n != before[0].Poz && !save_change(table)) {
      table = before;
      for (int i = 0; i < kTableSize; ++i) REPORT_STEP(entry, i, table[i].Poz, key_byte(table[i]));
    }
    if (g_leaving) {
      // The command was broken off: the shell prompt starts on a fresh line.
      std::putchar('\n');
      break;
    }
  }
  close_store(table, data);
  std::fflush(stdout);
  return 0;
}
