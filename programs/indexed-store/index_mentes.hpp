#pragma once

// The index file saved so that the file on the disk is at every moment either
// the old index or the whole new one, whenever the program is cut off.

#include "index_table.hpp"
#include "store_files.hpp"

// Writes the table to `temp_name`, created anew (never through a link left
// at that name), sends it to the disk, then renames it over `name` and makes
// the rename last. The rename is the moment the new index counts: done, or
// folder_not_synced when only the folder's sync after it failed. On
// not_done the old `name` is as it was and `temp_name` is gone.
Rename save_index_file(const IndexTable& table, const char* name, const char* temp_name);
