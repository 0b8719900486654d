// bench/run --check, and the web bench's web/bench.js --check, judge figures
// given to them (--figures) as they judge those they measure: the tables here
// are made up, so nothing is built or measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/program_list.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

struct Figures {
  long instructions = 110000;  // the floor runs 100000
  int allocations = 2;         // as many as the floor's
  std::string cxx = "no";
};

// A table as bench/run prints it: the floor, then every listed program but
// those `left_out`, with the figures of `changed` and otherwise well within
// the budget. The columns bench/run works out again are left as dashes.
std::string table(const std::map<std::string, Figures>& changed,
                  const std::vector<std::string>& left_out) {
  std::string text =
      "| program | instructions | floor | ratio | allocations | heap bytes | peak RSS KiB | C++ "
      "runtime | budget |\n|---|---:|---:|---:|---:|---:|---:|---|---|\n"
      "| floor | 100000 | - | - | 2 | 8192 | 1300 | no | - |\n";
  for (const auto& p : program_list::programs()) {
    if (std::find(left_out.begin(), left_out.end(), p.name) != left_out.end()) continue;
    auto found = changed.find(p.name);
    Figures f = found == changed.end() ? Figures{} : found->second;
    text += "| " + p.name + " | " + std::to_string(f.instructions) + " | - | - | " +
            std::to_string(f.allocations) + " | 8192 | 1300 | " + f.cxx + " | - |\n";
  }
  return text;
}

testing_support::RunResult bench(const std::vector<std::string>& options,
                                 const std::string& figures) {
  testing_support::TempDir dir;
  testing_support::write_file(dir.file("figures.md"), figures);
  // The programs as this build listed them, as the figures do.
  std::vector<std::string> args = {"SUITE_PROGRAM_LIST=" SUITE_PROGRAM_LIST, "bash",
                                   SUITE_SOURCE_DIR "/bench/run"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"--figures", dir.file("figures.md")});
  return testing_support::run_program("env", "", "", std::chrono::seconds(60), args);
}

const std::string kOver = "bench: over the budget: ";

TEST(BenchCheck, FailsForAProgramOverItsBudgetAndSaysWhy) {
  struct Case {
    std::string what;
    std::map<std::string, Figures> changed;
    int status;
    std::string err;
  };
  // The program that opens the most files, which may allocate two blocks for
  // each, and one that opens none.
  std::string opener, none;
  std::size_t most = 0;
  for (const auto& p : program_list::programs()) {
    const std::size_t files = p.reads.size() + p.creates.size();
    if (files > most) opener = p.name, most = files;
    if (files == 0 && none.empty()) none = p.name;
  }
  ASSERT_GT(most, 0u);
  ASSERT_FALSE(none.empty());
  const int allowed = 2 + 2 * static_cast<int>(most);
  const std::string last = program_list::programs().back().name;
  const std::vector<Case> cases = {
      {"every program within", {}, 0, ""},
      {"instructions at 1.3 times the floor's", {{"quick-sort", {.instructions = 130000}}}, 0, ""},
      {"one instruction more",
       {{"quick-sort", {.instructions = 130001}}},
       1,
       kOver + "quick-sort: 130001 instructions, at most 130000 (1.3 times the floor's)\n"},
      {"allocations at two a file opened", {{opener, {.allocations = allowed}}}, 0, ""},
      {"one allocation more",
       {{opener, {.allocations = allowed + 1}}},
       1,
       kOver + opener + ": " + std::to_string(allowed + 1) + " allocations, at most " +
           std::to_string(allowed) + " (the floor's and two a file)\n"},
      {"one allocation more in a program that opens no file",
       {{none, {.allocations = 3}}},
       1,
       kOver + none + ": 3 allocations, at most 2 (the floor's and two a file)\n"},
      {"the C++ runtime, in the last program listed",
       {{last, {.cxx = "yes"}}},
       1,
       kOver + last + ": it loads the C++ runtime library\n"},
      {"two programs over, each named",
       {{"paged-list", {.cxx = "yes"}}, {"text-pager", {.instructions = 200000}}},
       1,
       kOver + "paged-list: it loads the C++ runtime library\n" + kOver +
           "text-pager: 200000 instructions, at most 130000 (1.3 times the floor's)\n"},
  };
  for (const auto& c : cases) {
    auto r = bench({"--check"}, table(c.changed, {}));
    EXPECT_TRUE(r.exited) << c.what;
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
  }
}

