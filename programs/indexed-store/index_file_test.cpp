// The index file: its bytes checked before use, and saved whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "index_file.hpp"
#include "index_mentes.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

// The 48 bytes of an index file, put together byte by byte: each entry as
// (identifier bytes, filler, Poz little-endian).
struct Bajtok {
  std::string b = std::string(48, '\0');

  Bajtok& Az(int i, char c0, char c1) {
    b[8 * i] = c0;
    b[8 * i + 1] = c1;
    return *this;
  }
  Bajtok& Poz(int i, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[8 * i + 4 + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    return *this;
  }
  Bajtok& Bajt(int at, char c) {
    b[at] = c;
    return *this;
  }
};

// A sound file: a at slot 1, b at slot 0, c at slot 2; free 3 and 4.
Bajtok Jo() {
  Bajtok j;
  j.Az(0, ' ', '\0').Poz(0, 3);
  j.Az(1, 'a', '\0').Poz(1, 1).Az(2, 'b', '\0').Poz(2, 0).Az(3, 'c', '\0').Poz(3, 2);
  j.Az(4, ' ', '\0').Poz(4, 3).Az(5, ' ', '\0').Poz(5, 4);
  return j;
}

IndexHiba Betolt(const std::string& bajtok, IndexTabla& tabla) {
  auto p = reinterpret_cast<const unsigned char*>(bajtok.data());
  return IndexBetoltes(std::span(p, bajtok.size()), tabla);
}

TEST(IndexFile, SoundBytesAreTakenAsTheyLie) {
  IndexTabla tabla = UjTabla();
  ASSERT_EQ(Betolt(Jo().b, tabla), IndexHiba::nincs);
  EXPECT_EQ(tabla[0].Poz, 3);
  const std::vector<std::pair<std::string, int>> vart = {
      {"a", 1}, {"b", 0}, {"c", 2}, {" ", 3}, {" ", 4}};
  for (int i = 1; i < kTablaMeret; ++i) {
    EXPECT_EQ(std::string(tabla[i].Az.data()), vart[i - 1].first) << i;
    EXPECT_EQ(tabla[i].Poz, vart[i - 1].second) << i;
  }
  // Filler bytes, entry 0's identifier and the identifiers of free entries
  // carry no meaning and are not judged.
  Bajtok zaj = Jo();
  zaj.Bajt(2, '\x7f').Bajt(8 * 3 + 3, '\xff').Az(0, 'q', 'q').Az(5, 'z', 'z');
  EXPECT_EQ(Betolt(zaj.b, tabla), IndexHiba::nincs);
  // An empty store whose free slots came back in any order is sound too.
  Bajtok ures;
  for (int i = 1; i < kTablaMeret; ++i) ures.Poz(i, static_cast<std::uint32_t>(5 - i));
  EXPECT_EQ(Betolt(ures.b, tabla), IndexHiba::nincs);
}

TEST(IndexFile, DamagedBytesAreRefusedAndTheTableKept) {
  struct Case {
    const char* what;
    std::string bajtok;
    IndexHiba hiba;
  };
  const std::vector<Case> cases = {
      {"empty", "", IndexHiba::hossz},
      {"one byte short", Jo().b.substr(0, 47), IndexHiba::hossz},
      {"one byte long", Jo().b + '\0', IndexHiba::hossz},
      {"count 6", Jo().Poz(0, 6).b, IndexHiba::elemszam},
      {"count -1", Jo().Poz(0, 0xFFFFFFFF).b, IndexHiba::elemszam},
      // Read big-endian this would be 3.
      {"count in the wrong byte order", Jo().Poz(0, 0x03000000).b, IndexHiba::elemszam},
      {"a slot twice", Jo().Poz(5, 1).b, IndexHiba::pozicio},
      {"a slot twice, among the free", Jo().Poz(5, 3).b, IndexHiba::pozicio},
      {"slot 5", Jo().Poz(4, 5).b, IndexHiba::pozicio},
      {"slot -1", Jo().Poz(2, 0xFFFFFFFF).b, IndexHiba::pozicio},
      {"live identifier without zero byte", Jo().Az(3, 'c', 'c').b, IndexHiba::azonosito},
      {"live identifiers equal", Jo().Az(2, 'a', '\0').b, IndexHiba::azonosito},
      {"live identifiers descending", Jo().Az(1, 'd', '\0').b, IndexHiba::azonosito},
      // Bytes are unsigned: 0xE1 sorts after 'b', so it cannot stand before it.
      {"an accented identifier out of order", Jo().Az(1, '\xe1', '\0').b, IndexHiba::azonosito},
  };
  for (const auto& c : cases) {
    IndexTabla tabla = UjTabla();
    tabla[0].Poz = 4;  // anything that tells whether it was overwritten
    EXPECT_EQ(Betolt(c.bajtok, tabla), c.hiba) << c.what;
    EXPECT_EQ(tabla[0].Poz, 4) << c.what;
    EXPECT_EQ(tabla[1].Az, UresAz) << c.what;
  }
  // The same identifier bytes accepted where they are in order.
  IndexTabla tabla{};
  EXPECT_EQ(Betolt(Jo().Az(3, '\xe1', '\0').b, tabla), IndexHiba::nincs);
}

TEST(IndexFile, SavedTableReadsBackWhole) {
  TempDir dir;
  const std::string nev = dir.file("adatc.ind");
  const std::string ideiglenes = dir.file("adatc.ind.tmp");
  IndexTabla tabla = UjTabla();
  EXPECT_EQ(IndexOlvasas(nev.c_str(), tabla), IndexHiba::nem_nyithato);

  IndexTabla mentett{};
  ASSERT_EQ(Betolt(Jo().b, mentett), IndexHiba::nincs);
  write_file(nev, std::string(20, 'x'));  // an older, shorter file is replaced whole
  ASSERT_EQ(IndexMentes(mentett, nev.c_str(), ideiglenes.c_str()), Csereles::kesz);
  EXPECT_EQ(read_file(nev), Jo().b);
  EXPECT_FALSE(testing_support::file_exists(ideiglenes));
  ASSERT_EQ(IndexOlvasas(nev.c_str(), tabla), IndexHiba::nincs);
  EXPECT_EQ(read_file(nev), std::string(reinterpret_cast<const char*>(&tabla), sizeof tabla));

  // Where the temporary file cannot be made, the old index stays.
  std::filesystem::create_directory(ideiglenes);
  EXPECT_EQ(IndexMentes(UjTabla(), nev.c_str(), ideiglenes.c_str()), Csereles::nem_tortent);
  EXPECT_EQ(read_file(nev), Jo().b);

  // A folder is no index file, and is not taken for a short one.
  EXPECT_EQ(IndexOlvasas(ideiglenes.c_str(), tabla), IndexHiba::nem_nyithato);
}

TEST(IndexFile, FileOfAnotherLengthIsRefused) {
  TempDir dir;
  const std::string nev = dir.file("adatc.ind");
  for (const std::string& bajtok :
       {std::string(), Jo().b.substr(0, 47), Jo().b + '\0', Jo().b + std::string(4096, '\0')}) {
    write_file(nev, bajtok);
    IndexTabla tabla = UjTabla();
    EXPECT_EQ(IndexOlvasas(nev.c_str(), tabla), IndexHiba::hossz) << bajtok.size();
    EXPECT_EQ(tabla[0].Poz, 0) << bajtok.size();
    EXPECT_EQ(tabla[1].Az, UresAz) << bajtok.size();
  }
}

}  // namespace
