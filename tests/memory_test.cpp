// A program of its own, because it replaces the global `new` and `delete` to count allocations.
// Each cell of a network holds at least one of those, so a network that is kept shows.

#include <algorithm>
#include <cstdlib>
#include <new>

#include "network/forward.hpp"
#include "network/random_layer.hpp"
#include "network/session.hpp"
#include "network/text.hpp"
#include "tests/support.hpp"

namespace {
long liveAllocations = 0;
long peakAllocations = 0;
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  void* const memory = std::malloc(std::max<std::size_t>(size, 1));
  if (memory == nullptr) throw std::bad_alloc();
  peakAllocations = std::max(peakAllocations, ++liveAllocations);
  return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  if (memory != nullptr) --liveAllocations;
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept { operator delete(memory); }

namespace xornet {
namespace {

Network trainedChain(int layers, std::int64_t repetitions) {
  Network network = O(randomLayer(1, {2, 1}));
  for (int seed = 2; seed <= layers; ++seed) network = chain(randomLayer(seed, {2, 2}), network);
  return session({vector({0, 1}), vector({1, 1})}, network, {vector({1}), vector({0})}, 0.1,
                 repetitions);
}

TEST(Memory, DoesNotGrowWithTheSteps) {
  const auto peakOf = [](std::int64_t repetitions) {
    const long before = peakAllocations = liveAllocations;
    layersOf(trainedChain(3, repetitions));
    EXPECT_EQ(liveAllocations, before);
    return peakAllocations - before;
  };
  const long shortSession = peakOf(5);
  EXPECT_GT(shortSession, 0);
  EXPECT_EQ(peakOf(1000), shortSession);
}

TEST(Memory, AThousandLayersFitOnTheStack) {
  const Network network = trainedChain(1000, 5);
  const double answer = forward(vector({0, 1}), network)[0];
  EXPECT_TRUE(0 < answer && answer < 1) << answer;
  EXPECT_EQ(std::ranges::count(toText(network), 'L'), 1000);
}

}  // namespace
}  // namespace xornet
