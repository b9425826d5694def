/*
 * Checks the numbers that randomLayer draws from a seed and the failures it reports for sizes it
 * cannot build. The tests share no state, and each draws its own layers from fixed seeds.
 */
#include "network/random_layer.hpp"

#include <algorithm>

#include "tests/support.hpp"

namespace xornet {
namespace {

TEST(RandomLayer, WeightsBeginWithTheBiasesColumnByColumn) {
  const Layer layer = randomLayer(7, {3, 10});
  ASSERT_EQ(biases(layer).size(), 10U);
  ASSERT_EQ(nodes(layer).rows(), 3U);
  ASSERT_EQ(nodes(layer).columns(), 10U);
  // Biases and weights take the same draws from the start: i = 4 pairs the fifth bias with row 1,
  // column 1.
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(nodes(layer)(i % 3, i / 3), biases(layer)[i]);
}

TEST(RandomLayer, SpansMinusOneToOne) {
  const Numbers weights = numbers(nodes(randomLayer(7, {100, 100})));
  const auto [least, greatest] = std::ranges::minmax(weights);
  EXPECT_TRUE(-1 <= least && least < -0.99) << least;
  EXPECT_TRUE(0.99 < greatest && greatest <= 1) << greatest;
}

TEST(RandomLayer, TheLow32BitsOfTheSeedDecide) {
  const auto drawn = [](std::int64_t seed) { return parametersOf(O(randomLayer(seed, {3, 2}))); };
  EXPECT_EQ(drawn(5), drawn(5 + (1LL << 32)));
  EXPECT_EQ(drawn(-1), drawn(UINT32_MAX));
  // Bit 31 belongs to the low half and changes the draws, while bit 32 above does not.
  EXPECT_NE(drawn(5), drawn(5 + (1LL << 31)));
}

#ifdef __GLIBC__
TEST(RandomLayer, SeededValuesUnderGlibc) {
  EXPECT_EQ(numbers(biases(randomLayer(42, {1, 3}))),
            (Numbers{-0.5494768179717832, -0.13878185541312293, -0.8190092257312542}));
}
#endif

TEST(RandomLayer, EmptyNegativeAndHugeSizes) {
  const std::string negative = "trying to createVector of negative dim: ";
  const std::string nonconformant = "nonconformant matrices in liftMatrix2";
  // A product of 0 does not excuse a huge side, so 0 by 2^31 is refused. 2 by 2^30 gives 2^31, one
  // past the 32-bit maximum, and 2^62 by 4 would wrap to 0 in 64 bits.
  const struct {
    std::pair<std::int64_t, std::int64_t> size;
    std::string message;
  } cases[] = {
      {{0, 0}, "no failure"},
      {{0, 3}, nonconformant},
      {{3, 0}, nonconformant},
      {{3, -1}, negative + "-1"},
      {{-1, -1}, negative + "-1"},
      {{-2, 3}, negative + "-6"},
      {{-2, 0}, negative + "-2"},
      {{0, 1LL << 31}, "random layer too large: 0 inputs, 2147483648 outputs"},
      {{2, 1LL << 30}, "random layer too large: 2 inputs, 1073741824 outputs"},
      {{1LL << 62, 4}, "random layer too large: 4611686018427387904 inputs, 4 outputs"},
      {{INT64_MIN, 2}, "random layer too large: -9223372036854775808 inputs, 2 outputs"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(failureOf([&] { return randomLayer(1, test.size); }), test.message);
  }
}

}  // namespace
}  // namespace xornet
