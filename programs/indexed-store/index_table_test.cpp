// The index table operations, called directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index_table.hpp"

namespace {

// The table as "Az:Poz" from position 1 to 5, live and free alike, and the count.
std::string Kep(const IndexTabla& tabla) {
  std::string kep = std::to_string(tabla[0].Poz) + " |";
  for (int i = 1; i < kTablaMeret; ++i) {
    kep += ' ';
    kep += tabla[i].Az.data();
    kep += ':' + std::to_string(tabla[i].Poz);
  }
  return kep;
}

IndexElem Elem(const char* az, int poz) {
  IndexElem elem{};
  elem.Az = {az[0], '\0'};
  elem.Poz = poz;
  return elem;
}

// Adds the identifiers in order, each taking the slot on top of the free stack.
IndexTabla Tabla(const std::vector<const char*>& azonositok) {
  IndexTabla tabla = UjTabla();
  for (const char* az : azonositok) {
    int pos = 0;
    EXPECT_EQ(BinKer(az, tabla, tabla[0].Poz, pos), 0) << az;
    Beszur(Elem(az, tabla[tabla[0].Poz + 1].Poz), tabla, pos, tabla[0].Poz);
  }
  return tabla;
}

TEST(IndexTable, FreshTable) { EXPECT_EQ(Kep(UjTabla()), "0 |  :0  :1  :2  :3  :4"); }

TEST(IndexTable, SearchFindsOrPlaces) {
  struct Case {
    std::vector<const char*> tabla;
    const char* kulcs;
    int talalt;
    int pos;
  };
  const std::vector<Case> cases = {
      {{}, "a", 0, 1},                         // empty table
      {{"c", "e", "g"}, "a", 0, 1},            // before the first
      {{"c", "e", "g"}, "z", 0, 4},            // after the last
      {{"c", "e", "g"}, "d", 0, 2},            // between
      {{"c", "e", "g"}, "c", 1, 1},            // the first
      {{"c", "e", "g"}, "g", 1, 3},            // the last
      {{"a", "b", "c", "d", "e"}, "d", 1, 4},  // a full table
      {{"a", "b", "c", "d", "e"}, "f", 0, 6},
      {{"a", "\xe9"}, "\xe1", 0, 2},  // bytes compare unsigned: 'a' < 0xE1 < 0xE9
      {{"a", "b"}, "", 0, 1},         // a prefix sorts first
  };
  for (const auto& c : cases) {
    IndexTabla tabla = Tabla(c.tabla);
    int pos = -1;
    EXPECT_EQ(BinKer(c.kulcs, tabla, tabla[0].Poz, pos), c.talalt) << c.kulcs;
    EXPECT_EQ(pos, c.pos) << c.kulcs;
  }
}

TEST(IndexTable, InsertBThenA) {
  IndexTabla tabla = Tabla({"b", "a"});
  EXPECT_EQ(Kep(tabla), "2 | a:1 b:0  :2  :3  :4");
}

TEST(IndexTable, LastFreedFirstReused) {
  IndexTabla tabla = Tabla({"b", "a"});
  int pos = 0;
  ASSERT_EQ(BinKer("b", tabla, tabla[0].Poz, pos), 1);
  Torol(tabla, pos, tabla[0].Poz);
  EXPECT_EQ(Kep(tabla), "1 | a:1 b:0  :2  :3  :4");
  ASSERT_EQ(BinKer("c", tabla, tabla[0].Poz, pos), 0);
  Beszur(Elem("c", tabla[2].Poz), tabla, pos, tabla[0].Poz);
  EXPECT_EQ(Kep(tabla), "2 | a:1 c:0  :2  :3  :4");
}

TEST(IndexTable, RemovalAtTheFront) {
  IndexTabla tabla = Tabla({"a", "b", "c"});
  Torol(tabla, 1, tabla[0].Poz);
  EXPECT_EQ(Kep(tabla), "2 | b:1 c:2 a:0  :3  :4");
}

TEST(IndexTable, RemovingTheOnlyEntryResetsTheSlots) {
  // Slots handed out in a scrambled order: c in 0, a in 1, b in 2; d freed 3.
  IndexTabla tabla = Tabla({"c", "a", "b", "d"});
  int pos = 0;
  for (const char* az : {"d", "a", "c"}) {
    ASSERT_EQ(BinKer(az, tabla, tabla[0].Poz, pos), 1);
    Torol(tabla, pos, tabla[0].Poz);
  }
  EXPECT_EQ(tabla[1].Poz, 2);
  Torol(tabla, 1, tabla[0].Poz);
  EXPECT_EQ(Kep(tabla), "0 | b:0 c:1 a:2 d:3  :4");
}

TEST(IndexTable, FullTableAndBadArgumentsLeaveItAlone) {
  IndexTabla tabla = Tabla({"a", "b", "c", "d", "e"});
  std::string kep = Kep(tabla);
  Beszur(Elem("f", 0), tabla, 6, tabla[0].Poz);  // a sixth record
  Torol(tabla, 0, tabla[0].Poz);                 // position 0 is no record
  Torol(tabla, 6, tabla[0].Poz);
  EXPECT_EQ(Kep(tabla), kep);
  int pos = 0;
  EXPECT_EQ(BinKer("e", tabla, 99, pos), 1);  // a count past the table stays inside it
  EXPECT_EQ(pos, 5);
}

}  // namespace
