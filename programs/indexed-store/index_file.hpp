#pragma once

// The index file: the 48 bytes of the index table, checked before the store
// trusts them, and saved so that the file on the disk is at every moment
// either the old index or the whole new one, whenever the program is cut off.

#include <cstddef>
#include <span>

#include "index_table.hpp"
#include "store_files.hpp"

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

// Writes the table to `temp_name`, created anew (never through a link left
// at that name), sends it to the disk, then renames it over `name` and makes
// the rename last. The rename is the moment the new index counts: done, or
// folder_not_synced when only the folder's sync after it failed. On
// not_done the old `name` is as it was and `temp_name` is gone.
Rename save_index_file(const IndexTable& table, const char* name, const char* temp_name);
