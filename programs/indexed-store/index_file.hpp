#pragma once

// The index file read: the 48 bytes of the index table, checked before the
// store trusts them. Saving it is IndexMentes's (index_mentes.hpp).

#include <cstddef>
#include <span>

#include "index_table.hpp"

// Why an index file cannot be used; nincs when it can.
enum class IndexHiba {
  nincs,
  nem_nyithato,   // cannot be opened for reading
  nem_olvashato,  // a read failed
  hossz,          // not exactly 48 bytes
  elemszam,       // count outside 0..5
  pozicio,        // the slot numbers of positions 1..5 are not 0..4 once each
  azonosito,      // a live identifier without its zero byte, or out of order
};

// What is wrong with a table, judged by the invariant of the index.
IndexHiba Ellenoriz(const IndexTabla& tabla);

// The bytes of an index file as a table. `tabla` is changed only when the
// bytes make a sound one.
IndexHiba IndexBetoltes(std::span<const unsigned char> bajtok, IndexTabla& tabla);

// Reads and checks the index file `nev`; `tabla` is changed only on nincs.
IndexHiba IndexOlvasas(const char* nev, IndexTabla& tabla);
