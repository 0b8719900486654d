// ./run PROGRAM starts the program named. Stand-ins take the programs' places
// (SUITE_PROGRAM_DIR), each saying which it is and where it was started, so
// that nothing is built and no real program waits for its dialogue. On its
// own path, ./run is tried in a copy of the source tree's shape whose build
// folder holds stand-ins, with a stand-in cmake that "builds" one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "tests/support/program_list.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using testing_support::RunResult;
using testing_support::TempDir;

class RunScript : public testing::Test {
 protected:
  void SetUp() override {
    for (const auto& p : program_list::programs()) {
      const std::string path = bin_.file(p.name);
      testing_support::write_file(path, "#!/bin/sh\necho \"" + p.name + " in $(pwd -P)\"\n");
      ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    }
  }

  // ./run with `args`, started in where_, the stand-ins started through the
  // words of `launcher`.
  RunResult run(const std::vector<std::string>& args, const std::string& launcher = "") const {
    std::vector<std::string> command = {"-u",
                                        "SUITE_PROGRAM_SUFFIX",
                                        "SUITE_PROGRAM_DIR=" + bin_.path(),
                                        "SUITE_LAUNCHER=" + launcher,
                                        "bash",
                                        SUITE_SOURCE_DIR "/run"};
    command.insert(command.end(), args.begin(), args.end());
    return testing_support::run_program("env", "", where_.path(), std::chrono::seconds(20),
                                        command);
  }

  std::string where() const { return std::filesystem::canonical(where_.path()).string(); }

  TempDir bin_;  // the stand-ins
  TempDir where_;
};

TEST_F(RunScript, StartsTheProgramNamed) {
  for (const auto& p : program_list::programs()) {
    RunResult r = run({p.name});
    // A program that reads a file of its own (the pager its source) starts beside it.
    const std::string folder =
        p.starts_in_its_folder()
            ? std::filesystem::canonical(SUITE_SOURCE_DIR "/programs/" + p.name).string()
            : where();
    EXPECT_EQ(r.out, p.name + " in " + folder + "\n") << p.name << ": " << r.err;
    EXPECT_TRUE(r.exited && r.status == 0) << p.name;
  }
}

TEST_F(RunScript, StartsItThroughTheLauncher) {
  RunResult r = run({"quick-sort"}, "echo launched");
  EXPECT_EQ(r.out, "launched " + bin_.path() + "/quick-sort\n");
}

TEST_F(RunScript, AloneOrAskedForHelpSaysItsUsageAndListsEveryProgramInOrder) {
  std::string expected =
      "usage: ./run PROGRAM          start a program, built first when needed\n"
      "       ./run --web [PORT]     build the page and serve it on http://localhost:PORT/ "
      "(8000)\n\n";
  for (const auto& p : program_list::programs()) {
    std::string name = p.name;
    name.resize(std::max<std::size_t>(name.size(), 15), ' ');
    expected += "  " + name + " " + p.about + "\n";
  }
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"--help"},
        std::vector<std::string>{"-h"}}) {
    RunResult r = run(args);
    const std::string how = args.empty() ? "alone" : args[0];
    EXPECT_TRUE(r.exited && r.status == 0) << how;
    EXPECT_EQ(r.out, expected) << how;
    EXPECT_EQ(r.err, "") << how;
  }
}

TEST_F(RunScript, RefusesANameNotListed) {
  for (const std::string name : {"nope", "paged", "heap-sort2", ""}) {
    RunResult r = run({name});
    EXPECT_TRUE(r.exited && r.status == 2) << "'" << name << "'";
    EXPECT_EQ(r.out, "") << "'" << name << "'";
    EXPECT_EQ(r.err, "run: no program named '" + name + "' (./run lists them)\n");
  }
}

