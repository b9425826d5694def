#include "network/session.hpp"

#include <limits>

#include "network/train.hpp"

namespace xornet {
namespace {

/// A list in which a missing element fails when it is read, not when it is looked up.
class SampleList {
 public:
  explicit SampleList(const std::vector<Vector>& samples)
      : samples_(samples.begin(), samples.end()) {}

  const Pending<Vector>& operator[](std::size_t index) const {
    return index < samples_.size() ? samples_[index] : missing_;
  }

 private:
  std::vector<Pending<Vector>> samples_;
  Pending<Vector> missing_{[]() -> Vector { throw Failure("list index too large"); }};
};

std::size_t sampleIndex(std::int64_t step, std::int64_t sampleCount) {
  return sampleCount == 0 ? 0 : static_cast<std::size_t>(step % sampleCount);
}

}  // namespace

Network session(const std::vector<Vector>& inputs, Network network,
                const std::vector<Vector>& targets, double rate, std::int64_t repetitions) {
  const std::int64_t sampleCount = std::ssize(inputs);
  if (sampleCount > 0) {
    if (repetitions < 0) return network;
    if (repetitions > std::numeric_limits<std::int64_t>::max() / sampleCount) {
      throw Failure("too many training steps");
    }
  }

  const SampleList inputList(inputs);
  const SampleList targetList(targets);
  const auto trainingStep = [&](const Network& current, std::int64_t step) {
    const std::size_t index = sampleIndex(step, sampleCount);
    return train(inputList[index], current, targetList[index], rate);
  };

  // The last step stands outside the loop because its number may be the largest there is.
  const std::int64_t lastStep = sampleCount * repetitions;
  for (std::int64_t step = 0; step < lastStep; ++step) network = trainingStep(network, step);
  return trainingStep(network, lastStep);
}

}  // namespace xornet
