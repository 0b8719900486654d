// Mean and standard deviation of up to ten integers.
#include <array>
#include <climits>
#include <cstdio>

#include "console/answer_input.hpp"
#include "console/program.hpp"
#include "console/steps.hpp"
#include "mean_deviation.hpp"

int main() {
  console::start_program(console::Encoding::utf8);
  std::array<int, kMaxValues> values{};
  int count = 0;

  // A count outside 1 to kMaxValues would overrun the array or divide by zero.
  if (!console::ask_int(count, 1, kMaxValues, "Adatok száma (1-%d):", kMaxValues)) {
    return console::leave_at_end_of_input();
  }
  for (int k = 1; k <= count; ++k) {
    if (!console::ask_int(values[k - 1], INT_MIN, INT_MAX, "%d. adat:", k)) {
      return console::leave_at_end_of_input();
    }
    REPORT_STEP(set, k - 1, values[k - 1], 0);
  }

  float mean = 0.0f;
  float deviation = 0.0f;
  Szamol(values, count, mean, deviation);
  std::printf("Átlag :%0.2f\n", static_cast<double>(mean));
  std::printf("Szórás:%0.2f\n", static_cast<double>(deviation));
  return 0;
}
