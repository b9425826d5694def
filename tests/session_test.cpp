/*
 * Checks session against repeated calls of train, and checks when it reports bad input. A run
 * takes count * repetitions + 1 steps, the last one on the first sample again. That last step
 * stays pending, so its failures appear once the layers of the result are read.
 */
#include "network/session.hpp"

#include "network/random_layer.hpp"
#include "network/train.hpp"
#include "tests/support.hpp"

namespace xornet {
namespace {

constexpr double rate = 0.5;
const std::string indexFailure = "list index too large";

/// `count` different vectors of one entry.
std::vector<Vector> samples(std::size_t count, double spacing = 0.25) {
  std::vector<Vector> list;
  for (std::size_t i = 1; i <= count; ++i) {
    list.push_back(vector({spacing * static_cast<double>(i)}));
  }
  return list;
}

Network start() { return chain(randomLayer(2, {1, 3}), O(randomLayer(3, {3, 1}))); }

TEST(Session, PresentsEverySampleInTurnAndEndsOnTheFirst) {
  // One sample with -1 repetitions makes -1 + 1 = 0 steps. Both 4 * -2^62 and 2 * INT64_MIN would
  // wrap to 0 and so train once, which the empty schedules rule out.
  const struct {
    std::size_t count;
    std::int64_t repetitions;
    std::vector<std::size_t> schedule;
  } cases[] = {
      {3, 2, {0, 1, 2, 0, 1, 2, 0}}, {1, 2, {0, 0, 0}},  {4, 0, {0}}, {1, -1, {}},
      {4, -(1LL << 62), {}},         {2, INT64_MIN, {}},
  };
  for (const auto& [count, repetitions, schedule] : cases) {
    Network expected = start();
    for (const std::size_t k : schedule) {
      expected = train(samples(count)[k], expected, samples(count, 0.2)[k], rate);
    }
    // The lists are gone by the time that the last step is computed.
    const Network trained =
        session(samples(count), start(), samples(count, 0.2), rate, repetitions);
    EXPECT_THAT(parametersOf(trained), near(parametersOf(expected)))
        << count << " samples, " << repetitions << " repetitions";
  }
}

TEST(Session, WithoutSamplesFailsAtTheFirstRead) {
  // No samples times any repetitions is 0, which still leaves one step to look for a sample.
  for (const std::int64_t repetitions : {INT64_MIN, std::int64_t{0}, INT64_MAX}) {
    const Network trained = session({}, start(), samples(1), rate, repetitions);
    EXPECT_EQ(failureOf([&] { return trained.layer().get(); }), indexFailure);
  }
}

TEST(Session, AMissingTargetFailsOnlyWhenItIsRead) {
  // One round makes five steps. The fourth lacks its target and the fifth needs its result, so
  // session itself throws.
  EXPECT_EQ(failureOf([] { return session(samples(4), start(), samples(3), rate, 1); }),
            indexFailure);
  EXPECT_EQ(failureOf([] { return layersOf(session(samples(4), start(), samples(1), rate, 0)); }),
            "no failure");
  // The forward pass fails before the absent target is looked up.
  EXPECT_EQ(failureOf([] { return session(samples(4), O(zeroLayer(2, 1)), {}, rate, 1); }),
            "inconsistent dimensions in matrix product (1,1) x (2,1)");
}

TEST(Session, RefusesAStepCountThatWouldWrap) {
  // A session that does start is stopped by its first layer.
  const auto outcome = [](std::size_t count, std::int64_t repetitions) {
    const Network network = O(failing<Layer>("started"));
    return failureOf([&] { return session(samples(count), network, {}, rate, repetitions); });
  };
  EXPECT_EQ(outcome(4, 1LL << 62), "too many training steps");
  EXPECT_EQ(outcome(3, INT64_MAX / 3 + 1), "too many training steps");
  // 3 * (INT64_MAX / 3) is INT64_MAX - 1, which fits; one more repetition does not.
  EXPECT_EQ(outcome(3, INT64_MAX / 3), "started");
  EXPECT_EQ(outcome(1, INT64_MAX), "started");
}

}  // namespace
}  // namespace xornet
