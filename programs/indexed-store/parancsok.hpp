#pragma once

// The store's commands and the test of a file's presence, each in a unit of
// its own.

#include <cstdint>

#include "index_table.hpp"
#include "store_files.hpp"

// 1 when the file can be opened for reading (it is closed again at once);
// otherwise 0, with `miert` telling why: nincs when nothing is at the name.
int FajlVan(const char* nev, Nyitas& miert);

// The add command: the record reaches the data file, and the disk, before
// the table points at it. A write the system refuses changes nothing and is
// said.
void Felvetel(IndexTabla& tabla, std::int32_t& n, const Fajl& adat);

// The delete command; the data file is not touched.
void Torles(IndexTabla& tabla, std::int32_t& n);

// The list command: the table, then every record of the data file.
void Kiiras(const IndexTabla& tabla, const Fajl& adat);
