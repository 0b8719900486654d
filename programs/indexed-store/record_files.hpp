#pragma once

// The store around its index table: the two files and their records, the
// start-up that opens them, the saving of the index after each change and at
// the end, the three commands and the test of a file's presence, and the
// leaving in order that every wait of theirs heeds.

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <span>

#include "index_table.hpp"
#include "store_files.hpp"

// The store's two files.
inline constexpr const char* afnev = "adatc.dat";
inline constexpr const char* ifnev = "adatc.ind";
inline constexpr const char* kIndexTempName =
    "adatc.ind.tmp";  // the index is written here, then renamed

// A record, the same in memory and in the data file.
struct Rekord {
  Identifier Az{};
  std::array<char, kMaxInfoChars + 1> Inf{};
};
static_assert(sizeof(Rekord) == 6);

// Leaving the store in order. Ctrl-C, SIGTERM, SIGHUP, a reader of the output
// that went away and the end of input end the program as key 0 does, so that
// the index is saved: a signal only raises the flag and has the console end
// its waits (a key wait returns no key, the answers find the end of input),
// and the command under way is dropped.
extern volatile std::sig_atomic_t g_leaving;

// The handler of the signals that end the store.
extern "C" void on_ending_signal(int);

// One word of at most buffer.size() - 1 bytes, after the prompt written so
// far; false when the command must be dropped because input ended or a
// signal came. `too_long` tells of a longer word, which was dropped.
bool read_word(std::span<char> buffer, bool& too_long);

// Faults are said on standard error, after everything written so far.
std::FILE* fault_output();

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
