// Szamol called directly: the stored single-precision results, bit for bit.
#include "mean_deviation.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

struct Case {
  const char* what;
  std::initializer_list<int> values;
  float mean;
  float deviation;
};

TEST(Szamol, RoundsEveryStepToSinglePrecision) {
  const Case cases[] = {
      {"small whole results", {2, 4, 4, 4, 5, 5, 7, 9}, 5.0f, 2.0f},
      // 5/3 and sqrt(2/9), each the float nearest to its rounded-to-double form.
      {"thirds", {1, 2, 2}, 0x1.aaaaaap+0f, 0x1.e2b7dep-2f},
      {"a sum above 2^24 is stored as 2^24", {16777217}, 16777216.0f, 1.0f},
      {"the running sum drops the ones and twos",
       {100000000, 100000001, 100000002},
       100000000.0f,
       0x1.4a7e9cp+0f},
      // 16777216 + 1 rounds back to 16777216 twice, so the mean is 2^24 / 3.
      {"each addition rounded, not only the total", {16777216, 1, 1}, 5592405.5f, 7908855.0f},
      // The differences are taken from the mean as stored, -333330.65625.
      {"the differences from the float mean", {1, 5, -999998}, -333330.65625f, 471405.0f},
      // 1 + 16777217 is 16777218 exactly; with 16777217 first rounded to a
      // float the sum would tie and fall back to 16777216.
      {"each value added exactly, not rounded first", {1, 16777217}, 8388609.0f, 8388608.0f},
      // Summed once at the end, the squares would give 485.68 when printed.
      {"the sum of squares rounded after each addition",
       {1285, 564, 1744},
       0x1.2b6aaap+10f,
       0x1.e5acccp+8f},
      // The mean square handed to pow as a double; rounded to a float first it
      // would give 755.58 when printed.
      {"the mean square rounded to double, not to single",
       {2006, 2081, 442},
       0x1.796aaap+10f,
       0x1.79c998p+9f},
      {"negative values", {-3, 3}, 0.0f, 3.0f},
      {"the 32-bit extremes do not wrap",
       {2147483647, 2147483647, -2147483648},
       715827904.0f,
       2024667008.0f},
  };
  for (const auto& c : cases) {
    std::array<int, kMaxValues> values{};
    int count = 0;
    for (int v : c.values) values[count++] = v;
    float mean = -1.0f;
    float deviation = -1.0f;
    Szamol(values, count, mean, deviation);
    EXPECT_EQ(mean, c.mean) << c.what;
    EXPECT_EQ(deviation, c.deviation) << c.what;
  }
}

}  // namespace
