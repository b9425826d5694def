#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <utility>

#include "network/shared.hpp"

namespace xornet {

/// A value that is computed when it is first read. Copies share the one computation and its
/// outcome. Until it has been read, a pending value is for one thread at a time.
template <class T>
class Pending {
 public:
  /// A value that is already computed.
  Pending(T value) : state_(new State) { state_->value.emplace(std::move(value)); }

  /// The value that `compute()` will return. `compute` must own all that it needs: it runs at most
  /// once, perhaps long after this call, and is destroyed as soon as it has run.
  template <std::invocable Compute>
  explicit Pending(Compute compute) : state_(new Computation<Compute>(std::move(compute))) {}

  /// The value, which lives as long as any copy of this handle. If its computation throws, this
  /// read and every later one throw that same exception.
  const T& get() const {
    if (!state_->value) state_->resolve();
    return *state_->value;
  }

 private:
  struct State {
    virtual ~State() = default;

    /// Sets `value`, or throws.
    virtual void resolve() {}

    detail::OwnerCount owners;
    std::optional<T> value;
  };

  template <class Compute>
  struct Computation final : State {
    explicit Computation(Compute&& function) : compute(std::move(function)) {}

    void resolve() override {
      if (compute) {
        try {
          this->value.emplace((*compute)());
        } catch (...) {
          failure = std::current_exception();
        }
        // Without this, every trained network would keep all its predecessors alive.
        compute.reset();
      }
      if (failure) std::rethrow_exception(failure);
    }

    std::optional<Compute> compute;
    std::exception_ptr failure;
  };

  detail::Shared<State> state_;
};

}  // namespace xornet
