#include "record_files.hpp"

#include <cstdio>

#include "console/answer_input.hpp"
#include "console/cp1250.hpp"
#include "console/key_input.hpp"
#include "console/steps.hpp"
#include "index_file.hpp"

using console::cp1250;

volatile std::sig_atomic_t g_leaving = 0;

extern "C" void on_ending_signal(int) {
  g_leaving = 1;
  console::end_waits();
}

bool read_word(std::span<char> buffer, bool& too_long) {
  too_long = false;
  if (g_leaving) return false;
  std::fflush(stdout);  // the prompt is on the screen before the wait
  console::Scan result = console::scan_word(buffer);
  if (g_leaving || result == console::Scan::end) {
    g_leaving = 1;
    return false;
  }
  too_long = result == console::Scan::too_long;
  return true;
}

std::FILE* fault_output() {
  std::fflush(stdout);
  return stderr;
}

int FajlVan(const char* name, Open& why) {
  File f;
  why = open_file(name, Mode::read, f);
  if (why != Open::ok) return 0;
  // A file whose closing fails is not one the store can trust.
  if (!close_file(f)) {
    why = Open::error;
    return 0;
  }
  return 1;
}

namespace {

void say_cannot_open(const char* name, const char* what) {
  std::fprintf(fault_output(), cp1250<u8"Az %s (%s) nem nyitható meg!\n">, what, name);
}

constexpr const char* kDataFileWord = cp1250<u8"adatfájl">;
constexpr const char* kIndexFileWord = cp1250<u8"indexfájl">;

// Reads the index file; false, with the fault said, when it cannot be used.
bool load_index(IndexTable& table) {
  const char* complaint = nullptr;
  switch (read_index_file(ifnev, table)) {
    case IndexFault::none: return true;
    case IndexFault::cannot_open: say_cannot_open(ifnev, kIndexFileWord); return false;
    case IndexFault::unreadable: complaint = cp1250<u8"nem olvasható">; break;
    case IndexFault::length:
      std::fprintf(fault_output(), cp1250<u8"Az indexfájl (%s) hossza nem %zu bájt!\n">, ifnev,
                   sizeof(IndexTable));
      return false;
    case IndexFault::count: complaint = cp1250<u8"elemszáma hibás">; break;
    case IndexFault::slots: complaint = cp1250<u8"pozíciói hibásak">; break;
    case IndexFault::identifiers: complaint = cp1250<u8"azonosítói hibásak">; break;
  }
  std::fprintf(fault_output(), cp1250<u8"Az indexfájl (%s) %s!\n">, ifnev, complaint);
  return false;
}

// Every record the table lists is whole in the data file: a shorter file was
// cut or belongs to another index.
bool data_file_fits(const IndexTable& table, const File& data) {
  std::array<Rekord, kMaxRecords> records{};
  std::size_t got = 0;
  if (!seek_to(data, 0) || !read_up_to(data, records.data(), sizeof records, got)) {
    std::fprintf(fault_output(), cp1250<u8"Az adatfájl (%s) nem olvasható!\n">, afnev);
    return false;
  }
  for (int i = 1; i <= table[0].Poz; ++i) {
    if ((static_cast<std::size_t>(table[i].Poz) + 1) * sizeof(Rekord) > got) {
      std::fprintf(fault_output(),
                   cp1250<u8"Az adatfájl (%s) rövidebb, mint amit az index mutat!\n">, afnev);
      return false;
    }
  }
  return true;
}

// Opens a file of the store, or says why not, calling it `what`.
bool open_said(const char* name, const char* what, Mode mode, File& f) {
  Open result = open_file(name, mode, f);
  if (result == Open::ok) return true;
  if (mode == Mode::emptied && result != Open::not_a_file) {
    std::fprintf(fault_output(), cp1250<u8"Az %s (%s) nem hozható létre!\n">, what, name);
  } else {
    say_cannot_open(name, what);
  }
  return false;
}

// Saves the table; a folder that could not be synced after the rename is said
// here, since the new index counts from the rename on.
Rename save_index(const IndexTable& table) {
  Rename result = save_index_file(table, ifnev, kIndexTempName);
  if (result == Rename::folder_not_synced) {
    std::fprintf(fault_output(), cp1250<u8"Az indexfájl (%s) mappája nem írható lemezre!\n">,
                 ifnev);
  }
  return result;
}

}  // namespace

bool claim_folder() {
  switch (lock_folder()) {
    case Lock::held: return true;
    case Lock::busy:
      std::fputs(cp1250<u8"Az adatfájlokat egy másik program használja!\n">, fault_output());
      return false;
    case Lock::error:
      std::fputs(cp1250<u8"Az adatfájlok mappája nem zárolható!\n">, fault_output());
      return false;
  }
  return false;
}

