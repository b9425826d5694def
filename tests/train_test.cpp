/*
 * Checks one training step: its numbers, the sizes it accepts and the moment each part is
 * computed. train returns a new network whose layers are worked out when read, by a forward pass
 * and then a pass back from the last layer. Expected values come from small cases worked by hand
 * and from a numerical gradient, and failures are provoked by reading single layers.
 */
#include "network/train.hpp"

#include <cmath>

#include "network/forward.hpp"
#include "network/random_layer.hpp"
#include "tests/support.hpp"

namespace xornet {
namespace {

const std::string productMisfit = "inconsistent dimensions in matrix product ";

std::string firstLayerFailure(const Network& network) {
  return failureOf([&] { return network.layer().get(); });
}

TEST(Train, TheFactorIsTheDerivativeOfTheSigmoid) {
  const auto factorAt = [](double z) { return detail::deltaFactor(detail::sigmoid(z)); };
  EXPECT_EQ(factorAt(0), 0.25);
  for (const double z : {1, -1}) EXPECT_DOUBLE_EQ(factorAt(z), 0.19661193324148185);
  // At 37 the sigmoid rounds to exactly 1, and at -750 it is 0 because exp(750) exceeds a double,
  // so the factor is exactly 0 at both ends.
  for (const double z : {37.0, -750.0, HUGE_VAL, -HUGE_VAL}) EXPECT_EQ(factorAt(z), 0.0) << z;
  EXPECT_TRUE(std::isnan(factorAt(NAN)));
}

TEST(Train, OneLayer) {
  // The sum is 1 + 1 - 1 = 1 and the output 0.7311. The step is 0.5 * 0.7311 * 0.1966 = 0.0719,
  // taken from the bias and both weights.
  const Network network = O(L(vector({1}), matrix(2, 1, {1, -1})));
  EXPECT_THAT(parametersOf(train(vector({1, 1}), network, vector({0}), 0.5)),
              near({0.9281325797713924, 0.9281325797713924, -1.0718674202286076}));
}

TEST(Train, TwoLayersLeaveTheGivenNetworkAsItWas) {
  const Network network =
      chain(L(vector({0}), matrix(1, 1, {2})), O(L(vector({0}), matrix(1, 1, {3}))));
  // The last delta goes back through the old weight: 0.0272 * 3 * 0.25 = 0.0204 for the first
  // bias. The input 0 leaves the first weight at 2.
  EXPECT_THAT(parametersOf(train(vector({0}), network, vector({1}), 1.0)),
              near({0.02040608973209257, 2.0, 0.027208119642790095, 3.013604059821395}));
  EXPECT_EQ(parametersOf(network), (Numbers{0, 2, 0, 3}));
}

/// The 3-4-5-2 network with these parameters, in the order of `parametersOf`.
Network threeLayers(const Numbers& parameters) {
  auto next = parameters.begin();
  const auto layer = [&](int inputs, int outputs) {
    const auto first = next;
    next += (1 + inputs) * outputs;
    return L(vector({first, first + outputs}), matrix(inputs, outputs, {first + outputs, next}));
  };
  // Each call moves next forward, so the layers are built in separate statements: as arguments of
  // one call their order would be unspecified.
  const Layer first = layer(3, 4);
  const Layer second = layer(4, 5);
  return chain(first, chain(second, O(layer(5, 2))));
}

TEST(Train, FollowsTheFiniteDifferenceGradientOfHalfTheSquaredError) {
  const Vector input = vector({0.3, -0.8, 0.5});
  const Vector target = vector({0.9, 0.2});
  const Numbers start = numbers(biases(randomLayer(3, {1, 4 * 4 + 5 * 5 + 6 * 2})));
  const auto errorAfterNudging = [&](std::size_t parameter, double by) {
    Numbers nudged = start;
    nudged[parameter] += by;
    const Vector answer = forward(input, threeLayers(nudged));
    return (std::pow(answer[0] - target[0], 2) + std::pow(answer[1] - target[1], 2)) / 2;
  };

  const double rate = 0.7;
  const double h = 1e-5;
  Numbers expected = start;
  for (std::size_t i = 0; i < start.size(); ++i) {
    // The central difference has an error of order h * h = 1e-10, while rounding adds roughly
    // 1e-16 / h = 1e-11, hence the wider tolerance below.
    expected[i] -= rate * (errorAfterNudging(i, h) - errorAfterNudging(i, -h)) / (2 * h);
  }
  EXPECT_THAT(parametersOf(train(input, threeLayers(start), target, rate)), near(expected, 1e-10));
}

TEST(Train, AOneEntryTargetServesEveryUnit) {
  // Both outputs are 0.5, so each unit gains 8 * 0.5 * 0.25 = 1 on its bias and twice that on its
  // weight, for the input 2.
  const Network trained = train(vector({2}), O(zeroLayer(1, 2)), vector({1}), 8);
  EXPECT_EQ(parametersOf(trained), (Numbers{1, 1, 2, 2}));
}

TEST(Train, AOneUnitLayerGainsAUnitForEachEntryOfTheTarget) {
  // The sum 2 - 2 = 0 gives the output 0.5. Against the targets 0, 0.5 and 1 the steps are 1, 0
  // and -1, each applied to a copy of the single column.
  const Layer layer = L(vector({0}), matrix(2, 1, {2, -1}));
  const Network trained = train(vector({1, 2}), O(layer), vector({0, 0.5, 1}), 8);
  EXPECT_EQ(nodes(trained.layer()).columns(), 3U);
  EXPECT_EQ(parametersOf(trained), (Numbers{-1, 0, 1, 1, 2, 3, -3, -1, 1}));
}

TEST(Train, AFailureOnTheWayBackSparesTheLayersBehindIt) {
  const Network network = chain(zeroLayer(2, 10), O(zeroLayer(10, 1)));
  const Network trained = train(vector({0, 1}), network, vector({0, 0.5, 1}), 8);
  // The last layer widens to three units, but its three deltas cannot go back through the old 10
  // by 1 weights.
  EXPECT_EQ(firstLayerFailure(trained), productMisfit + "(10,1) x (3,1)");
  EXPECT_EQ(numbers(biases(trained.rest()->get().layer())), (Numbers{-1, 0, 1}));
}

TEST(Train, SizesFailWhenALayerIsReadAndTheForwardPassFirst) {
  const Network network = chain(zeroLayer(2, 10), O(zeroLayer(10, 3)));
  const Vector badTarget = vector({0, 1});
  EXPECT_EQ(firstLayerFailure(train(vector({0, 1}), network, badTarget, 1)),
            "vectorZipAux: bad size");

  // Input and target are both wrong here, and the input is reported for either layer, since both
  // depend on the forward pass.
  const Network trained = train(vector({0, 1, 2}), network, badTarget, 1);
  EXPECT_EQ(firstLayerFailure(trained.rest()->get()), productMisfit + "(1,3) x (2,10)");
  EXPECT_EQ(firstLayerFailure(trained), productMisfit + "(1,3) x (2,10)");
}

TEST(Train, ReadsEachPartOnlyWhenItIsNeeded) {
  std::string log;
  const Network network = loggedChain(log, zeroLayer(1, 1));

  const Network trained =
      train(logged(log, "input", vector({1})), network, logged(log, "target", vector({1})), 1);
  // Each exchange empties the log, so the next check sees new reads alone. Parts read earlier,
  // such as layer1, do not appear again, and the input and target wait until a trained layer is
  // read.
  EXPECT_EQ(std::exchange(log, ""), "layer1 ");
  trained.rest()->get();
  EXPECT_EQ(std::exchange(log, ""), "cell2 layer2 ");
  trained.layer().get();
  EXPECT_EQ(log, "cell3 layer3 input target ");
}

}  // namespace
}  // namespace xornet
