/*
 * Lists the index table, then each whole record of the data file from its start, then the record
 * count; a failed seek or read ends the list with a fault on standard error.
 */
#include <cstdio>

#include "console/cp1250.hpp"
#include "kilepes.hpp"
#include "parancsok.hpp"
#include "rekord.hpp"

using console::cp1250;

// Texts are printed no further than their fields: a damaged data file may hold
// a field without its zero byte.
void Kiiras(const IndexTable& table, const File& data) {
  int n = table[0].Poz;
  std::puts(cp1250<u8"\nIndextábla">);
  std::puts(cp1250<u8"Ind Az-ó Poz">);
  for (int i = 0; i < kTableSize; ++i) {
    // Entries above n are the free stack, whose Az may still hold a removed identifier, so it is
    // shown blank.
    const Identifier& id = i <= n ? table[i].Az : UresAz;
    std::printf("%d.  ", i);
    std::printf("%.*s    ", static_cast<int>(id.size()), id.data());
    std::printf("%d\n", table[i].Poz);
  }
  std::putchar('\n');
  std::puts(cp1250<u8"Adatfájl">);
  std::puts(cp1250<u8"Ssz Az-ó Inf-ó">);
  bool readable = seek_to(data, 0);
  for (int serial = 0; readable; ++serial) {
    Rekord record{};
    std::size_t got = 0;
    readable = read_up_to(data, &record, sizeof record, got);
    // A partial record at the end of the file ends the list quietly, not as a fault.
    if (!readable || got < sizeof record) break;
    std::printf("%d.  %.*s    %.*s\n", serial, static_cast<int>(record.Az.size()), record.Az.data(),
                static_cast<int>(record.Inf.size()), record.Inf.data());
  }
  if (!readable) std::fprintf(fault_output(), cp1250<u8"Az adatfájl (%s) nem olvasható!\n">, afnev);
  std::printf(cp1250<u8"\nElemek száma:%d\n">, n);
}
