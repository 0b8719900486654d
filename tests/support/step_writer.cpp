// The test builds' sink (console/steps.hpp): each step one line of the file
// that SUITE_STEP_FILE names, "KIND A B C FILE LINE", written at once, so that
// a run that ends in any way leaves every step it took. The programs never
// read that setting; only this sink, which only the test builds link, does.
#include <cstdio>
#include <cstdlib>

#include "console/steps.hpp"

namespace console {
namespace {

std::FILE* g_steps = nullptr;
bool g_looked = false;

}  // namespace

void report_step(const Step& step) {
  if (!g_looked) {
    g_looked = true;
    const char* path = std::getenv("SUITE_STEP_FILE");
    if (path != nullptr && *path != '\0') g_steps = std::fopen(path, "w");
  }
  if (g_steps == nullptr) return;
  const int kind = static_cast<int>(step.kind);
  const char* name = kind >= 0 && kind < kStepKinds ? kStepNames[kind] : "?";
  std::fprintf(g_steps, "%s %d %d %d %s %d\n", name, step.a, step.b, step.c, step.file, step.line);
  std::fflush(g_steps);
}

}  // namespace console
