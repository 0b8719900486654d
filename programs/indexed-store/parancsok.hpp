#pragma once

// The store's commands and the test of a file's presence, each in a unit of
// its own.

#include <cstdint>

#include "index_table.hpp"
#include "store_files.hpp"

// 1 when the file can be opened for reading (it is closed again at once);
// otherwise 0, with `why` telling why: missing when nothing is at the name.
int FajlVan(const char* name, Open& why);

// The add command: the record reaches the data file, and the disk, before
// the table points at it. A write the system refuses changes nothing and is
// said.
void Felvetel(IndexTable& table, std::int32_t& n, const File& data);

// The delete command; the data file is not touched.
void Torles(IndexTable& table, std::int32_t& n);

// The list command: the table, then every record of the data file.
void Kiiras(const IndexTable& table, const File& data);
