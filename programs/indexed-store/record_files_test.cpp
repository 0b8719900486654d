// The test of a file's presence, called directly: what start-up decides on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "record_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using testing_support::TempDir;
using testing_support::write_file;

TEST(RecordFiles, FajlVanTellsAFileFromWhatIsNone) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;  // puts something at the name
    int result;
    Open why;
  };
  const std::vector<Case> cases = {
      {"nothing", [](const std::string&) {}, 0, Open::missing},
      {"a file", [](const std::string& p) { write_file(p, "a\0abc\0"); }, 1, Open::ok},
      {"an empty file", [](const std::string& p) { write_file(p, ""); }, 1, Open::ok},
      {"a link to a file",
       [](const std::string& p) {
         write_file(p + ".real", "x");
         std::filesystem::create_symlink(p + ".real", p);
       },
       1, Open::ok},
      {"a link to nothing",
       [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); }, 0,
       Open::missing},
      // Something is there that cannot be read: never taken for a missing file,
      // which start-up would start afresh over.
      {"a link to itself", [](const std::string& p) { std::filesystem::create_symlink(p, p); }, 0,
       Open::error},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, 0,
       Open::not_a_file},
      // Without a writer an open for reading would wait for one.
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, 0,
       Open::not_a_file},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string name = dir.file("adatc.dat");
    c.make(name);
    Open why = Open::ok;
    EXPECT_EQ(FajlVan(name.c_str(), why), c.result) << c.what;
    EXPECT_EQ(why, c.why) << c.what;
  }
}

TEST(RecordFiles, FajlVanRefusesAFileItMayNotRead) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  const std::string name = dir.file("adatc.ind");
  write_file(name, std::string(48, '\0'));
  ASSERT_EQ(chmod(name.c_str(), 0200), 0);
  Open why = Open::ok;
  EXPECT_EQ(FajlVan(name.c_str(), why), 0);
  EXPECT_EQ(why, Open::error);
}

}  // namespace
