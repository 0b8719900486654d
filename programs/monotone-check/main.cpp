// Tells whether a sequence of reals never decreases.
#include <climits>
#include <cstdio>

#include "console/answer_input.hpp"
#include "console/program.hpp"
#include "console/steps.hpp"

int main() {
  console::start_program(console::Encoding::utf8);
  int count = 0;
  float current = 0.0f;
  // The first value is asked for whatever the count, so a sequence is never empty.
  if (!console::ask_int(count, INT_MIN, INT_MAX, "Adatok száma (>1):") ||
      !console::ask_real(current, "1. adat:")) {
    return console::leave_at_end_of_input();
  }
  REPORT_STEP(real, 0, console::step_real(current), 0);

  // Neighbours are compared as they come, as floats; every value is still asked
  // for after a decrease, so the dialogue does not depend on the answers.
  bool monotone = true;
  float previous = current;
  // k goes up only while it is below count, so it never passes INT_MAX.
  for (int k = 1; k < count;) {
    ++k;
    if (!console::ask_real(current, "%d. adat:", k)) return console::leave_at_end_of_input();
    REPORT_STEP(real, k - 1, console::step_real(current), 0);
    if (previous > current) {
      monotone = false;
      REPORT_STEP(fall, k - 1, 0, 0);
    }
    previous = current;
  }

  std::puts(monotone ? "Monoton növők!" : "Nem monoton növők!");
  return 0;
}
