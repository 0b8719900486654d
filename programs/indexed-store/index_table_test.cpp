// The index table operations, called directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "index_table.hpp"

namespace {

// The table as "Az:Poz" from position 1 to 5, live and free alike, and the count.
std::string Shown(const IndexTable& table) {
  std::string shown = std::to_string(table[0].Poz) + " |";
  for (int i = 1; i < kTableSize; ++i) {
    shown += ' ';
    shown += table[i].Az.data();
    shown += ':' + std::to_string(table[i].Poz);
  }
  return shown;
}

IndexElem Entry(const char* id, int poz) {
  IndexElem entry{};
  entry.Az = {id[0], '\0'};
  entry.Poz = poz;
  return entry;
}

// Adds the identifiers in order, each taking the slot on top of the free stack.
IndexTable TableOf(const std::vector<const char*>& ids) {
  IndexTable table = fresh_table();
  for (const char* id : ids) {
    int pos = 0;
    EXPECT_EQ(BinKer(id, table, table[0].Poz, pos), 0) << id;
    Beszur(Entry(id, table[table[0].Poz + 1].Poz), table, pos, table[0].Poz);
  }
  return table;
}

TEST(IndexTable, FreshTable) { EXPECT_EQ(Shown(fresh_table()), "0 |  :0  :1  :2  :3  :4"); }

TEST(IndexTable, SearchFindsOrPlaces) {
  struct Case {
    std::vector<const char*> table;
    const char* key;
    int found;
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
    IndexTable table = TableOf(c.table);
    int pos = -1;
    EXPECT_EQ(BinKer(c.key, table, table[0].Poz, pos), c.found) << c.key;
    EXPECT_EQ(pos, c.pos) << c.key;
  }
}

TEST(IndexTable, InsertBThenA) {
  IndexTable table = TableOf({"b", "a"});
  EXPECT_EQ(Shown(table), "2 | a:1 b:0  :2  :3  :4");
}

TEST(IndexTable, LastFreedFirstReused) {
  IndexTable table = TableOf({"b", "a"});
  int pos = 0;
  ASSERT_EQ(BinKer("b", table, table[0].Poz, pos), 1);
  Torol(table, pos, table[0].Poz);
  EXPECT_EQ(Shown(table), "1 | a:1 b:0  :2  :3  :4");
  ASSERT_EQ(BinKer("c", table, table[0].Poz, pos), 0);
  Beszur(Entry("c", table[2].Poz), table, pos, table[0].Poz);
  EXPECT_EQ(Shown(table), "2 | a:1 c:0  :2  :3  :4");
}

TEST(IndexTable, RemovalAtTheFront) {
  IndexTable table = TableOf({"a", "b", "c"});
  Torol(table, 1, table[0].Poz);
  EXPECT_EQ(Shown(table), "2 | b:1 c:2 a:0  :3  :4");
}

TEST(IndexTable, RemovingTheOnlyEntryResetsTheSlots) {
  // Slots handed out in a scrambled order: c in 0, a in 1, b in 2; d freed 3.
  IndexTable table = TableOf({"c", "a", "b", "d"});
  int pos = 0;
  for (const char* id : {"d", "a", "c"}) {
    ASSERT_EQ(BinKer(id, table, table[0].Poz, pos), 1);
    Torol(table, pos, table[0].Poz);
  }
  EXPECT_EQ(table[1].Poz, 2);
  Torol(table, 1, table[0].Poz);
  EXPECT_EQ(Shown(table), "0 | b:0 c:1 a:2 d:3  :4");
}

TEST(IndexTable, FullTableAndBadArgumentsLeaveItAlone) {
  IndexTable table = TableOf({"a", "b", "c", "d", "e"});
  std::string shown = Shown(table);
  Beszur(Entry("f", 0), table, 6, table[0].Poz);  // a sixth record
  Torol(table, 0, table[0].Poz);                  // position 0 is no record
  Torol(table, 6, table[0].Poz);
  EXPECT_EQ(Shown(table), shown);
  int pos = 0;
  EXPECT_EQ(BinKer("e", table, 99, pos), 1);  // a count past the table stays inside it
  EXPECT_EQ(pos, 5);
}

}  // namespace
