/*
 * Trains a small network on the XOR table and prints its answers as one line, with `run` turning
 * any exception from training or formatting into a message and exit status 1.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "demo/run.hpp"
#include "network/forward.hpp"
#include "network/random_layer.hpp"
#include "network/session.hpp"
#include "network/text.hpp"

namespace xornet::demo {
namespace {

constexpr double learningRate = 0.1;
constexpr std::int64_t repetitions = 10000;

/// Trains a 2-10-1 network on XOR and gives the text of its four answers.
std::string learnXor() {
  const std::vector inputs{vector({0, 1}), vector({1, 1}), vector({1, 0}), vector({0, 0})};
  // Paired with `inputs` by position: {1, 1} is second, so its target is the second, 0.
  const std::vector targets{vector({1}), vector({0}), vector({1}), vector({0})};

  // Runs at the first read, at most once; its 10 columns must match the output layer's 10 rows.
  const Pending<Layer> hiddenLayer([] { return randomLayer(0, {2, 10}); });
  const Pending<Layer> outputLayer([] { return randomLayer(1, {10, 1}); });
  const Network initialNetwork = chain(hiddenLayer, O(outputLayer));
  const Network trained = session(inputs, initialNetwork, targets, learningRate, repetitions);

  std::vector<Vector> outputs;
  outputs.reserve(inputs.size());
  // The first call computes whatever layers are still pending; later calls reuse them.
  for (const Vector& input : inputs) outputs.push_back(forward(input, trained));

  std::string line;
  writeTextList(line, outputs);
  return line;
}

}  // namespace
}  // namespace xornet::demo

int main(int /*argc*/, char** argv) { return xornet::demo::run(argv[0], xornet::demo::learnXor); }