bool open_store(IndexTable& table, File& data) {
  Open data_there = Open::ok;
  Open index_there = Open::ok;
  if (FajlVan(afnev, data_there) == 1) {
    if (FajlVan(ifnev, index_there) == 1) {
      if (!load_index(table)) return false;
      for (int i = 0; i < kTableSize; ++i) REPORT_STEP(entry, i, table[i].Poz, key_byte(table[i]));
      if (!open_said(afnev, kDataFileWord, Mode::read_write, data)) return false;
      if (data_file_fits(table, data)) return true;
      close_file(data);
      return false;
    }
  } else if (data_there != Open::missing) {
    say_cannot_open(afnev, kDataFileWord);
    return false;
  } else {
    FajlVan(ifnev, index_there);
  }
  // A fresh store. An index left without its data file would name records
  // of the data file emptied now: it is replaced by the fresh one first, so
  // that the two files never disagree.
  table = fresh_table();
  for (int i = 0; i < kTableSize; ++i) REPORT_STEP(entry, i, table[i].Poz, key_byte(table[i]));
  if (index_there == Open::ok) {
    if (save_index(table) == Rename::not_done) {
      std::fprintf(fault_output(), cp1250<u8"Az indexfájl (%s) nem menthető!\n">, ifnev);
      return false;
    }
  } else if (index_there != Open::missing) {
    say_cannot_open(ifnev, kIndexFileWord);
    return false;
  }
  return open_said(afnev, kDataFileWord, Mode::emptied, data);
}

bool save_change(const IndexTable& table) {
  if (save_index(table) != Rename::not_done) return true;
  std::fprintf(fault_output(), cp1250<u8"Az indexfájl (%s) nem menthető, a változás elmaradt!\n">,
               ifnev);
  return false;
}

void close_store(const IndexTable& table, File& data) {
  if (!close_file(data)) {
    std::fprintf(fault_output(), cp1250<u8"Az adatfájl (%s) nem zárható le!\n">, afnev);
  }
  if (save_index(table) == Rename::not_done) {
    std::fprintf(fault_output(), cp1250<u8"Az indexfájl (%s) nem menthető!\n">, ifnev);
  }
}

void Felvetel(IndexTable& table, std::int32_t& n, const File& data) {
  if (n == kMaxRecords) {
    std::fputs(cp1250<u8"Nem vehetö fel több elem!">, stdout);
    return;
  }
  Rekord record{};
  bool too_long = false;
  std::printf(cp1250<u8"Azonosító (max %d karakter):">, kMaxIdChars);
  if (!read_word(record.Az, too_long)) return;
  if (too_long) {
    std::fputs(cp1250<u8"Túl hosszú azonosító!">, stdout);
    return;
  }
  int pos = 0;
  if (BinKer(record.Az.data(), table, n, pos) == 1) {
    std::fputs(cp1250<u8"Van már ilyen azonosítójú rekord!">, stdout);
    return;
  }
  std::printf(cp1250<u8"Információ (max %d karakter):">, kMaxInfoChars);
  if (!read_word(record.Inf, too_long)) return;
  if (too_long) {
    std::fputs(cp1250<u8"Túl hosszú információ!">, stdout);
    return;
  }
  // The slot is a free one in the index on the disk too, so whatever becomes
  // of this write, no record that index lists is touched.
  std::int32_t slot = table[n + 1].Poz;
  if (!seek_to(data, std::int64_t{sizeof(Rekord)} * slot) ||
      !write_all(data, &record, sizeof record) || !sync_to_disk(data)) {
    std::printf(cp1250<u8"A rekord nem került be: az adatfájl (%s) nem írható!">, afnev);
    return;
  }
  REPORT_STEP(write, slot, static_cast<unsigned char>(record.Az[0]), 0);
  IndexElem entry{};
  entry.Az = record.Az;
  entry.Poz = slot;
  Beszur(entry, table, pos, n);
}

void Torles(IndexTable& table, std::int32_t& n) {
  if (n == 0) {
    std::fputs(cp1250<u8"Nincs mit törölni!">, stdout);
    return;
  }
  Identifier id{};
  bool too_long = false;
  std::printf(cp1250<u8"Azonosító (max %d karakter):">, kMaxIdChars);
  if (!read_word(id, too_long)) return;
  int pos = 0;
  if (too_long || BinKer(id.data(), table, n, pos) == 0) {
    std::fputs("Nincs ilyen rekord!", stdout);
    return;
  }
  Torol(table, pos, n);
}

// Texts are printed no further than their fields: a damaged data file may hold
// a field without its zero byte.
void Kiiras(const IndexTable& table, const File& data) {
  int n = table[0].Poz;
  std::puts(cp1250<u8"\nIndextábla">);
  std::puts(cp1250<u8"Ind Az-ó Poz">);
  for (int i = 0; i < kTableSize; ++i) {
    const Identifier& id = i <= n ? table[i].Az : UresAz;
    std::printf("%d.  ", i);
    std::printf("%.*s    ", static_cast<int>(id.size()), id.data());
    std::printf("%d\n", table[i].Poz);
  }
  std::putchar('\n');
  std::puts(cp1250<u8"Adatfájl">);
  std::puts(cp1250<u8"Ssz Az-ó Inf-ó">);
  bool readable = seek_to(data, 0);
  for (int serial = 0; readable; ++serial) {
    Rekord record{};
    std::size_t got = 0;
    readable = read_up_to(data, &record, sizeof record, got);
    if (!readable || got < sizeof record) break;
    std::printf("%d.  %.*s    %.*s\n", serial, static_cast<int>(record.Az.size()), record.Az.data(),
                static_cast<int>(record.Inf.size()), record.Inf.data());
  }
  if (!readable) std::fprintf(fault_output(), cp1250<u8"Az adatfájl (%s) nem olvasható!\n">, afnev);
  std::printf(cp1250<u8"\nElemek száma:%d\n">, n);
}
