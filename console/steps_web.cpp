// The web build's sink: each step goes to the page's program host, when the
// host takes steps (node's does not, so there a step costs only the call).
#include <emscripten.h>

#include "console/steps.hpp"

namespace console {
namespace {

// clang-format off
EM_JS(void, host_step, (int kind, int a, int b, int c, const char* file, int line), {
  const host = Module["host"];
  if (host && host.step) host.step(kind, a, b, c, UTF8ToString(file), line);
});
// clang-format on

}  // namespace

void report_step(const Step& step) {
  host_step(static_cast<int>(step.kind), step.a, step.b, step.c, step.file, step.line);
}

}  // namespace console
