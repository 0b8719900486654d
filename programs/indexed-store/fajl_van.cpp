#include "parancsok.hpp"

int FajlVan(const char* nev, Nyitas& miert) {
  Fajl f;
  miert = Megnyit(nev, Mod::olvasas, f);
  if (miert != Nyitas::kesz) return 0;
  // A file whose closing fails is not one the store can trust.
  if (!Bezar(f)) {
    miert = Nyitas::hiba;
    return 0;
  }
  return 1;
}
