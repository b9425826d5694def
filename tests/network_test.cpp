/*
 * Checks that layers share the storage of their fields, that a layer is computed as a whole, and
 * that reading one part of a network leaves the others pending.
 */
#include "network/network.hpp"

#include "tests/support.hpp"

namespace xornet {
namespace {

// Three biases do not match five columns, yet `L` accepts them. Equal addresses show that the
// numbers were not copied.
TEST(Layer, SharesItsFieldsAndChecksNoSizes) {
  const Vector b = vector({1, 2, 3});
  const Matrix w = matrix(2, 5, Numbers(10));
  EXPECT_EQ(biases(L(b, w)).begin(), b.begin());
  EXPECT_EQ(nodes(L(b, w)).begin(), w.begin());
}

// Each temporary layer is gone at the end of its declaration, before its field is compared.
TEST(Layer, TheFieldsOfATemporaryOutliveIt) {
  const auto layer = [] { return L(vector({1, 2}), matrix(1, 2, {3, 4})); };
  const Vector& b = biases(layer());
  const Matrix& w = nodes(layer());
  EXPECT_EQ(numbers(b), (Numbers{1, 2}));
  EXPECT_EQ(numbers(w), (Numbers{3, 4}));
}

TEST(Layer, IsComputedWholeAndBiasesFirst) {
  const Pending<Matrix> badNodes = failing<Matrix>("nodes");
  EXPECT_EQ(failureOf([&] { return L(failing<Vector>("biases"), badNodes); }), "biases");

  // Only the nodes are bad, but reading the biases fails as well.
  const Pending<Layer> layer([&] { return L(vector({1}), badNodes); });
  EXPECT_EQ(failureOf([&] { return biases(layer); }), "nodes");
}

TEST(Network, ComputesAPartOnlyWhenItIsRead) {
  std::string log;
  const Network rest = O(logged(log, "output", zeroLayer(3, 1)));
  const Network network = chain(logged(log, "hidden", zeroLayer(2, 10)), logged(log, "rest", rest));
  EXPECT_EQ(log, "");
  network.rest()->get().layer().get();
  rest.layer().get();
  // `hidden` is absent, because nothing has read that layer.
  EXPECT_EQ(log, "rest output ");
}

}  // namespace
}  // namespace xornet
