#pragma once

#include <cstdint>
#include <vector>

#include "network/network.hpp"

namespace xornet {

/// `network` after the training steps 0, 1, ..., C * `repetitions`, both ends included, where C is
/// the number of `inputs`. Step i trains on input and target number i mod C. Negative `repetitions`
/// mean no step; but without inputs there is always one step, which fails for want of a sample.
///
/// Fails at once if C * `repetitions` exceeds the largest 64-bit integer. A missing sample or a
/// size that does not fit fails during the next step, or, after the last, when a layer of the
/// result is first read. The result does not depend on the two lists staying alive.
[[nodiscard]] Network session(const std::vector<Vector>& inputs, Network network,
                              const std::vector<Vector>& targets, double rate,
                              std::int64_t repetitions);

}  // namespace xornet
