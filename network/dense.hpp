#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "network/failure.hpp"
#include "network/shared.hpp"

// Vectors and matrices are cheap handles to immutable numbers. An element-wise operation that is
// given a temporary, and finds it to be the only handle to its numbers, writes the result over
// them, since nobody can tell. So `a - scale(k, outer(u, w))` allocates once. A handle that has
// been passed with `std::move` may afterwards only be assigned to or destroyed.

namespace xornet {

namespace detail {

/// The largest length or dimension: BLAS counts in 32-bit integers.
inline constexpr std::int64_t maxDimension = INT32_MAX;

/// The head of a single allocation, in which `size` doubles follow it.
struct Block {
  static Block* allocate(std::size_t size) {
    if (size > PTRDIFF_MAX / sizeof(double)) throw std::bad_alloc();
    void* const memory = std::malloc(sizeof(Block) + size * sizeof(double));
    if (memory == nullptr) throw std::bad_alloc();
    return new (memory) Block{{}, size};
  }

  /// Makes `delete` the counterpart of `allocate`.
  static void operator delete(void* block) { std::free(block); }

  double* entries() { return reinterpret_cast<double*>(this + 1); }

  OwnerCount owners;
  std::size_t size;
};

struct Storage;

}  // namespace detail

/// An immutable sequence of doubles, made by `vector`.
class Vector {
 public:
  [[nodiscard]] std::size_t size() const { return block_->size; }
  [[nodiscard]] const double* begin() const { return block_->entries(); }
  [[nodiscard]] const double* end() const { return begin() + size(); }

  /// Entry `i`, which must be below `size()`.
  [[nodiscard]] double operator[](std::size_t i) const { return begin()[i]; }

 private:
  friend detail::Storage;

  explicit Vector(std::size_t size) : block_(detail::Block::allocate(size)) {}

  detail::Shared<detail::Block> block_;
};

/// An immutable table of doubles, made by `matrix`.
class Matrix {
 public:
  [[nodiscard]] std::size_t rows() const { return rows_; }
  [[nodiscard]] std::size_t columns() const { return columns_; }

  /// All the entries, row by row.
  [[nodiscard]] const double* begin() const { return entries_.begin(); }
  [[nodiscard]] const double* end() const { return entries_.end(); }

  /// The entry in `row` and `column`, which must be below `rows()` and `columns()`.
  [[nodiscard]] double operator()(std::size_t row, std::size_t column) const {
    return entries_[row * columns_ + column];
  }

 private:
  friend detail::Storage;

  Matrix(std::size_t rows, std::size_t columns, Vector entries)
      : rows_(rows), columns_(columns), entries_(std::move(entries)) {}

  std::size_t rows_;
  std::size_t columns_;
  Vector entries_;
};

/// The vector of `values`. Fails if there are 2^31 or more.
[[nodiscard]] Vector vector(const std::vector<double>& values);

/// The matrix of `values`, given row by row. Fails if a dimension is negative or 2^31 or more, or
/// if the values do not fill it exactly.
[[nodiscard]] Matrix matrix(std::int64_t rows, std::int64_t columns,
                            const std::vector<double>& values);

/// The row `v` times `m`: one entry for each column. Fails unless `v` has one entry for each row or
/// the result is empty.
[[nodiscard]] Vector product(const Vector& v, const Matrix& m);

/// `m` times the column `v`: one entry for each row. Fails unless `v` has one entry for each column
/// or the result is empty.
[[nodiscard]] Vector product(const Matrix& m, const Vector& v);

/// The matrix whose entry (i, j) is u[i] * w[j].
[[nodiscard]] Matrix outer(const Vector& u, const Vector& w);

// The element-wise operations are inline: on a small layer, a call costs as much as the arithmetic.

namespace detail {

/// A parameter that accepts any `T`, and remembers whether it was given a temporary.
template <class T>
struct Operand {
  Operand(const T& given) : value(given) {}
  Operand(T&& given) : value(given), temporary(&given) {}

