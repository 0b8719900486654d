// The index file: its bytes checked before use, and saved whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "index_file.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using testing_support::read_file;
using testing_support::TempDir;
using testing_support::write_file;

// The 48 bytes of an index file, put together byte by byte: each entry as
// (identifier bytes, filler, Poz little-endian).
struct Bytes {
  std::string b = std::string(48, '\0');

  Bytes& Az(int i, char c0, char c1) {
    b[8 * i] = c0;
    b[8 * i + 1] = c1;
    return *this;
  }
  Bytes& Poz(int i, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[8 * i + 4 + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    return *this;
  }
  Bytes& Byte(int at, char c) {
    b[at] = c;
    return *this;
  }
};

// A sound file: a at slot 1, b at slot 0, c at slot 2; free 3 and 4.
Bytes Sound() {
  Bytes j;
  j.Az(0, ' ', '\0').Poz(0, 3);
  j.Az(1, 'a', '\0').Poz(1, 1).Az(2, 'b', '\0').Poz(2, 0).Az(3, 'c', '\0').Poz(3, 2);
  j.Az(4, ' ', '\0').Poz(4, 3).Az(5, ' ', '\0').Poz(5, 4);
  return j;
}

IndexFault Load(const std::string& bytes, IndexTable& table) {
  auto p = reinterpret_cast<const unsigned char*>(bytes.data());
  return index_from_bytes(std::span(p, bytes.size()), table);
}

TEST(IndexFile, SoundBytesAreTakenAsTheyLie) {
  IndexTable table = fresh_table();
  ASSERT_EQ(Load(Sound().b, table), IndexFault::none);
  EXPECT_EQ(table[0].Poz, 3);
  const std::vector<std::pair<std::string, int>> expected = {
      {"a", 1}, {"b", 0}, {"c", 2}, {" ", 3}, {" ", 4}};
  for (int i = 1; i < kTableSize; ++i) {
    EXPECT_EQ(std::string(table[i].Az.data()), expected[i - 1].first) << i;
    EXPECT_EQ(table[i].Poz, expected[i - 1].second) << i;
  }
  // Filler bytes, entry 0's identifier and the identifiers of free entries
  // carry no meaning and are not judged.
  Bytes noise = Sound();
  noise.Byte(2, '\x7f').Byte(8 * 3 + 3, '\xff').Az(0, 'q', 'q').Az(5, 'z', 'z');
  EXPECT_EQ(Load(noise.b, table), IndexFault::none);
  // An empty store whose free slots came back in any order is sound too.
  Bytes blank;
  for (int i = 1; i < kTableSize; ++i) blank.Poz(i, static_cast<std::uint32_t>(5 - i));
  EXPECT_EQ(Load(blank.b, table), IndexFault::none);
}

TEST(IndexFile, DamagedBytesAreRefusedAndTheTableKept) {
  struct Case {
    const char* what;
    std::string bytes;
    IndexFault fault;
  };
  const std::vector<Case> cases = {
      {"empty", "", IndexFault::length},
      {"one byte short", Sound().b.substr(0, 47), IndexFault::length},
      {"one byte long", Sound().b + '\0', IndexFault::length},
      {"count 6", Sound().Poz(0, 6).b, IndexFault::count},
      {"count -1", Sound().Poz(0, 0xFFFFFFFF).b, IndexFault::count},
      // Read big-endian this would be 3.
      {"count in the wrong byte order", Sound().Poz(0, 0x03000000).b, IndexFault::count},
      {"a slot twice", Sound().Poz(5, 1).b, IndexFault::slots},
      {"a slot twice, among the free", Sound().Poz(5, 3).b, IndexFault::slots},
      {"slot 5", Sound().Poz(4, 5).b, IndexFault::slots},
      {"slot -1", Sound().Poz(2, 0xFFFFFFFF).b, IndexFault::slots},
      {"live identifier without zero byte", Sound().Az(3, 'c', 'c').b, IndexFault::identifiers},
      {"live identifiers equal", Sound().Az(2, 'a', '\0').b, IndexFault::identifiers},
      {"live identifiers descending", Sound().Az(1, 'd', '\0').b, IndexFault::identifiers},
      // Bytes are unsigned: 0xE1 sorts after 'b', so it cannot stand before it.
      {"an accented identifier out of order", Sound().Az(1, '\xe1', '\0').b,
       IndexFault::identifiers},
  };
  for (const auto& c : cases) {
    IndexTable table = fresh_table();
    table[0].Poz = 4;  // anything that tells whether it was overwritten
    EXPECT_EQ(Load(c.bytes, table), c.fault) << c.what;
    EXPECT_EQ(table[0].Poz, 4) << c.what;
    EXPECT_EQ(table[1].Az, UresAz) << c.what;
  }
  // The same identifier bytes accepted where they are in order.
  IndexTable table{};
  EXPECT_EQ(Load(Sound().Az(3, '\xe1', '\0').b, table), IndexFault::none);
}

TEST(IndexFile, SavedTableReadsBackWhole) {
  TempDir dir;
  const std::string name = dir.file("adatc.ind");
  const std::string temp_name = dir.file("adatc.ind.tmp");
  IndexTable table = fresh_table();
  EXPECT_EQ(read_index_file(name.c_str(), table), IndexFault::cannot_open);

  IndexTable saved{};
  ASSERT_EQ(Load(Sound().b, saved), IndexFault::none);
  write_file(name, std::string(20, 'x'));  // an older, shorter file is replaced whole
  ASSERT_EQ(save_index_file(saved, name.c_str(), temp_name.c_str()), Rename::done);
  EXPECT_EQ(read_file(name), Sound().b);
  EXPECT_FALSE(testing_support::file_exists(temp_name));
  ASSERT_EQ(read_index_file(name.c_str(), table), IndexFault::none);
  EXPECT_EQ(read_file(name), std::string(reinterpret_cast<const char*>(&table), sizeof table));

  // Where the temporary file cannot be made, the old index stays.
  std::filesystem::create_directory(temp_name);
  EXPECT_EQ(save_index_file(fresh_table(), name.c_str(), temp_name.c_str()), Rename::not_done);
  EXPECT_EQ(read_file(name), Sound().b);

  // A folder is no index file, and is not taken for a short one.
  EXPECT_EQ(read_index_file(temp_name.c_str(), table), IndexFault::cannot_open);
}

TEST(IndexFile, FileOfAnotherLengthIsRefused) {
  TempDir dir;
  const std::string name = dir.file("adatc.ind");
  for (const std::string& bytes : {std::string(), Sound().b.substr(0, 47), Sound().b + '\0',
                                   Sound().b + std::string(4096, '\0')}) {
    write_file(name, bytes);
    IndexTable table = fresh_table();
    EXPECT_EQ(read_index_file(name.c_str(), table), IndexFault::length) << bytes.size();
    EXPECT_EQ(table[0].Poz, 0) << bytes.size();
    EXPECT_EQ(table[1].Az, UresAz) << bytes.size();
  }
}

}  // namespace
