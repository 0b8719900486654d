#include "index_mentes.hpp"

Csereles IndexMentes(const IndexTabla& tabla, const char* nev, const char* ideiglenes) {
  Fajl f;
  if (Megnyit(ideiglenes, Mod::kizarolag, f) != Nyitas::kesz) return Csereles::nem_tortent;
  // A half-written file is never renamed over the index.
  bool jo = Ir(f, &tabla, sizeof tabla) && Lemezre(f);
  jo = Bezar(f) && jo;
  Csereles eredmeny = jo ? Csere(ideiglenes, nev) : Csereles::nem_tortent;
  // Ours to remove: it was created above. After a rename it is gone already.
  if (eredmeny == Csereles::nem_tortent) Eltavolit(ideiglenes);
  return eredmeny;
}
