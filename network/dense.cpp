#include "network/dense.hpp"

#include <algorithm>
#include <string>

// The last two arguments are the lengths of the two strings, which Fortran passes unseen.
extern "C" void dgemm_(const char* transposeA, const char* transposeB, const int* m, const int* n,
                       const int* k, const double* alpha, const double* a, const int* strideA,
                       const double* b, const int* strideB, const double* beta, double* c,
                       const int* strideC, std::size_t, std::size_t);

namespace xornet {
namespace {

using detail::Storage;

struct Shape {
  std::size_t rows;
  std::size_t columns;

  bool operator==(const Shape&) const = default;
};

Shape shapeOf(const Matrix& m) { return {m.rows(), m.columns()}; }

std::string describe(Shape shape, char separator) {
  return '(' + std::to_string(shape.rows) + separator + std::to_string(shape.columns) + ')';
}

std::size_t checkedDimension(std::int64_t dimension) {
  if (dimension < 0 || dimension > detail::maxDimension) {
    throw Failure("dimension out of range: " + std::to_string(dimension));
  }
  return static_cast<std::size_t>(dimension);
}

Vector copyOf(const std::vector<double>& values) {
  Vector result = Storage::allocate(values.size());
  std::copy(values.begin(), values.end(), Storage::writable(result));
  return result;
}

/// The shape of an element-wise result. Fails if an operand cannot be widened to it.
Shape commonShape(Shape a, Shape b) {
  constexpr Shape number{1, 1};
  if (b == number) return a;
  if (a == number) return b;

  const Shape full{std::max(a.rows, b.rows), std::max(a.columns, b.columns)};
  const auto fits = [full](Shape shape) {
    return shape == full || shape == Shape{full.rows, 1} || shape == Shape{1, full.columns};
  };
  if (!fits(a) || !fits(b)) {
    throw Failure("nonconformable matrices in liftMatrix2Auto: " + describe(a, 'x') + ", " +
                  describe(b, 'x'));
  }
  return full;
}

/// `m`, with its single row or column repeated to fill `shape`.
Matrix widen(const Matrix& m, Shape shape) {
  Vector result = Storage::allocate(shape.rows * shape.columns);
  double* entry = Storage::writable(result);
  for (std::size_t row = 0; row < shape.rows; ++row) {
    for (std::size_t column = 0; column < shape.columns; ++column) {
      *entry++ = m(m.rows() == 1 ? 0 : row, m.columns() == 1 ? 0 : column);
    }
  }
  return Storage::reshape(shape.rows, shape.columns, std::move(result));
}

[[noreturn]] void failProduct(Shape left, Shape right) {
  throw Failure("inconsistent dimensions in matrix product " + describe(left, ',') + " x " +
                describe(right, ','));
}

/// The matrix product behind all three products. Operands and result are stored row by row.
inline Vector multiply(const double* left, Shape leftShape, const double* right, Shape rightShape) {
  const std::size_t size = leftShape.rows * rightShape.columns;
  if (size != 0 && leftShape.columns != rightShape.rows) failProduct(leftShape, rightShape);

  Vector result = Storage::allocate(size);
  if (size == 0 || leftShape.columns == 0) {
    // Nothing to sum, and BLAS would reject the strides of an empty operand.
    std::fill_n(Storage::writable(result), size, 0.0);
    return result;
  }

  // BLAS reads column by column, so it sees each matrix transposed. With the operands swapped it
  // forms the transposed product, which is the product stored row by row.
  const int rows = static_cast<int>(leftShape.rows);
  const int terms = static_cast<int>(leftShape.columns);
  const int columns = static_cast<int>(rightShape.columns);
  const double one = 1.0;
  const double zero = 0.0;
  dgemm_("N", "N", &columns, &rows, &terms, &one, right, &columns, left, &terms, &zero,
         Storage::writable(result), &columns, 1, 1);
  return result;
}

}  // namespace

Vector vector(const std::vector<double>& values) {
  checkedDimension(std::ssize(values));
  return copyOf(values);
}

Matrix matrix(std::int64_t rows, std::int64_t columns, const std::vector<double>& values) {
  const Shape shape{checkedDimension(rows), checkedDimension(columns)};
  if (rows * columns != std::ssize(values)) {
    throw Failure("wrong number of values for a " + describe(shape, 'x') +
                  " matrix: " + std::to_string(values.size()));
  }
  return Storage::reshape(shape.rows, shape.columns, copyOf(values));
}

Vector product(const Vector& v, const Matrix& m) {
  return multiply(v.begin(), {1, v.size()}, m.begin(), shapeOf(m));
}

Vector product(const Matrix& m, const Vector& v) {
  return multiply(m.begin(), shapeOf(m), v.begin(), {v.size(), 1});
}

Matrix outer(const Vector& u, const Vector& w) {
  return Storage::reshape(u.size(), w.size(),
                          multiply(u.begin(), {u.size(), 1}, w.begin(), {1, w.size()}));
}

Vector detail::broadcast(double (*operation)(double, double), const Vector& u, const Vector& w) {
  if (u.size() == 1) return cmap([&](double y) { return operation(u[0], y); }, w);
  if (w.size() == 1) return cmap([&](double x) { return operation(x, w[0]); }, u);
  throw Failure("vectorZipAux: bad size");
}

Matrix detail::subtractWidened(const Matrix& a, const Matrix& b) {
  const Shape shape = commonShape(shapeOf(a), shapeOf(b));
  return widen(a, shape) - widen(b, shape);
}

}  // namespace xornet
