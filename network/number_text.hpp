#pragma once

#include <string>

namespace xornet::detail {

/// The fewest digits that read back as `x`: in fixed notation for zero and for 0.1 <= |x| < 10^7
/// ("0.25", "100.0", "-0.0"), otherwise with an exponent ("5.0e-2", "1.2e7"). What is not finite is
/// "Infinity", "-Infinity" or "NaN".
[[nodiscard]] std::string numberText(double x);

}  // namespace xornet::detail
