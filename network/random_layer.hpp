#pragma once

#include <cstdint>
#include <utility>

#include "network/network.hpp"

namespace xornet {

/// A layer of `size` = (inputs, outputs) whose biases and weights are uniform in [-1, 1]. The low
/// 32 bits of `seed` decide them, and the weights, column by column, begin with the same numbers as
/// the biases.
///
/// Fails if a count is negative, if just one of them is zero, or if the layer would have 2^31
/// biases or weights or more. It re-seeds the C library's `random`, so it must not overlap any
/// other use of that generator.
[[nodiscard]] Layer randomLayer(std::int64_t seed, std::pair<std::int64_t, std::int64_t> size);

}  // namespace xornet
