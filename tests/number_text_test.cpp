/*
 * Checks the text of floating-point numbers against fixed examples, and then checks with many
 * generated numbers that the text reads back to the same value.
 */
#include "network/number_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>

namespace xornet::detail {
namespace {

// Magnitudes from 0.1 up to but not including 1e7 are written plainly, and other nonzero finite
// ones with an exponent. The neighbours just below both limits pin down the switch.
TEST(NumberText, Forms) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1, "1.0"},
      {100, "100.0"},
      {-12.5, "-12.5"},
      {0.1, "0.1"},
      {std::nextafter(0.1, 0.0), "9.999999999999999e-2"},
      {-0.05, "-5.0e-2"},
      {std::nextafter(1e7, 0.0), "9999999.999999998"},
      {1e7, "1.0e7"},
      {5e-324, "5.0e-324"},
      {1.7976931348623157e308, "1.7976931348623157e308"},
      {1e23, "9.999999999999999e22"},               // 1.0e23 is an end of the rounding interval
      {119341.386962890625, "119341.38696289063"},  // an exact tie
      {INFINITY, "Infinity"},
      {-INFINITY, "-Infinity"},
      {NAN, "NaN"},
      {-NAN, "NaN"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(numberText(x), text);
}

TEST(NumberText, ReadsBackToTheSameNumber) {
  // The fixed seed makes a failure repeatable.
  std::mt19937_64 bits(1);
  std::uniform_real_distribution<double> magnitude(-2, 8);
  for (int i = 0; i < 10000; ++i) {
    // Random bit patterns reach extreme exponents, while powers from 1e-2 to 1e8 cross both
    // switches of form.
    for (const double x : {std::bit_cast<double>(bits()), std::pow(10.0, magnitude(bits))}) {
      // NaN equals nothing, not even itself.
      if (std::isnan(x)) continue;
      ASSERT_EQ(std::strtod(numberText(x).c_str(), nullptr), x) << numberText(x);
    }
  }
}

}  // namespace
}  // namespace xornet::detail
