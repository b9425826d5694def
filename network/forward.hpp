#pragma once

#include <cmath>

#include "network/network.hpp"

namespace xornet {

/// What `network` answers for `input`. Fails if a pending part does, or if sizes do not fit.
/// The first failure in this order is the one reported: the cells from front to back, the layers
/// from back to front, the input, and then the arithmetic from front to back.
[[nodiscard]] Vector forward(const Pending<Vector>& input, const Network& network);

namespace detail {

/// The logistic function, from 0 at minus infinity to 1 at infinity.
[[nodiscard]] inline double sigmoid(double z) { return 1.0 / (1.0 + std::exp(-z)); }

/// For each unit of `layer`, the weighted sum of `input` plus the unit's bias.
[[nodiscard]] Vector weightedInput(const Vector& input, const Layer& layer);

/// What `layer` passes on: the sigmoid of each unit's weighted input.
[[nodiscard]] Vector activate(const Vector& input, const Layer& layer);

}  // namespace detail
}  // namespace xornet
