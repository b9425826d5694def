#pragma once

#include <string>

namespace xornet::demo {

/// Writes the line that `makeLine` returns to standard output, whole and with a line feed, and
/// gives the exit status: 0 if the line was written, or if it went to a pipe whose reader has gone.
///
/// If making or writing the line fails, the status is 1 and standard error gets "name: reason",
/// with the base name of `programPath`, which may be null.
[[nodiscard]] int run(const char* programPath, std::string (*makeLine)());

}  // namespace xornet::demo
