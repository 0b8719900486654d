#include <cstdio>

#include "console/cp1250.hpp"
#include "kilepes.hpp"
#include "parancsok.hpp"
#include "rekord.hpp"

using console::cp1250;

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
  IndexElem entry{};
  entry.Az = record.Az;
  entry.Poz = slot;
  Beszur(entry, table, pos, n);
}
