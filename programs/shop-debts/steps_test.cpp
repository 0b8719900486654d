// The test build's steps replayed on tables of their own: the prices and the
// quantities read, then each quantity times its price added to its shop's
// debt, shop by shop, must give the debts the program printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/step_log.hpp"

namespace {

using console::StepKind;
using testing_support::WrittenStep;

// The heading main prints before the debts; everything after it must equal the replayed debt
// lines.
const std::string kDebts = "Tartozások\n";

// Each run types its numbers as answers, captures the reported steps, rebuilds the debts from the
// steps alone and compares them with the printed text.
TEST(Steps, ReplayedTheyGiveTheDebtsPrinted) {
  struct Run {
    const char* what;
    std::vector<int> prices;
    std::vector<std::vector<int>> quantities;  // a row for each shop
  };
  // Every name is answered "p". In the third run the first shop owes 2·10^9·2·10^9 twice, 8·10^18,
  // which still fits a long long; the second owes 2·10^9 − 6·10^9 = −4·10^9.
  const std::vector<Run> runs = {
      {"the worked example", {120, 80}, {{3, 5}, {0, 10}}},
      {"negative prices and quantities", {-7, 3, 10}, {{2, -4, 1}, {-1, -1, -1}, {0, 0, 0}}},
      {"debts past an int's range", {2000000000, 2000000000}, {{2000000000, 2000000000}, {1, -3}}},
      {"no products: every debt 0", {}, {{}, {}}},
      {"no shops", {5}, {}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.what);
    const int products = static_cast<int>(r.prices.size());
    const int shops = static_cast<int>(r.quantities.size());
    // Answers in the order main asks for them: the product count, the shop count, a name and a
    // price for each product, then each shop's quantities row by row.
    std::string answers = std::to_string(products) + "\n" + std::to_string(shops) + "\n";
    for (int price : r.prices) answers += "p\n" + std::to_string(price) + "\n";
    for (const std::vector<int>& row : r.quantities) {
      for (int quantity : row) answers += std::to_string(quantity) + "\n";
    }
    std::vector<WrittenStep> steps;
    const testing_support::RunResult run =
        testing_support::run_with_steps(STEPS_PROGRAM_PATH, answers, "", steps);
    ASSERT_TRUE(run.exited && run.status == 0) << run.err;
    const std::size_t listed = run.out.find(kDebts);
    ASSERT_NE(listed, std::string::npos) << run.out;
    // The text after the heading: one line per shop.
    const std::string printed = run.out.substr(listed + kDebts.size());
    testing_support::expect_steps_where_reported(steps);

    ASSERT_FALSE(steps.empty());
    ASSERT_EQ(steps[0].kind, StepKind::table) << "the sizes first";
    ASSERT_EQ(steps[0].a, shops);
    ASSERT_EQ(steps[0].b, products);
    std::vector<long long> prices;
    // long long, so that multiplying two values read as ints during the replay cannot overflow.
    std::vector<std::vector<long long>> quantities(shops);
    std::vector<long long> debts(shops, 0);
    int cells = 0;
    int adds = 0;
    // Starts at 1: steps[0] is the table step checked above.
    for (std::size_t s = 1; s < steps.size(); ++s) {
      const WrittenStep& step = steps[s];
      switch (step.kind) {
        case StepKind::set:
          ASSERT_EQ(cells, 0) << "the prices before the quantities";
          ASSERT_EQ(step.a, static_cast<int>(prices.size())) << "product by product";
          prices.push_back(step.b);
          break;
        case StepKind::cell:
          ASSERT_EQ(adds, 0) << "every quantity read before the debts";
          // Also keeps the division and modulus below from taking a zero divisor.
          ASSERT_GT(products, 0);
          // Cells arrive shop by shop. With 3 products, the fifth cell (cells = 4) must be shop 4
          // / 3 = 1 and product 4 % 3 = 1.
          ASSERT_EQ(step.a, cells / products) << "shop by shop";
          ASSERT_EQ(step.b, cells % products);
          quantities[step.a].push_back(step.c);
          ++cells;
          break;
        case StepKind::add:
          ASSERT_GT(products, 0);
          ASSERT_EQ(static_cast<int>(prices.size()), products) << "every price read";
          // Adds must come only after every price and every quantity, as in main's separate
          // summing loop.
          ASSERT_EQ(cells, shops * products) << "every quantity read";
          ASSERT_EQ(step.a, adds / products) << "shop by shop";
          ASSERT_EQ(step.b, adds % products) << "product by product";
          debts[step.a] += quantities[step.a][step.b] * prices[step.b];
          ++adds;
          break;
        default:
          ADD_FAILURE() << "a step shop-debts does not take: " << static_cast<int>(step.kind);
      }
    }
    // With no products or no shops, no add step may appear.
    EXPECT_EQ(adds, shops * products) << "each quantity added once";
    std::string replayed;
    for (int shop = 0; shop < shops; ++shop) {
      // The same line as main's "%d. üzlet:%s", with the debt written by std::to_string.
      replayed += std::to_string(shop + 1) + ". üzlet:" + std::to_string(debts[shop]) + "\n";
    }
    EXPECT_EQ(printed, replayed);
    // The prices and quantities are the ones typed.
    EXPECT_EQ(prices, std::vector<long long>(r.prices.begin(), r.prices.end()));
    for (int shop = 0; shop < shops; ++shop) {
      EXPECT_EQ(quantities[shop],
                std::vector<long long>(r.quantities[shop].begin(), r.quantities[shop].end()));
    }
  }
}

}  // namespace
