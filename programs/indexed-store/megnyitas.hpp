#pragma once

// Start-up and saving: the files as the previous run left them, or a fresh
// store; the index saved after each change and at the end.

#include "index_table.hpp"
#include "store_files.hpp"

// The folder's files are this program's alone from here to its end: a second
// program would load the same index and save over the first one's records.
// False, with the fault said, when they are not.
bool claim_folder();

// Opens the data file into `data` and loads the table, or starts afresh.
// False, with the fault said and neither file touched, when the store cannot
// be used as it is.
bool open_store(IndexTable& table, File& data);

// Saves the table after a change; false, with the fault said, when the index
// on the disk is still the old one, so that the change must be undone.
bool save_change(const IndexTable& table);

// Closes the data file and saves the table as the program ends.
void close_store(const IndexTable& table, File& data);
