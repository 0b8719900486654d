/*
 * Deletes a record by an identifier read from the user: an empty table is refused at once,
 * otherwise BinKer looks the identifier up and Torol removes the entry found.
 */
#include <cstdio>

#include "console/cp1250.hpp"
#include "kilepes.hpp"
#include "parancsok.hpp"

using console::cp1250;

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
  // A too-long identifier cannot match any entry, so it is reported as missing without a search.
  if (too_long || BinKer(id.data(), table, n, pos) == 0) {
    std::fputs("Nincs ilyen rekord!", stdout);
    return;
  }
  Torol(table, pos, n);
}
