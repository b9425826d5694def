#pragma once

#include "network/network.hpp"

namespace xornet {

/// The network after one step of gradient descent on half the squared error of a single sample.
///
/// The call reads only the first layer of `network`, and fails only if that does. The new layers
/// are pending: sizes that do not fit fail when a layer that depends on them is first read.
[[nodiscard]] Network train(Pending<Vector> input, const Network& network, Pending<Vector> target,
                            double rate);

namespace detail {

/// The derivative of the sigmoid at the point where its value is `activation`.
[[nodiscard]] inline double deltaFactor(double activation) {
  return activation * (1.0 - activation);
}

}  // namespace detail
}  // namespace xornet
