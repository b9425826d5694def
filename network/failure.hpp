#pragma once

#include <stdexcept>

namespace xornet {

/// What the library throws when it cannot give a result; `what()` is the one-line message.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace xornet