// ./run on its own path: build/bin/NAME when it was built through ./run
// after the last change to anything the program is built from, otherwise
// built first. The tree here has the source tree's shape: ./run and the
// programs' declarations are the real ones (links), every other file an
// empty one of the same place, and the build folder holds stand-ins that
// say which program they are. The stand-in cmake writes down how it was
// called and makes the stand-in anew, saying it was rebuilt.
class OwnTree {
 public:
  OwnTree() {
    namespace fs = std::filesystem;
    std::vector<std::string> sources;  // the empty files, relative to the tree
    fs::create_symlink(SUITE_SOURCE_DIR "/run", root_.file("run"));
    fs::create_directories(root_.file("programs"));
    fs::create_symlink(SUITE_SOURCE_DIR "/programs/programs.sh",
                       root_.file("programs/programs.sh"));
    for (const auto& p : program_list::programs()) {
      fs::create_directories(root_.file("programs/" + p.name));
      fs::copy_file(SUITE_SOURCE_DIR "/programs/" + p.name + "/program.txt",
                    root_.file("programs/" + p.name + "/program.txt"));
      sources.push_back("programs/" + p.name + "/program.txt");
      sources.push_back("programs/" + p.name + "/main.cpp");
      write_stand_in(p.name, "built");
    }
    for (const char* folder :
         {"console", "extended", "cmake", "build/run", "tools", "web/site", "build-web/run"}) {
      fs::create_directories(root_.file(folder));
    }
    for (const char* file :
         {"console/program.cpp", "console/key_input.hpp", "extended/extended.cpp",
          "cmake/Suite.cmake", "CMakeLists.txt", "CMakePresets.json", "build/CMakeCache.txt",
          "web/site/page.js", "web/serve.js", "build-web/CMakeCache.txt"}) {
      sources.push_back(file);
    }
    for (const auto& file : sources) {
      if (!fs::exists(root_.file(file))) testing_support::write_file(root_.file(file), "");
    }
    testing_support::write_file(
        root_.file("tools/cmake"),
        "#!/bin/sh\necho \"$*\" >>\"" + root_.file("cmake-calls") +
            "\"\nwhile [ $# -gt 0 ]; do [ \"$1\" = --target ] && target=$2; shift; done\n"
            "[ -z \"$target\" ] || printf '#!/bin/sh\\necho \"%s rebuilt in $(pwd -P)\"\\n' "
            "\"$target\" >\"" +
            root_.file("build/bin") + "/$target\"\n");
    EXPECT_EQ(chmod(root_.file("tools/cmake").c_str(), 0755), 0);
    // The stand-in node says what it was asked to serve.
    testing_support::write_file(root_.file("tools/node"), "#!/bin/sh\necho \"node $*\"\n");
    EXPECT_EQ(chmod(root_.file("tools/node").c_str(), 0755), 0);
    // Every file and folder as of 100 s ago (never through a link: those
    // are the real tree's); the stamps of ./run's last builds newer.
    for (const auto& entry : fs::recursive_directory_iterator(root_.path())) {
      if (!entry.is_symlink()) set_age(fs::relative(entry.path(), root_.path()).string(), 100);
    }
    for (const auto& p : program_list::programs()) {
      testing_support::write_file(root_.file("build/run/" + p.name), "");
      set_age("build/run/" + p.name, 50);
    }
    testing_support::write_file(root_.file("build-web/run/site"), "");
    set_age("build-web/run/site", 50);
  }

  void write_stand_in(const std::string& name, const std::string& how) {
    const std::string path = root_.file("build/bin/" + name);
    std::filesystem::create_directories(root_.file("build/bin"));
    testing_support::write_file(path,
                                "#!/bin/sh\necho \"" + name + " " + how + " in $(pwd -P)\"\n");
    EXPECT_EQ(chmod(path.c_str(), 0755), 0);
  }

  void set_age(const std::string& file, int seconds) {
    std::filesystem::last_write_time(
        root_.file(file),
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds));
  }

  RunResult run(const std::string& name) const { return run(std::vector<std::string>{name}); }

  RunResult run(const std::vector<std::string>& args) const {
    const char* path = std::getenv("PATH");
    std::vector<std::string> command = {
        "-u",
        "SUITE_PROGRAM_DIR",
        "-u",
        "SUITE_LAUNCHER",
        "-u",
        "SUITE_PROGRAM_SUFFIX",
        "PATH=" + root_.file("tools") + ":" + (path != nullptr ? path : "/usr/bin:/bin"),
        "bash",
        root_.file("run")};
    command.insert(command.end(), args.begin(), args.end());
    return testing_support::run_program("env", "", where_.path(), std::chrono::seconds(20),
                                        command);
  }

  std::string folder_of(const program_list::Program& p) const {
    return p.starts_in_its_folder()
               ? std::filesystem::canonical(root_.file("programs/" + p.name)).string()
               : std::filesystem::canonical(where_.path()).string();
  }

  std::string where() const { return std::filesystem::canonical(where_.path()).string(); }
  std::string file(const std::string& name) const { return root_.file(name); }

 private:
  TempDir root_;
  TempDir where_;
};

// Built and unchanged: each program's own file, started at once.
TEST(RunScriptOwnBuild, StartsTheBuiltProgramNamed) {
  OwnTree tree;
  for (const auto& p : program_list::programs()) {
    RunResult r = tree.run(p.name);
    EXPECT_EQ(r.out, p.name + " built in " + tree.folder_of(p) + "\n") << r.err;
    EXPECT_EQ(r.err, "") << p.name;
    EXPECT_TRUE(r.exited && r.status == 0) << p.name;
  }
  EXPECT_FALSE(testing_support::file_exists(tree.file("cmake-calls")));
}

