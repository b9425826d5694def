/*
 * Checks the vector and matrix arithmetic: which sizes are accepted, how small operands are
 * stretched to fit larger ones, what products of empty operands give, and when storage may be
 * reused. Failures are compared by their full message, so a change of wording breaks these tests
 * too. Entries are given and compared row by row.
 */
#include "network/dense.hpp"

#include "tests/support.hpp"

namespace xornet {
namespace {

// The shape is compared apart from the entries, because a 2x0 and a 0x2 matrix both have none.
void expectMatrix(const Matrix& m, std::size_t rows, std::size_t columns, const Numbers& entries) {
  EXPECT_EQ(m.rows(), rows);
  EXPECT_EQ(m.columns(), columns);
  EXPECT_EQ(numbers(m), entries);
}

TEST(Dense, AMatrixMustBeFilledAndOfASizeThatBlasCanCount) {
  const auto failure = [](std::int64_t rows, std::int64_t columns, const Numbers& values) {
    return failureOf([&] { return matrix(rows, columns, values); });
  };
  EXPECT_EQ(failure(2, 2, {1, 2, 3}), "wrong number of values for a (2x2) matrix: 3");
  EXPECT_EQ(failure(1, 1, {1, 2}), "wrong number of values for a (1x1) matrix: 2");
  // The product of -1 and -1 is 1, which matches the single value, so a check of the count alone
  // would let this through.
  EXPECT_EQ(failure(-1, -1, {1}), "dimension out of range: -1");
  EXPECT_EQ(failure(0, 1LL << 31, {}), "dimension out of range: 2147483648");
  // 2^32 times 2^32 wraps to 0 in 64 bits and would match the empty list, so each dimension must
  // be checked before they are multiplied.
  EXPECT_EQ(failure(1LL << 32, 1LL << 32, {}), "dimension out of range: 4294967296");
  // The largest dimension that is accepted, one below the refused 2^31.
  EXPECT_EQ(failure(INT32_MAX, 0, {}), "no failure");
}

// With 64-bit sizes the count is 2^61, whose 2^64 bytes would wrap to 0 and leave a tiny block
// standing for a huge one.
TEST(Dense, ASizeWhoseBytesWouldWrapIsRefused) {
  // The outer product of two vectors of 1.6e9 entries is as large as this.
  EXPECT_THROW(detail::Storage::allocate(SIZE_MAX / sizeof(double) + 1), std::bad_alloc);
}

// A single entry is repeated to the length of the other operand, even to length zero: 5 - (1, 2)
// is (4, 3), and 5 minus an empty vector is empty. Other unequal lengths fail, also when one of
// them is zero.
TEST(Dense, AOneEntryVectorActsAsANumber) {
  const struct {
    Numbers left, right, difference;
  } cases[] = {
      {{5, 7}, {1, 2}, {4, 5}},
      {{5}, {1, 2}, {4, 3}},
      {{5, 7}, {1}, {4, 6}},
      {{5}, {1}, {4}},
      {{5}, {}, {}},
      {{}, {1}, {}},
      {{}, {}, {}},
  };
  for (const auto& [left, right, difference] : cases) {
    EXPECT_EQ(numbers(vector(left) - vector(right)), difference);
  }
  EXPECT_EQ(failureOf([] { return vector({1, 2}) + vector({1, 2, 3}); }), "vectorZipAux: bad size");
  EXPECT_EQ(failureOf([] { return vector({}) * vector({1, 2}); }), "vectorZipAux: bad size");
}

// A single row is repeated downwards and a single column sideways. In `row - column` both happen
// at once: the 1x3 and the 2x1 operand give a 2x3 result, with 1 - 1, 2 - 1, 3 - 1 in its first
// row.
TEST(Dense, MatrixSubtractionRepeatsSingleEntriesRowsAndColumns) {
  const Matrix full = matrix(2, 3, {10, 20, 30, 40, 50, 60});
  const Matrix row = matrix(1, 3, {1, 2, 3});
  const Matrix column = matrix(2, 1, {1, 2});
  const Matrix number = matrix(1, 1, {1});
  expectMatrix(full - number, 2, 3, {9, 19, 29, 39, 49, 59});
  expectMatrix(full - row, 2, 3, {9, 18, 27, 39, 48, 57});
  expectMatrix(column - full, 2, 3, {-9, -19, -29, -38, -48, -58});
  expectMatrix(row - column, 2, 3, {0, 1, 2, -1, 0, 1});
  expectMatrix(number - matrix(0, 2, {}), 0, 2, {});

  const std::string misfit = "nonconformable matrices in liftMatrix2Auto: ";
  // Both operands have six entries, so this fails on the shape and not on the count.
  EXPECT_EQ(failureOf([&] { return full - matrix(3, 2, Numbers(6)); }), misfit + "(2x3), (3x2)");
  EXPECT_EQ(failureOf([&] { return full - matrix(1, 2, {1, 2}); }), misfit + "(2x3), (1x2)");
  // One column is not shrunk to none here, although the 1x1 matrix above does adapt to an empty
  // one.
  EXPECT_EQ(failureOf([&] { return column - matrix(2, 0, {}); }), misfit + "(2x1), (2x0)");
}

TEST(Dense, Products) {
  const Matrix m = matrix(2, 3, {1, 2, 3, 4, 5, 6});
  const Vector two = vector({1, 10});
  const Vector three = vector({1, 10, 100});
  // A vector on the left counts as a row: 1 * 1 + 10 * 4 = 41. On the right it counts as a column:
  // 1 * 1 + 10 * 2 + 100 * 3 = 321. The messages below show the same shapes, (1,3) and (2,1).
  EXPECT_EQ(numbers(product(two, m)), (Numbers{41, 52, 63}));
  EXPECT_EQ(numbers(product(m, three)), (Numbers{321, 654}));
  expectMatrix(outer(vector({2, 3}), three), 2, 3, {2, 20, 200, 3, 30, 300});

  const std::string misfit = "inconsistent dimensions in matrix product ";
  EXPECT_EQ(failureOf([&] { return product(three, m); }), misfit + "(1,3) x (2,3)");
  EXPECT_EQ(failureOf([&] { return product(m, two); }), misfit + "(2,3) x (2,1)");
  EXPECT_EQ(failureOf([&] { return product(vector({}), m); }), misfit + "(1,0) x (2,3)");
}

TEST(Dense, ProductsOfEmptyOperands) {
  const Vector none = vector({});
  const Vector two = vector({1, 2});
  // A sum without terms is zero, so an inner size of 0 gives three zeros and not an empty vector.
  EXPECT_EQ(numbers(product(none, matrix(0, 3, {}))), Numbers(3));
  EXPECT_EQ(numbers(product(matrix(3, 0, {}), none)), Numbers(3));
  // The inner sizes 2 and 3 differ, yet a result without entries is expected here and not the
  // misfit failure. The next line has the mirrored case.
  EXPECT_EQ(numbers(product(two, matrix(3, 0, {}))), Numbers());
  EXPECT_EQ(numbers(product(matrix(0, 3, {}), two)), Numbers());
  expectMatrix(outer(two, none), 2, 0, {});
  expectMatrix(outer(none, two), 0, 2, {});
}

// `Vector(v)` is a temporary, but it shares its numbers with `v`. An operation that writes into a
// temporary's storage must first make sure that there is no other owner, or the last check on `v`
// would find changed numbers.
TEST(Dense, NumbersThatAnyoneHoldsAreNeverOverwritten) {
  Vector v = vector({1, 2});
  EXPECT_EQ(numbers(v + v), (Numbers{2, 4}));
  EXPECT_EQ(numbers(scale(3, Vector(v)) * Vector(v)), (Numbers{3, 12}));
  EXPECT_EQ(numbers(Vector(v) - scale(3, v)), (Numbers{-2, -4}));
  EXPECT_EQ(numbers(v), (Numbers{1, 2}));

  Matrix m = matrix(1, 2, {1, 2});
  expectMatrix(scale(3, m) - m, 1, 2, {2, 4});
  expectMatrix(Matrix(m) - scale(3, Matrix(m)), 1, 2, {-2, -4});
  expectMatrix(m, 1, 2, {1, 2});
}

TEST(Dense, ATemporaryIsReused) {
  const Matrix kept = matrix(1, 2, {10, 20});
  Matrix spare = matrix(1, 2, {1, 2});
  // Taken before the move, since `spare` gives up its storage in the next statement. `kept` still
  // has an owner, so the result can only take the place of the right operand.
  const double* const place = spare.begin();
  const Matrix result = kept - scale(2, std::move(spare));
  expectMatrix(result, 1, 2, {8, 16});
  EXPECT_EQ(result.begin(), place);
}

}  // namespace
}  // namespace xornet
