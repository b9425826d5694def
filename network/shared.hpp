#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

#if __has_include(<sys/single_threaded.h>)
#include <sys/single_threaded.h>
#endif

namespace xornet::detail {

/// The number of owners of an object, at first one. It is safe across threads, and does without
/// atomic instructions while the C library vouches that there is only one thread.
class OwnerCount {
 public:
  void add() {
    if (isSingleThreaded()) [[likely]] {
      ++count_;
    } else {
      std::atomic_ref(count_).fetch_add(1, std::memory_order_relaxed);
    }
  }

  /// Whether the owner that left was the last.
  [[nodiscard]] bool remove() {
    if (isSingleThreaded()) [[likely]] {
      return --count_ == 0;
    }
    return std::atomic_ref(count_).fetch_sub(1, std::memory_order_acq_rel) == 1;
  }

  [[nodiscard]] bool isOne() {
    return std::atomic_ref(count_).load(std::memory_order_acquire) == 1;
  }

 private:
  static bool isSingleThreaded() {
#if __has_include(<sys/single_threaded.h>)
    return __libc_single_threaded != 0;
#else
    return false;
#endif
  }

  std::size_t count_ = 1;
};

/// A pointer that shares ownership of a `T`, which keeps the `OwnerCount` as its member `owners`.
/// A training step on a small network spends much of its time passing handles around, and this one
/// is half the size of `std::shared_ptr` and has no weak count to keep.
template <class T>
class Shared {
 public:
  /// Takes over an object that is fresh from `new`.
  explicit Shared(T* object) : object_(object) {}

  Shared(const Shared& other) : object_(other.object_) {
    if (object_ != nullptr) object_->owners.add();
  }
  Shared(Shared&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

  Shared& operator=(Shared other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  ~Shared() {
    if (object_ != nullptr && object_->owners.remove()) delete object_;
  }

  T* operator->() const { return object_; }

 private:
  T* object_;
};

}  // namespace xornet::detail
