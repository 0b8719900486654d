// Whole runs of the dialogue through a pipe, compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/dialogue_case.hpp"

namespace {

using Case = testing_support::DialogueCase;

void check(const std::vector<Case>& cases) {
  testing_support::check_dialogues(PROGRAM_PATH, cases);
}

// Both count prompts back to back, when both counts are accepted; answers read from a pipe are not
// echoed, so no line break follows a prompt.
const std::string kCounts = "Termékek száma (1-10):Üzletek száma (1-20):";
const std::string kBad = "Hibás adat!\n";
const std::string kTooLong = "Túl hosszú adat!\n";

// The numbered heading for product k, then its two prompts.
std::string product(int k) { return std::to_string(k) + ". termék\nNeve:Egységára:"; }
// The heading printed before shop s's quantities; each product name then follows as the prompt for
// its quantity.
std::string shop(int s) { return std::to_string(s) + ". üzletnek szállított mennyiségek\n"; }

// A debt is the sum of quantity times unit price, e.g. shop 1: 3 * 120 + 5 * 80 = 760 and shop 2:
// 0 * 120 + 10 * 80 = 800. Answers may be split by line breaks or by blanks alike.
TEST(Dialogue, WorkedExample) {
  const std::string expected = kCounts + product(1) + product(2) + shop(1) +
                               "alma:körte:" + shop(2) +
                               "alma:körte:" + "Tartozások\n1. üzlet:760\n2. üzlet:800\n";
  check({
      {"one answer a line", "2\n2\nalma\n120\nkörte\n80\n3\n5\n0\n10\n", expected},
      {"all answers on one line", "2 2 alma 120 körte 80 3 5 0 10", expected},
  });
}

// Counts of 0 or below skip their loops, and debts are kept exactly. Worked sums: a -5, b 3 with
// quantities 4 and 2 give -20 + 6 = -14; names 50%os at 7 and Ár-#1 at 1 with quantities 3 and 4
// give 25; 2 * 2147483647 = 4294967294 and -3 * 2147483647 = -6442450941; two products of
// -2147483648 squared give 2^63 = 9223372036854775808, one past the largest long long.
TEST(Dialogue, EdgeCases) {
  check({
      {"no products: headings alone, every debt 0", "0 2\n",
       kCounts + shop(1) + shop(2) + "Tartozások\n1. üzlet:0\n2. üzlet:0\n"},
      {"a negative product count asks for no product", "-5 1\n",
       kCounts + shop(1) + "Tartozások\n1. üzlet:0\n"},
      {"no shops: the heading line alone", "1 0 alma 5\n", kCounts + product(1) + "Tartozások\n"},
      {"a negative shop count, no products", "0 -2\n", kCounts + "Tartozások\n"},
      {"negative prices and quantities", "2 3 a -5 b 3 4 2 -1 -1 0 0\n",
       kCounts + product(1) + product(2) + shop(1) + "a:b:" + shop(2) + "a:b:" + shop(3) +
           "a:b:" + "Tartozások\n1. üzlet:-14\n2. üzlet:2\n3. üzlet:0\n"},
      {"a name ends at a blank, tab or line break and is shown back as typed",
       "2\t1\n\t50%os\t7\nÁr-#1\n1 3 4\n",
       kCounts + product(1) + product(2) + shop(1) + "50%os:Ár-#1:" + "Tartozások\n1. üzlet:25\n"},
      {"products with the same name stay separate", "2 1 x 1 x 2 3 4",
       kCounts + product(1) + product(2) + shop(1) + "x:x:" + "Tartozások\n1. üzlet:11\n"},
      {"debts beyond the 32-bit range are written exactly", "1 2 a 2147483647 2 -3",
       kCounts + product(1) + shop(1) + "a:" + shop(2) +
           "a:" + "Tartozások\n1. üzlet:4294967294\n2. üzlet:-6442450941\n"},
      {"a debt beyond the 64-bit range is written exactly",
       "2 1 a -2147483648 b -2147483648 -2147483648 -2147483648",
       kCounts + product(1) + product(2) + shop(1) +
           "a:b:" + "Tartozások\n1. üzlet:9223372036854775808\n"},
  });
}

TEST(Dialogue, FullTables) {
  // Ten products priced 1 to 10 and twenty shops each receiving one of every
  // product: every debt is 1 + 2 + ... + 10.
  std::string input = "10 20";
  std::string expected = kCounts;
  for (int k = 1; k <= 10; ++k) {
    // Product k is named pk, with unit price k.
    input += " p" + std::to_string(k) + " " + std::to_string(k);
    expected += product(k);
  }
  for (int s = 1; s <= 20; ++s) {
    expected += shop(s);
    for (int k = 1; k <= 10; ++k) {
      input += " 1";
      expected += "p" + std::to_string(k) + ":";
    }
  }
  expected += "Tartozások\n";
  // The debt 1 + 2 + ... + 10 = 55 is the same for every shop.
  for (int s = 1; s <= 20; ++s) expected += std::to_string(s) + ". üzlet:55\n";
  check({{"ten products, twenty shops", input, expected}});
}

// A rejected answer prints its error line and repeats only its own prompt. Cases: 11 and x are
// refused before 1; 21 is refused before 1; 2147483648 and abc are refused before the price 4; x
// and -2147483649 are refused before the quantity 5. The debts are 5 * 2 = 10, 2 * 3 = 6, 4 * 5 =
// 20 and 4 * 5 = 20.
TEST(Dialogue, AsksAgain) {
  // A 31-byte name is accepted; a 32-byte one gets kTooLong and the name prompt again.
  const std::string name31(31, 'n');
  check({
      {"too many products or shops, or not a number", "11 x 1 21 1 a 5 2",
       "Termékek száma (1-10):" + kBad + "Termékek száma (1-10):" + kBad +
           "Termékek száma (1-10):Üzletek száma (1-20):" + kBad +
           "Üzletek száma (1-20):" + product(1) + shop(1) + "a:Tartozások\n1. üzlet:10\n"},
      {"a name over 31 bytes", "1 1 " + std::string(32, 'n') + " " + name31 + " 2 3",
       kCounts + "1. termék\nNeve:" + kTooLong + "Neve:Egységára:" + shop(1) + name31 +
           ":Tartozások\n1. üzlet:6\n"},
      {"a price that is no 32-bit number", "1 1 a 2147483648 abc 4 5",
       kCounts + "1. termék\nNeve:Egységára:" + kBad + "Egységára:" + kBad +
           "Egységára:" + shop(1) + "a:Tartozások\n1. üzlet:20\n"},
      {"a quantity that is not a number", "1 1 a 4 x -2147483649 5",
       kCounts + product(1) + shop(1) + "a:" + kBad + "a:" + kBad +
           "a:" + "Tartozások\n1. üzlet:20\n"},
  });
}

// When input runs out, a line break follows the last prompt shown and the run ends, even in the
// middle of a shop's block.
TEST(Dialogue, InputEndsEarly) {
  check({
      {"no input at all", "", "Termékek száma (1-10):\n"},
      {"after the product count", "2", kCounts + "\n"},
      {"after a name", "2 1 alma", kCounts + product(1) + "\n"},
      {"inside a shop's block", "1 2 a 5 3",
       kCounts + product(1) + shop(1) + "a:" + shop(2) + "a:\n"},
      {"after a re-asked count", "11",
       "Termékek száma (1-10):" + kBad + "Termékek száma (1-10):\n"},
  });
}

}  // namespace