TEST(BenchCheck, TheTableShowsTheVerdictWithoutFailing) {
  auto r = bench({}, table({{"quick-sort", {.instructions = 130001}}}, {}));
  EXPECT_TRUE(r.exited && r.status == 0) << r.err;
  EXPECT_NE(r.out.find("| quick-sort | 130001 | 100000 | 1.30 | 2 | 8192 | 1300 | no | "
                       "over: instructions |\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("| heap-sort | 110000 | 100000 | 1.10 | 2 | 8192 | 1300 | no | ok |\n"),
            std::string::npos)
      << r.out;
}

TEST(BenchCheck, FailsForAProgramWithoutFigures) {
  auto r = bench({"--check"}, table({}, {"column-purge"}));
  EXPECT_TRUE(r.exited && r.status == 1);
  EXPECT_NE(r.err.find("has no figures for column-purge\n"), std::string::npos) << r.err;
}

// A program that reads a file of its own runs beside it: bench/run refuses to
// measure it where the file is not, since it would measure only the program
// saying the file is missing. Tried in a tree of the source tree's shape,
// with the real bench/run and declarations, the file there or not.
TEST(BenchCheck, RefusesToRunAProgramWhereTheFileItReadsIsNot) {
  namespace fs = std::filesystem;
  std::string reader, file;
  for (const auto& p : program_list::programs()) {
    if (!p.reads.empty() && reader.empty()) reader = p.name, file = p.reads.front();
  }
  ASSERT_FALSE(reader.empty());
  for (bool there : {true, false}) {
    SCOPED_TRACE(there ? "the file there" : "the file missing");
    testing_support::TempDir tree;
    fs::create_directories(tree.file("bench"));
    fs::create_symlink(SUITE_SOURCE_DIR "/bench/run", tree.file("bench/run"));
    fs::create_directories(tree.file("programs"));
    fs::create_symlink(SUITE_SOURCE_DIR "/programs/programs.sh", tree.file("programs/programs.sh"));
    for (const auto& p : program_list::programs())
      fs::create_directories(tree.file("programs/" + p.name));
    if (there) testing_support::write_file(tree.file("programs/" + reader + "/" + file), "");
    testing_support::TempDir dir;
    testing_support::write_file(dir.file("figures.md"), table({}, {}));
    // The programs as this build listed them; their folders are the tree's.
    auto r = testing_support::run_program(
        "env", "", "", std::chrono::seconds(60),
        {"SUITE_PROGRAM_LIST=" SUITE_PROGRAM_LIST, "bash", tree.file("bench/run"), "--check",
         "--figures", dir.file("figures.md")});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, there ? 0 : 1);
    EXPECT_EQ(r.err, there ? ""
                           : "bench: " + reader + " reads " + file +
                                 ", which is not in the folder it runs in (" + tree.path() +
                                 "/programs/" + reader + ")\n");
  }
}

// The web bench's figures, as --figures takes them: each program's bytes,
// its time to the first prompt chosen in the list and by a link with the
// files cached, a key program's key to screen, and a step drawn (judged for a
// program that declares a picture, given for every one).
struct WebFigures {
  double bytes = 150 * 1024;  // the ceiling is 200 KB
  double first_prompt = 200;  // ms; the target is 100, the ceiling 300
  double key = 20;            // ms; the ceiling is 48
  double cached = 120;        // ms; the target is 150, the ceiling 450
  double step = 5;            // ms; the ceiling is 48
};