// A change to any file the program is built from builds it again, once;
// a change to another program's folder does not.
TEST(RunScriptOwnBuild, BuildsItAgainAfterAChangeToWhatItIsBuiltFrom) {
  const std::string name = "quick-sort";
  struct Case {
    std::string changed;  // made newer than ./run's last build; "" for none
    bool builds;
  };
  const std::vector<Case> cases = {
      {"", false},
      {"programs/quick-sort/main.cpp", true},
      {"programs/quick-sort/program.txt", true},
      {"console/program.cpp", true},
      {"console/key_input.hpp", true},
      {"extended/extended.cpp", true},
      {"cmake/Suite.cmake", true},
      {"CMakeLists.txt", true},
      {"CMakePresets.json", true},
      {"programs/heap-sort/main.cpp", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changed.empty() ? "nothing changed" : c.changed);
    OwnTree tree;
    if (!c.changed.empty()) tree.set_age(c.changed, 0);
    RunResult r = tree.run(name);
    EXPECT_TRUE(r.exited && r.status == 0) << r.err;
    const std::string where = tree.where();
    if (c.builds) {
      EXPECT_EQ(r.out, name + " rebuilt in " + where + "\n");
      EXPECT_EQ(r.err, "run: building " + name + " in build/\n");
      EXPECT_EQ(testing_support::read_file(tree.file("cmake-calls")),
                "--build " + tree.file("build") + " --target " + name + " -j 2\n");
      // Built now: the next start takes it at once.
      std::filesystem::remove(tree.file("cmake-calls"));
      tree.write_stand_in(name, "built");
      RunResult again = tree.run(name);
      EXPECT_EQ(again.out, name + " built in " + where + "\n");
      EXPECT_FALSE(testing_support::file_exists(tree.file("cmake-calls")));
    } else {
      EXPECT_EQ(r.out, name + " built in " + where + "\n");
      EXPECT_EQ(r.err, "");
      EXPECT_FALSE(testing_support::file_exists(tree.file("cmake-calls")));
    }
  }
}

// The page, built through ./run --web after the last change to anything it
// is built from (the programs, the console, the page's own files), served at
// once; built first otherwise.
TEST(RunScriptOwnBuild, BuildsThePageOnlyAfterAChangeAndServesIt) {
  struct Case {
    std::string changed;  // made newer than ./run's last build of the page; "" for none
    bool builds;
    // What the stand-in cmake is asked, in order; a folder never configured
    // is configured without the browser tests, whose packages the site
    // does not serve.
    std::string calls = "--build --preset web\n";
    bool configured = true;
  };
  const std::vector<Case> cases = {
      {"", false},
      {"web/site/page.js", true},
      {"web/serve.js", true},
      {"programs/quick-sort/main.cpp", true},
      {"console/program.cpp", true},
      {"CMakePresets.json", true},
      {"web/site/page.js", true, "--preset web -DBUILD_TESTING=OFF\n--build --preset web\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changed.empty() ? "nothing changed" : c.changed);
    OwnTree tree;
    if (!c.changed.empty()) tree.set_age(c.changed, 0);
    if (!c.configured) std::filesystem::remove(tree.file("build-web/CMakeCache.txt"));
    const std::string served =
        "node " + tree.file("web/serve.js") + " " + tree.file("build-web/site") + " --port 8123\n";
    RunResult r = tree.run(std::vector<std::string>{"--web", "8123"});
    EXPECT_TRUE(r.exited && r.status == 0) << r.err;
    EXPECT_EQ(r.out, served);
    if (c.builds) {
      EXPECT_EQ(r.err, "run: building the web preset (the first time takes minutes)...\n");
      EXPECT_EQ(testing_support::read_file(tree.file("cmake-calls")), c.calls);
      // Built now: the next start serves it at once.
      std::filesystem::remove(tree.file("cmake-calls"));
      RunResult again = tree.run(std::vector<std::string>{"--web", "8123"});
      EXPECT_EQ(again.out, served);
      EXPECT_EQ(again.err, "");
    }
    EXPECT_FALSE(testing_support::file_exists(tree.file("cmake-calls")));
  }
}

// A port that is none is said at once, before the minutes of the page's build.
TEST(RunScriptOwnBuild, RefusesAPortThatIsNoneBeforeAnyBuild) {
  OwnTree tree;
  for (const std::string port : {"abc", "0", "65536", "80x", "-1", "123456"}) {
    RunResult r = tree.run(std::vector<std::string>{"--web", port});
    EXPECT_TRUE(r.exited && r.status == 2) << port;
    EXPECT_EQ(r.out, "") << port;
    EXPECT_EQ(r.err, "run: '" + port + "' is no port (1 to 65535)\n") << port;
  }
  EXPECT_FALSE(testing_support::file_exists(tree.file("cmake-calls")));
}

}  // namespace
