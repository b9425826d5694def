#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/network.hpp"

namespace xornet {

using Numbers = std::vector<double>;

/// The entries of a vector, or of a matrix row by row.
template <class Dense>
Numbers numbers(const Dense& dense) {
  return {dense.begin(), dense.end()};
}

/// Matches numbers that differ from `expected` by no more than another BLAS or `exp` might cause.
inline auto near(const Numbers& expected, double tolerance = 1e-14) {
  return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

/// The message of the `Failure` that `action` throws.
template <class Action>
std::string failureOf(Action action) {
  try {
    static_cast<void>(action());
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "no failure";
}

/// A pending value that fails with `message`.
template <class T>
Pending<T> failing(const std::string& message) {
  return Pending<T>([message]() -> T { throw Failure(message); });
}

/// A pending `value` that appends `name` to `log` when it is computed.
template <class T>
Pending<T> logged(std::string& log, const std::string& name, const T& value) {
  return Pending<T>([&log, name, value] {
    log += name + ' ';
    return value;
  });
}

/// `layer` three times over, with each pending part logged: "layer1" to "layer3", "cell2", "cell3".
inline Network loggedChain(std::string& log, const Layer& layer) {
  const Network third = O(logged(log, "layer3", layer));
  const Network second = chain(logged(log, "layer2", layer), logged(log, "cell3", third));
  return chain(logged(log, "layer1", layer), logged(log, "cell2", second));
}

/// The layers of `network`, read from front to back.
inline std::vector<Layer> layersOf(const Network& network) {
  std::vector<Layer> layers{network.layer().get()};
  for (const Network* cell = &network; cell->rest();) {
    cell = &cell->rest()->get();
    layers.push_back(cell->layer().get());
  }
  return layers;
}

/// Every bias and weight of `network`, layer by layer.
inline Numbers parametersOf(const Network& network) {
  Numbers parameters;
  for (const Layer& layer : layersOf(network)) {
    parameters.insert(parameters.end(), biases(layer).begin(), biases(layer).end());
    parameters.insert(parameters.end(), nodes(layer).begin(), nodes(layer).end());
  }
  return parameters;
}

/// A layer of zeros.
inline Layer zeroLayer(int inputs, int outputs) {
  return L(vector(Numbers(static_cast<std::size_t>(outputs))),
           matrix(inputs, outputs, Numbers(static_cast<std::size_t>(inputs * outputs))));
}

}  // namespace xornet
