// The range stack, called directly.
#include <gtest/gtest.h>

#include "verem.hpp"

namespace {

// Four pushes fill all kVeremMeret entries, taking teto from -1 to 3; the pops must return them in
// reverse order, each lowering teto by one.
TEST(RangeStack, GivesTheRangesBackLastInFirstOut) {
  Verem verem{};
  int teto = -1;
  Verembe(verem, teto, 0, 9);
  // A range is stored as given, even one with felso below also.
  Verembe(verem, teto, 5, -1);
  Verembe(verem, teto, 3, 3);
  Verembe(verem, teto, 7, 8);
  EXPECT_EQ(teto, 3) << "four entries fill the stack";

  struct Popped {
    int also;
    int felso;
    int teto_after;
  };
  for (const Popped& want :
       {Popped{7, 8, 2}, Popped{3, 3, 1}, Popped{5, -1, 0}, Popped{0, 9, -1}}) {
    // Starting at -99 makes a pop that writes neither output fail the comparisons.
    int also = -99;
    int felso = -99;
    Verembol(verem, teto, also, felso);
    EXPECT_EQ(also, want.also);
    EXPECT_EQ(felso, want.felso);
    EXPECT_EQ(teto, want.teto_after);
  }
}

}  // namespace
