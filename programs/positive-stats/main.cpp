// Maximum and average of the positive values among the ones typed.
#include <climits>
#include <cstdio>

#include "console/answer_input.hpp"
#include "console/program.hpp"
#include "console/steps.hpp"
#include "extended/extended.hpp"

int main() {
  console::start_program(console::Encoding::utf8);
  int count = 0;
  if (!console::ask_int(count, INT_MIN, INT_MAX, "Adatok száma:")) {
    return console::leave_at_end_of_input();
  }

  // The values are not kept: each is taken into the sum and the maximum as it comes.
  int positives = 0;
  float sum = 0.0f;
  float maximum = 0.0f;  // meaningful once positives > 0
  // k goes up only while it is below count, so it never passes INT_MAX.
  for (int k = 0; k < count;) {
    ++k;
    float value = 0.0f;
    if (!console::ask_real(value, "%d. adat:", k)) {
      return console::leave_at_end_of_input();
    }
    REPORT_STEP(real, k - 1, console::step_real(value), 0);
    if (value > 0.0f) {
      ++positives;
      // Added at extended precision, stored back in the float.
      sum = extended::to_float(extended::add(sum, value));
      if (positives == 1 || value > maximum) maximum = value;
      REPORT_STEP(positive, k - 1, positives, console::step_real(maximum));
    }
  }

  if (positives == 0) {
    std::puts("Nem volt pozitív adat!");
    return 0;
  }
  // The extended quotient, rounded to the float stored.
  const float average = extended::to_float(extended::div(sum, positives));
  REPORT_STEP(mean, positives, console::step_real(average), 0);
  std::printf("A pozitív adatok maximuma:%0.2f\n", static_cast<double>(maximum));
  std::printf("A pozitív adatok átlaga:%0.2f\n", static_cast<double>(average));
  return 0;
}