// JSON of every listed program but those `left_out`, with the figures of
// `changed`, and with the figures named in `missing` ("NAME FIELD") left out.
// Every program has a key figure: the bench judges it only for the programs
// declared to read keys, and passes it by for the others.
std::string web_figures(const std::map<std::string, WebFigures>& changed,
                        const std::vector<std::string>& left_out,
                        const std::vector<std::string>& missing = {}) {
  auto number = [](double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  };
  std::string json = "{";
  for (const auto& p : program_list::programs()) {
    if (std::find(left_out.begin(), left_out.end(), p.name) != left_out.end()) continue;
    auto found = changed.find(p.name);
    const WebFigures f = found == changed.end() ? WebFigures{} : found->second;
    std::vector<std::pair<std::string, double>> fields = {{"bytes", f.bytes},
                                                          {"firstPrompt", f.first_prompt},
                                                          {"cached", f.cached},
                                                          {"step", f.step},
                                                          {"key", f.key}};
    std::string object;
    for (const auto& [field, value] : fields) {
      if (std::find(missing.begin(), missing.end(), p.name + " " + field) != missing.end()) {
        continue;
      }
      object += (object.empty() ? "" : ", ") + ("\"" + field + "\": ") + number(value);
    }
    json += (json.size() > 1 ? ",\n" : "\n") + ("\"" + p.name + "\": {" + object + "}");
  }
  return json + "\n}\n";
}

testing_support::RunResult web_bench(const std::vector<std::string>& options,
                                     const std::string& figures,
                                     const std::string& list = SUITE_PROGRAM_LIST) {
  testing_support::TempDir dir;
  testing_support::write_file(dir.file("figures.json"), figures);
  std::vector<std::string> args = {SUITE_SOURCE_DIR "/web/bench.js"};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"--figures", dir.file("figures.json"), "--programs", list});
  return testing_support::run_program(SUITE_NODE_COMMAND, "", "", std::chrono::seconds(60), args);
}

TEST(WebBenchCheck, FailsForAFigureOverItsCeilingOrMissingAndSaysWhich) {
  if (std::string(SUITE_NODE_COMMAND).empty()) GTEST_SKIP() << "no node at configure time";
  struct Case {
    std::string what;
    std::map<std::string, WebFigures> changed;
    std::vector<std::string> left_out;
    std::vector<std::string> missing;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"every program within", {}, {}, {}, 0, ""},
      {"bytes at the ceiling, 200 KB", {{"quick-sort", {.bytes = 204800}}}, {}, {}, 0, ""},
      {"one byte more",
       {{"quick-sort", {.bytes = 204801}}},
       {},
       {},
       1,
       "bench: quick-sort: .js + .wasm: 204801 bytes, over its ceiling 204800 bytes\n"},
      {"the first prompt at the ceiling, three times 100 ms",
       {{"heap-sort", {.first_prompt = 300}}},
       {},
       {},
       0,
       ""},
      {"a tenth of a millisecond more",
       {{"heap-sort", {.first_prompt = 300.1}}},
       {},
       {},
       1,
       "bench: heap-sort: chosen to first prompt: 300.1 ms, over its ceiling 300 ms\n"},
      {"by a link with the files cached at the ceiling, three times 150 ms",
       {{"heap-sort", {.cached = 450}}},
       {},
       {},
       0,
       ""},
      {"a tenth of a millisecond more by a link",
       {{"heap-sort", {.cached = 450.1}}},
       {},
       {},
       1,
       "bench: heap-sort: by a link, files cached: 450.1 ms, over its ceiling 450 ms\n"},
      {"a program without its figure by a link",
       {},
       {},
       {"digit-expr cached"},
       1,
       "bench: digit-expr: by a link, files cached: missing\n"},
      {"a key at the ceiling, three times 16 ms", {{"paged-list", {.key = 48}}}, {}, {}, 0, ""},
      {"a key a tenth of a millisecond later",
       {{"paged-list", {.key = 48.1}}},
       {},
       {},
       1,
       "bench: paged-list: key to screen: 48.1 ms, over its ceiling 48 ms\n"},
      {"two over, in two programs, each named",
       {{"ring-puzzle", {.key = 100}}, {"base-convert", {.bytes = 300000}}},
       {},
       {},
       1,
       "bench: base-convert: .js + .wasm: 300000 bytes, over its ceiling 204800 bytes\n"
       "bench: ring-puzzle: key to screen: 100 ms, over its ceiling 48 ms\n"},
      {"a step drawn at the ceiling, three times 16 ms",
       {{"heap-sort", {.step = 48}}},
       {},
       {},
       0,
       ""},
      {"a step drawn a tenth of a millisecond later",
       {{"heap-sort", {.step = 48.1}}},
       {},
       {},
       1,
       "bench: heap-sort: a step drawn: 48.1 ms, over its ceiling 48 ms\n"},
      {"a program with a picture without its step figure",
       {},
       {},
       {"quick-sort step"},
       1,
       "bench: quick-sort: a step drawn: missing\n"},
      {"a key program without its key figure",
       {},
       {},
       {"text-pager key"},
       1,
       "bench: text-pager: key to screen: missing\n"},
      {"a program without figures",
       {},
       {"column-purge"},
       {},
       1,
       "bench: column-purge: .js + .wasm: missing\n"
       "bench: column-purge: chosen to first prompt: missing\n"
       "bench: column-purge: by a link, files cached: missing\n"
       "bench: column-purge: a step drawn: missing\n"},
  };
  for (const auto& c : cases) {
    auto r = web_bench({"--check"}, web_figures(c.changed, c.left_out, c.missing));
    EXPECT_TRUE(r.exited) << c.what;
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_EQ(r.err, c.err) << c.what;
  }
}

