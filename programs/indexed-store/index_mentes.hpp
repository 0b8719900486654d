#pragma once

// The index file saved so that the file on the disk is at every moment either
// the old index or the whole new one, whenever the program is cut off.

#include "index_table.hpp"
#include "store_files.hpp"

// Writes the table to `ideiglenes`, created anew (never through a link left
// at that name), sends it to the disk, then renames it over `nev` and makes
// the rename last. The rename is the moment the new index counts: kesz, or
// mappa_nem_lemezre when only the folder's sync after it failed. On
// nem_tortent the old `nev` is as it was and `ideiglenes` is gone.
Csereles IndexMentes(const IndexTabla& tabla, const char* nev, const char* ideiglenes);
