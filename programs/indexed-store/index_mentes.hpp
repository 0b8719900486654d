#pragma once

// The index file saved so that the file on the disk is at every moment either
// the old index or the whole new one, whenever the program is cut off.

#include "index_table.hpp"

// Writes the table to `ideiglenes`, created anew (never through a link left
// at that name), flushed to the disk, then renames it over `nev` and makes the
// rename last. False when that failed; the old `nev` is then left as it was,
// unless only the last step, the folder's sync, failed.
bool IndexMentes(const IndexTabla& tabla, const char* nev, const char* ideiglenes);
