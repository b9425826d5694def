/*
 * Checks the forward pass from the sigmoid through one layer's weighted input to a whole network.
 * Besides the values it fixes the order in which pending parts are read, and it runs the pass from
 * two threads on one network.
 */
#include "network/forward.hpp"

#include <cmath>
#include <thread>

#include "tests/support.hpp"

namespace xornet {
namespace {

using detail::sigmoid;
using detail::weightedInput;

TEST(Forward, Sigmoid) {
  EXPECT_DOUBLE_EQ(sigmoid(1), 0.7310585786300049);
  const std::pair<double, double> exact[] = {{0.0, 0.5},    {-0.0, 0.5}, {37, 1},
                                             {INFINITY, 1}, {-710, 0},   {-INFINITY, 0}};
  // At 37, exp(-37) is about 8.5e-17, too small to change 1 when added to it. At -710, exp(710)
  // exceeds the largest double, so its reciprocal is 0.
  for (const auto& [z, expected] : exact) EXPECT_EQ(sigmoid(z), expected) << z;
  EXPECT_TRUE(std::isnan(sigmoid(NAN)));
}

// The first product is the single number 1 + 2 = 3, which is added to each of the three biases. In
// the second, the single bias 0.5 is added to both 4 and 6.
TEST(Forward, WeightedInputSpreadsASingleColumnOrBias) {
  const Vector input = vector({1, 1});
  EXPECT_EQ(numbers(weightedInput(input, L(vector({0, 1, 2}), matrix(2, 1, {1, 2})))),
            (Numbers{3, 4, 5}));
  EXPECT_EQ(numbers(weightedInput(input, L(vector({0.5}), matrix(2, 2, {1, 2, 3, 4})))),
            (Numbers{4.5, 6.5}));
}

// The hidden layer's weighted input is (5, 0) + (-5, ln 3) = (0, ln 3).
TEST(Forward, FeedsEachLayerToTheNext) {
  // The hidden layer answers (1/2, 3/4), so the output's weighted input is 1 + 3 - 3.
  const Layer hidden = L(vector({-5, std::log(3.0)}), matrix(2, 2, {1, 2, 2, -1}));
  const Layer output = L(vector({-3}), matrix(2, 1, {2, 4}));
  EXPECT_THAT(numbers(forward(vector({1, 2}), chain(hidden, O(output)))),
              near({0.7310585786300049}));
}

// Three inputs do not fit a layer for two, and the log is complete in spite of that failure, so
// the reads came before the arithmetic.
TEST(Forward, ReadsCellsThenLayersBackwardsThenTheInputAndOnlyThenComputes) {
  std::string log;
  const Network network = loggedChain(log, zeroLayer(2, 10));
  const Pending<Vector> input = logged(log, "input", vector({1, 2, 3}));
  EXPECT_EQ(failureOf([&] { return forward(input, network); }),
            "inconsistent dimensions in matrix product (1,3) x (2,10)");
  EXPECT_EQ(log, "cell2 cell3 layer3 layer2 layer1 input ");
}

TEST(Forward, AComputedNetworkServesSeveralThreads) {
  const Network network = chain(zeroLayer(2, 3), O(zeroLayer(3, 1)));
  const Vector input = vector({0, 1});
  const auto ask = [&] {
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(forward(input, Network(network))[0], 0.5);
  };
  std::thread other(ask);
  ask();
  // A failed `ASSERT_EQ` returns only from `ask`, so the thread is still joined.
  other.join();
}

}  // namespace
}  // namespace xornet
