#pragma once

// The index file read: the 48 bytes of the index table, checked before the
// store trusts them. Saving it is save_index_file's (index_mentes.hpp).

#include <cstddef>
#include <span>

#include "index_table.hpp"

// Why an index file cannot be used; none when it can.
enum class IndexFault {
  none,
  cannot_open,  // cannot be opened for reading
  unreadable,   // a read failed
  length,       // not exactly 48 bytes
  count,        // count outside 0..5
  slots,        // the slot numbers of positions 1..5 are not 0..4 once each
  identifiers,  // a live identifier without its zero byte, or out of order
};

// What is wrong with a table, judged by the invariant of the index.
IndexFault check_index(const IndexTable& table);

// The bytes of an index file as a table. `table` is changed only when the
// bytes make a sound one.
IndexFault index_from_bytes(std::span<const unsigned char> bytes, IndexTable& table);

// Reads and checks the index file `name`; `table` is changed only on none.
IndexFault read_index_file(const char* name, IndexTable& table);
