#include "index_mentes.hpp"

#include <cstdio>

#include "store_files.hpp"

bool IndexMentes(const IndexTabla& tabla, const char* nev, const char* ideiglenes) {
  std::FILE* f = UjFajlKizarolag(ideiglenes);
  if (f == nullptr) return false;
  bool jo = std::fwrite(&tabla, sizeof tabla, 1, f) == 1 && Lemezre(f);
  jo = std::fclose(f) == 0 && jo;
  jo = jo && Csere(ideiglenes, nev);
  // Ours to remove: it was created above. After a rename it is gone already.
  if (!jo) std::remove(ideiglenes);
  return jo;
}
