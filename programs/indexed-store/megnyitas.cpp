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

void NemNyithato(const char* nev, const char* mi) {
  std::fprintf(HibaKimenet(), cp1250<u8"Az %s (%s) nem nyitható meg!\n">, mi, nev);
}

constexpr const char* kAdatfajl = cp1250<u8"adatfájl">;
constexpr const char* kIndexfajl = cp1250<u8"indexfájl">;

// Reads the index file; false, with the fault said, when it cannot be used.
bool IndexBeolvasasa(IndexTabla& tabla) {
  const char* hiba = nullptr;
  switch (IndexOlvasas(ifnev, tabla)) {
    case IndexHiba::nincs: return true;
    case IndexHiba::nem_nyithato: NemNyithato(ifnev, kIndexfajl); return false;
    case IndexHiba::nem_olvashato: hiba = cp1250<u8"nem olvasható">; break;
    case IndexHiba::hossz:
      std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) hossza nem %zu bájt!\n">, ifnev,
                   sizeof(IndexTabla));
      return false;
    case IndexHiba::elemszam: hiba = cp1250<u8"elemszáma hibás">; break;
    case IndexHiba::pozicio: hiba = cp1250<u8"pozíciói hibásak">; break;
    case IndexHiba::azonosito: hiba = cp1250<u8"azonosítói hibásak">; break;
  }
  std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) %s!\n">, ifnev, hiba);
  return false;
}

// Every record the table lists is whole in the data file: a shorter file was
// cut or belongs to another index.
bool AdatfajlIlleszkedik(const IndexTabla& tabla, const Fajl& adat) {
  std::array<Rekord, kMaxElem> rekordok{};
  std::size_t kapott = 0;
  if (!Pozicional(adat, 0) || !Olvas(adat, rekordok.data(), sizeof rekordok, kapott)) {
    std::fprintf(HibaKimenet(), cp1250<u8"Az adatfájl (%s) nem olvasható!\n">, afnev);
    return false;
  }
  for (int i = 1; i <= tabla[0].Poz; ++i) {
    if ((static_cast<std::size_t>(tabla[i].Poz) + 1) * sizeof(Rekord) > kapott) {
      std::fprintf(HibaKimenet(),
                   cp1250<u8"Az adatfájl (%s) rövidebb, mint amit az index mutat!\n">, afnev);
      return false;
    }
  }
  return true;
}

bool Megnyit(const char* nev, const char* mi, Mod mod, Fajl& f) {
  Nyitas eredmeny = Megnyit(nev, mod, f);
  if (eredmeny == Nyitas::kesz) return true;
  if (mod == Mod::uj && eredmeny != Nyitas::nem_fajl) {
    std::fprintf(HibaKimenet(), cp1250<u8"Az %s (%s) nem hozható létre!\n">, mi, nev);
  } else {
    NemNyithato(nev, mi);
  }
  return false;
}

// Saves the table; a folder that could not be synced after the rename is said
// here, since the new index counts from the rename on.
Csereles Mentes(const IndexTabla& tabla) {
  Csereles eredmeny = IndexMentes(tabla, ifnev, ideiglenes);
  if (eredmeny == Csereles::mappa_nem_lemezre) {
    std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) mappája nem írható lemezre!\n">, ifnev);
  }
  return eredmeny;
}

}  // namespace

bool MappaLefoglalasa() {
  switch (MappaZarolasa()) {
    case Zarolas::megvan: return true;
    case Zarolas::foglalt:
      std::fputs(cp1250<u8"Az adatfájlokat egy másik program használja!\n">, HibaKimenet());
      return false;
    case Zarolas::hiba:
      std::fputs(cp1250<u8"Az adatfájlok mappája nem zárolható!\n">, HibaKimenet());
      return false;
  }
  return false;
}

bool Megnyitas(IndexTabla& tabla, Fajl& adat) {
  Nyitas adat_van = Nyitas::kesz;
  Nyitas index_van = Nyitas::kesz;
  if (FajlVan(afnev, adat_van) == 1) {
    if (FajlVan(ifnev, index_van) == 1) {
      if (!IndexBeolvasasa(tabla)) return false;
      if (!Megnyit(afnev, kAdatfajl, Mod::iras_olvasas, adat)) return false;
      if (AdatfajlIlleszkedik(tabla, adat)) return true;
      Bezar(adat);
      return false;
    }
  } else if (adat_van != Nyitas::nincs) {
    NemNyithato(afnev, kAdatfajl);
    return false;
  } else {
    FajlVan(ifnev, index_van);
  }
  // A fresh store. An index left without its data file would name records
  // of the data file emptied now: it is replaced by the fresh one first, so
  // that the two files never disagree.
  tabla = UjTabla();
  if (index_van == Nyitas::kesz) {
    if (Mentes(tabla) == Csereles::nem_tortent) {
      std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) nem menthető!\n">, ifnev);
      return false;
    }
  } else if (index_van != Nyitas::nincs) {
    NemNyithato(ifnev, kIndexfajl);
    return false;
  }
  return Megnyit(afnev, kAdatfajl, Mod::uj, adat);
}

bool ValtozasMentese(const IndexTabla& tabla) {
  if (Mentes(tabla) != Csereles::nem_tortent) return true;
  std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) nem menthető, a változás elmaradt!\n">,
               ifnev);
  return false;
}

void Lezaras(const IndexTabla& tabla, Fajl& adat) {
  if (!Bezar(adat)) {
    std::fprintf(HibaKimenet(), cp1250<u8"Az adatfájl (%s) nem zárható le!\n">, afnev);
  }
  if (Mentes(tabla) == Csereles::nem_tortent) {
    std::fprintf(HibaKimenet(), cp1250<u8"Az indexfájl (%s) nem menthető!\n">, ifnev);
  }
}