// A step drawn is judged only where a program declares a picture to draw it
// in: a made-up list of two programs, one with a picture and one without
// (every program of the real list has one).
TEST(WebBenchCheck, JudgesAStepDrawnOnlyWhereAPictureIsDeclared) {
  if (std::string(SUITE_NODE_COMMAND).empty()) GTEST_SKIP() << "no node at configure time";
  testing_support::TempDir dir;
  testing_support::write_file(dir.file("programs.list"),
                              "drawn\tinput\tanswers\ndrawn\tpicture\tpicture.js\n"
                              "plain\tinput\tanswers\nplain\tpicture\t\n");
  const std::string within = R"({"bytes": 1000, "firstPrompt": 50, "cached": 50, "key": 5)";
  struct Case {
    std::string what;
    std::string drawn;
    std::string plain;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"both slow, only the one with a picture judged", "100", "100", 1,
       "bench: drawn: a step drawn: 100 ms, over its ceiling 48 ms\n"},
      {"both missing, only the one with a picture judged", "", "", 1,
       "bench: drawn: a step drawn: missing\n"},
      {"the one with a picture within", "48", "100", 0, ""},
  };
  for (const auto& c : cases) {
    auto figure = [&](const std::string& step) {
      return within + (step.empty() ? "" : ", \"step\": " + step) + "}";
    };
    auto r = web_bench({"--check"},
                       "{\"drawn\": " + figure(c.drawn) + ", \"plain\": " + figure(c.plain) + "}",
                       dir.file("programs.list"));
    EXPECT_TRUE(r.exited) << c.what;
    EXPECT_EQ(r.status, c.status) << c.what << r.out;
    EXPECT_EQ(r.err, c.err) << c.what;
  }
}

// A key figure is judged for every program declared to read keys, whether
// or not the bench knows how to drive it: a made-up list of a key program the
// bench has no run for and a program that reads answers.
TEST(WebBenchCheck, JudgesAKeyForEveryProgramDeclaredToReadKeys) {
  if (std::string(SUITE_NODE_COMMAND).empty()) GTEST_SKIP() << "no node at configure time";
  testing_support::TempDir dir;
  testing_support::write_file(dir.file("programs.list"),
                              "keyed\tinput\tkeys\nkeyed\tpicture\t\n"
                              "asked\tinput\tanswers\nasked\tpicture\t\n");
  const std::string within = R"({"bytes": 1000, "firstPrompt": 50, "cached": 50)";
  struct Case {
    std::string what;
    std::string keyed;
    std::string asked;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"both without, only the key program judged", "", "", 1,
       "bench: keyed: key to screen: missing\n"},
      {"both slow, only the key program judged", "100", "100", 1,
       "bench: keyed: key to screen: 100 ms, over its ceiling 48 ms\n"},
      {"the key program within", "48", "", 0, ""},
  };
  for (const auto& c : cases) {
    auto figure = [&](const std::string& key) {
      return within + (key.empty() ? "" : ", \"key\": " + key) + "}";
    };
    auto r = web_bench({"--check"},
                       "{\"keyed\": " + figure(c.keyed) + ", \"asked\": " + figure(c.asked) + "}",
                       dir.file("programs.list"));
    EXPECT_TRUE(r.exited) << c.what;
    EXPECT_EQ(r.status, c.status) << c.what << r.out;
    EXPECT_EQ(r.err, c.err) << c.what;
  }
}

