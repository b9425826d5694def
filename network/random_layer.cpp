/*
 * Builds a layer of pseudo-random biases and weights from a seed and a size. The size is checked
 * first, then the biases and the weights are drawn, each from a freshly seeded generator. The
 * weights arrive as one flat list in column order and are put into row order, which `matrix`
 * expects.
 */
#include "network/random_layer.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace xornet {
namespace {

/// Checks both draws ahead of the first, so that a size which must fail allocates nothing.
void checkSize(std::int64_t inputs, std::int64_t outputs) {
  const auto negative = [](std::int64_t count) {
    return Failure("trying to createVector of negative dim: " + std::to_string(count));
  };
  if (outputs < 0) throw negative(outputs);

  std::int64_t weights = 0;
  // The larger of the two counts is compared, so 0 inputs with 2^31 outputs is refused although
  // there are no weights. A negative `inputs` makes the product zero or less and, unless that
  // overflows, is left to the next check.
  if (__builtin_mul_overflow(inputs, outputs, &weights) ||
      std::max(outputs, weights) > detail::maxDimension) {
    throw Failure("random layer too large: " + std::to_string(inputs) + " inputs, " +
                  std::to_string(outputs) + " outputs");
  }
  // Sizes (-2, 3) report -6, the weight count, while (-2, 0) reports -2.
  if (inputs < 0) throw negative(outputs == 0 ? inputs : weights);
  if ((inputs == 0) != (outputs == 0)) throw Failure("nonconformant matrices in liftMatrix2");
}

/// The first `count` numbers of the seed's stream, uniform in [-1, 1].
std::vector<double> draw(std::int64_t seed, std::int64_t count) {
  srandom(static_cast<std::uint32_t>(seed));
  std::vector<double> numbers(static_cast<std::size_t>(count));
  for (double& number : numbers) {
    // Each number takes three values of `random`, cut to 16 bits, as a new `nrand48` state.
    std::array<unsigned short, 3> state{};
    for (unsigned short& word : state) word = static_cast<unsigned short>(random());
    // `nrand48` yields 0 to 2^31 - 1, so both ends are reached: 0 becomes -1 and 2147483647
    // becomes 1.
    const double uniform = static_cast<double>(nrand48(state.data())) / 2147483647.0;
    number = uniform * 2.0 - 1.0;
  }
  return numbers;
}

/// The matrix of `values`, given column by column.
Matrix fromColumns(std::int64_t rows, std::int64_t columns, const std::vector<double>& values) {
  std::vector<double> byRow;
  byRow.reserve(values.size());
  for (std::int64_t row = 0; row < rows; ++row) {
    for (std::int64_t column = 0; column < columns; ++column) {
      // With 2 rows and 3 columns, row 0 takes the values 0, 2, 4 and row 1 takes 1, 3, 5.
      byRow.push_back(values[static_cast<std::size_t>(column * rows + row)]);
    }
  }
  return matrix(rows, columns, byRow);
}

}  // namespace

Layer randomLayer(std::int64_t seed, std::pair<std::int64_t, std::int64_t> size) {
  const auto [inputs, outputs] = size;
  checkSize(inputs, outputs);
  const Vector biases = vector(draw(seed, outputs));
  // The product cannot overflow, because `checkSize` has already formed it.
  const Matrix nodes = fromColumns(inputs, outputs, draw(seed, inputs * outputs));
  return L(biases, nodes);
}

}  // namespace xornet
