#include "network/number_text.hpp"

#include <dragonbox/dragonbox.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace xornet::detail {
namespace {

/// The number 0.`digits` times 10 to the power `exponent`.
struct Decimal {
  std::string digits;
  int exponent;
};

/// The shortest decimal strictly inside the rounding interval of a positive, finite `x`; of two
/// that are equally near, the larger.
Decimal shortestDecimal(double x) {
  namespace dragonbox = jkj::dragonbox;
  namespace reading = dragonbox::policy::decimal_to_binary_rounding;
  constexpr auto tiesUp = dragonbox::policy::binary_to_decimal_rounding::away_from_zero;

  // Dragonbox leaves out the ends of the interval if the reader would round them away from x, so
  // name the reader that favours the neighbours.
  const bool isOdd = std::bit_cast<std::uint64_t>(x) % 2 == 1;
  const auto decimal = isOdd ? dragonbox::to_decimal(x, reading::nearest_to_even, tiesUp)
                             : dragonbox::to_decimal(x, reading::nearest_to_odd, tiesUp);
  const std::string digits = std::to_string(decimal.significand);
  return {digits, decimal.exponent + static_cast<int>(digits.size())};
}

/// `digits` with a point after the first `whole` of them, and zeros where a side would be bare.
std::string withPoint(std::string digits, std::size_t whole) {
  if (digits.size() <= whole) digits.resize(whole + 1, '0');
  return digits.insert(whole, whole == 0 ? "0." : ".");
}

}  // namespace

std::string numberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::signbit(x)) return '-' + numberText(-x);
  if (std::isinf(x)) return "Infinity";
  if (x == 0.0) return "0.0";

  const auto [digits, exponent] = shortestDecimal(x);
  if (0.1 <= x && x < 1e7) return withPoint(digits, static_cast<std::size_t>(exponent));
  return withPoint(digits, 1) + 'e' + std::to_string(exponent - 1);
}

}  // namespace xornet::detail