  const T& value;
  T* temporary = nullptr;
};

/// Write access, for the operations while they make their results.
struct Storage {
  static Vector allocate(std::size_t size) { return Vector(size); }
  static double* writable(Vector& v) { return v.block_->entries(); }
  static bool isUnshared(const Vector& v) { return v.block_->owners.isOne(); }

  /// Room for a result as long as the operands: that of a temporary which nobody shares, or new.
  static Vector recycle(Operand<Vector> v) {
    if (v.temporary != nullptr && isUnshared(v.value)) return std::move(*v.temporary);
    return allocate(v.value.size());
  }
  static Vector recycle(Operand<Vector> u, Operand<Vector> w) {
    if (u.temporary != nullptr && isUnshared(u.value)) return std::move(*u.temporary);
    return recycle(w);
  }

  static Operand<Vector> flatten(Operand<Matrix> m) {
    if (m.temporary != nullptr) return std::move(m.temporary->entries_);
    return m.value.entries_;
  }

  static Matrix reshape(std::size_t rows, std::size_t columns, Vector entries) {
    return {rows, columns, std::move(entries)};
  }
};

/// `operation` of the one entry of `u` or `w` and each entry of the other. Fails if neither has
/// one.
Vector broadcast(double (*operation)(double, double), const Vector& u, const Vector& w);

/// `a - b` after both are widened to one shape. Fails if they cannot be.
Matrix subtractWidened(const Matrix& a, const Matrix& b);

/// `operation` of each pair of entries.
template <class Operation>
inline Vector zipWith(Operation operation, Operand<Vector> u, Operand<Vector> w) {
  const std::size_t size = u.value.size();
  if (size != w.value.size()) return broadcast(operation, u.value, w.value);

  const double* const left = u.value.begin();
  const double* const right = w.value.begin();
  Vector result = Storage::recycle(u, w);
  double* const entries = Storage::writable(result);
  for (std::size_t i = 0; i < size; ++i) entries[i] = operation(left[i], right[i]);
  return result;
}

}  // namespace detail

/// `function` of every entry.
template <class Function>
[[nodiscard]] inline Vector cmap(Function function, detail::Operand<Vector> v) {
  const std::size_t size = v.value.size();
  const double* const source = v.value.begin();
  Vector result = detail::Storage::recycle(v);
  double* const entries = detail::Storage::writable(result);
  for (std::size_t i = 0; i < size; ++i) entries[i] = function(source[i]);
  return result;
}

/// Every entry times `factor`.
[[nodiscard]] inline Vector scale(double factor, detail::Operand<Vector> v) {
  return cmap([factor](double x) { return factor * x; }, v);
}
[[nodiscard]] inline Matrix scale(double factor, detail::Operand<Matrix> m) {
  using detail::Storage;
  return Storage::reshape(m.value.rows(), m.value.columns(), scale(factor, Storage::flatten(m)));
}

/// Entry by entry. An operand of one entry acts as a number against every entry of the other;
/// otherwise different lengths fail.
[[nodiscard]] inline Vector operator+(detail::Operand<Vector> u, detail::Operand<Vector> w) {
  return detail::zipWith([](double x, double y) { return x + y; }, u, w);
}
[[nodiscard]] inline Vector operator-(detail::Operand<Vector> u, detail::Operand<Vector> w) {
  return detail::zipWith([](double x, double y) { return x - y; }, u, w);
}
[[nodiscard]] inline Vector operator*(detail::Operand<Vector> u, detail::Operand<Vector> w) {
  return detail::zipWith([](double x, double y) { return x * y; }, u, w);
}

/// Entry by entry. An operand of one entry acts as a number, and a single row or column is repeated
/// to fit the other operand; otherwise different shapes fail.
[[nodiscard]] inline Matrix operator-(detail::Operand<Matrix> a, detail::Operand<Matrix> b) {
  using detail::Storage;
  const std::size_t rows = a.value.rows();
  const std::size_t columns = a.value.columns();
  if (rows != b.value.rows() || columns != b.value.columns()) {
    return detail::subtractWidened(a.value, b.value);
  }
  return Storage::reshape(rows, columns, Storage::flatten(a) - Storage::flatten(b));
}

}  // namespace xornet
