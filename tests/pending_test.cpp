/*
 * Checks that a pending value runs its function at the first read, shares the outcome among its
 * copies, and keeps a failure as it keeps a result.
 */
#include "network/pending.hpp"

#include <memory>

#include "tests/support.hpp"

namespace xornet {
namespace {

// The result depends on `runs`, so a second run would answer 43.
TEST(Pending, RunsAtTheFirstReadAndOnceForAllCopies) {
  int runs = 0;
  const Pending<int> original([&] { return 41 + ++runs; });
  const std::vector copies(2, original);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(copies[0].get(), 42);
  EXPECT_EQ(copies[1].get(), 42);
  EXPECT_EQ(original.get(), 42);
}

TEST(Pending, RepeatsAFailureWithoutRunningAgain) {
  int runs = 0;
  const Pending<int> value([&]() -> int { throw Failure("run " + std::to_string(++runs)); });
  EXPECT_EQ(failureOf([&] { return value.get(); }), "run 1");
  EXPECT_EQ(failureOf([&] { return value.get(); }), "run 1");
}

TEST(Pending, LetsGoOfItsCapturesOnceItHasRun) {
  for (const bool fails : {false, true}) {
    const auto captured = std::make_shared<int>(7);
    const Pending<int> value([=] { return fails ? throw Failure("failed") : *captured; });
    // The two owners are `captured` and the closure's copy.
    EXPECT_EQ(captured.use_count(), 2);
    EXPECT_EQ(failureOf([&] { return value.get(); }), fails ? "failed" : "no failure");
    // `value` is still in scope, so the copy was released by the run and not by its destructor.
    EXPECT_EQ(captured.use_count(), 1);
  }
}

}  // namespace
}  // namespace xornet