TEST(WebBenchCheck, TheTableShowsTheVerdictWithoutFailing) {
  if (std::string(SUITE_NODE_COMMAND).empty()) GTEST_SKIP() << "no node at configure time";
  auto r = web_bench({}, web_figures({{"quick-sort", {.bytes = 204801}}}, {}));
  EXPECT_TRUE(r.exited && r.status == 0) << r.err;
  EXPECT_EQ(r.err, "");
  // figure | given | target | met | ceiling, the columns padded to their widest.
  EXPECT_TRUE(std::regex_search(
      r.out, std::regex(R"(\nquick-sort: \.js \+ \.wasm +\| 200\.0 KB +)"
                        R"(\| 200\.0 KB +\| no +\| 200\.0 KB  <- over the ceiling\n)")))
      << r.out;
  EXPECT_TRUE(
      std::regex_search(r.out, std::regex(R"(\nheap-sort: chosen to first prompt +\| )"
                                          R"(200\.0 ms +\| 100\.0 ms +\| no +\| 300\.0 ms\n)")))
      << r.out;
}

// The targets are said over the programs, met or not, without failing:
// --check fails only past a ceiling.
TEST(WebBenchCheck, SaysWhetherTheTargetsAreMet) {
  if (std::string(SUITE_NODE_COMMAND).empty()) GTEST_SKIP() << "no node at configure time";
  struct Case {
    std::string what;
    std::map<std::string, WebFigures> changed;
    std::vector<std::string> said;
  };
  const size_t n = program_list::programs().size();
  const std::string all = std::to_string(n) + " of " + std::to_string(n);
  const std::string one_less = std::to_string(n - 1) + " of " + std::to_string(n);
  const std::vector<Case> cases = {
      {"every program at the targets",
       {{"heap-sort", {.first_prompt = 100, .cached = 150}}},
       {"\ntarget chosen in the list to the first prompt, at most 100.0 ms: met (" + all +
            " programs; median of the programs 60.0 ms, slowest 100.0 ms)\n",
        "\ntarget by a link with the files cached, at most 150.0 ms: met (" + all +
            " programs; median of the programs 120.0 ms, slowest 150.0 ms)\n"}},
      {"a tenth of a millisecond past",
       {{"heap-sort", {.first_prompt = 100.1, .cached = 150.1}}},
       {"\ntarget chosen in the list to the first prompt, at most 100.0 ms: not met (" + one_less +
            " programs; median of the programs 60.0 ms, slowest 100.1 ms)\n",
        "\ntarget by a link with the files cached, at most 150.0 ms: not met (" + one_less +
            " programs; median of the programs 120.0 ms, slowest 150.1 ms)\n"}},
  };
  for (auto c : cases) {
    // Every other program within the first prompt's target.
    std::map<std::string, WebFigures> figures;
    for (const auto& p : program_list::programs()) figures[p.name] = {.first_prompt = 60};
    for (const auto& [name, f] : c.changed) figures[name] = f;
    auto r = web_bench({"--check"}, web_figures(figures, {}));
    EXPECT_TRUE(r.exited && r.status == 0) << c.what << r.err;
    for (const auto& said : c.said) {
      EXPECT_NE(r.out.find(said), std::string::npos) << c.what << "\n" << r.out;
    }
  }
  auto r = web_bench({}, web_figures({{"heap-sort", {.first_prompt = 100.1}}}, {}));
  EXPECT_TRUE(
      std::regex_search(r.out, std::regex(R"(\nheap-sort: chosen to first prompt +\| )"
                                          R"(100\.1 ms +\| 100\.0 ms +\| no +\| 300\.0 ms\n)")))
      << r.out;
}

}  // namespace
