#include "megnyitas.hpp"

#include <cstdio>

#include "console/cp1250.hpp"
#include "index_file.hpp"
#include "index_mentes.hpp"
#include "kilepes.hpp"
#include "parancsok.hpp"
#include "rekord.hpp"

using console::cp1250;

namespace {

void say_cannot_open(const char* name, const char* what) {
  std::fprintf(fault_output(), cp1250<u8"Az %s (%s) nem nyitható meg!\n">, what, name);
}

constexpr const char* kDataFileWord = cp1250<u8"adatfájl">;
constexpr const char* kIndexFileWord = cp1250<u8"indexfájl">;

// Reads the index file; false, with the fault said, when it cannot be used.
bool load_index(IndexTable& table) {
  const char* fault = nullptr;
  switch (read_index_file(ifnev, table)) {
    case IndexFault::none: return true;
    case IndexFault::cannot_open: say_cannot_open(ifnev, kIndexFileWord); return false;
    case IndexFault::unreadable: fault = cp1250<u8"nem olvasható">; break;
    case IndexFault::length:
      std::fprintf(fault_output(), cp1250<u8"Az indexfájl (%s) hossza nem %zu bájt!\n">, ifnev,
                   sizeof(IndexTable));
      return false;
    case IndexFault::count: fault = cp1250<u8"elemszáma hibás">; break;
    case IndexFault::slots: fault = cp1250<u8"pozíciói hibásak">; break;
    case IndexFault::identifiers: fault = cp1250<u8"azonosítói hibásak">; break;
  }
  std::fprintf(fault_output(), cp1250<u8"Az indexfájl (%s) %s!\n">, ifnev, fault);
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
