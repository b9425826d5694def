// Measures `session` beside a bare loop that makes the same dgemm_ and exp calls in place. The two
// take turns, so that whatever else the machine is doing bears on both alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "network/forward.hpp"
#include "network/random_layer.hpp"
#include "network/session.hpp"

extern "C" void dgemm_(const char*, const char*, const int*, const int*, const int*, const double*,
                       const double*, const int*, const double*, const int*, const double*, double*,
                       const int*, std::size_t, std::size_t);

namespace xornet {
namespace {

constexpr double rate = 0.1;

struct Work {
  Layer hidden;
  Layer output;
  std::vector<Vector> inputs;
  std::vector<Vector> targets;
  std::int64_t repetitions;
};

Work demonstration() {
  return {randomLayer(0, {2, 10}),
          randomLayer(1, {10, 1}),
          {vector({0, 1}), vector({1, 1}), vector({1, 0}), vector({0, 0})},
          {vector({1}), vector({0}), vector({1}), vector({0})},
          10000};
}

Work wide() {
  Work work{randomLayer(1, {784, 128}), randomLayer(2, {128, 10}), {}, {}, 50};
  for (std::size_t sample = 0; sample < 10; ++sample) {
    // Small inputs keep the units away from saturation, where there would be nothing to learn.
    work.inputs.push_back(scale(0.1, biases(randomLayer(std::ssize(work.inputs) + 3, {1, 784}))));
    std::vector<double> target(10);
    target[sample] = 1.0;
    work.targets.push_back(vector(target));
  }
  return work;
}

/// c = a (m by k) times b (k by n), all stored row by row.
void multiply(std::size_t m, std::size_t k, std::size_t n, const double* a, const double* b,
              double* c) {
  const int rows = static_cast<int>(m);
  const int terms = static_cast<int>(k);
  const int columns = static_cast<int>(n);
  const double one = 1.0;
  const double zero = 0.0;
  dgemm_("N", "N", &columns, &rows, &terms, &one, b, &columns, a, &terms, &zero, c, &columns, 1, 1);
}

/// A layer that is updated in place, with room for all that a step computes.
struct BareLayer {
  explicit BareLayer(const Layer& layer)
      : inputs(nodes(layer).rows()),
        units(nodes(layer).columns()),
        bias(biases(layer).begin(), biases(layer).end()),
        weights(nodes(layer).begin(), nodes(layer).end()),
        gradient(weights.size()),
        activation(units),
        delta(units) {}

  void activate(const double* input) {
    multiply(1, inputs, units, input, weights.data(), activation.data());
    for (std::size_t j = 0; j < units; ++j) {
      activation[j] = 1.0 / (1.0 + std::exp(-(activation[j] + bias[j])));
    }
  }

  /// Turns the error that `delta` holds into the error term.
  void applyFactor() {
    for (std::size_t j = 0; j < units; ++j) delta[j] *= activation[j] * (1.0 - activation[j]);
  }

  void descend(const double* input) {
    multiply(inputs, 1, units, input, delta.data(), gradient.data());
    for (std::size_t j = 0; j < units; ++j) bias[j] -= rate * delta[j];
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] -= rate * gradient[i];
  }

  [[nodiscard]] Layer toLayer() const {
    return L(vector(bias), matrix(static_cast<std::int64_t>(inputs), std::ssize(bias), weights));
  }

  std::size_t inputs, units;
  std::vector<double> bias, weights, gradient, activation, delta;
};

Network trainBare(const Work& work) {
  BareLayer hidden(work.hidden);
  BareLayer output(work.output);
  const std::size_t lastStep = work.inputs.size() * static_cast<std::size_t>(work.repetitions);
  for (std::size_t step = 0; step <= lastStep; ++step) {
    const std::size_t sample = step % work.inputs.size();
    const double* const input = work.inputs[sample].begin();
    const Vector& target = work.targets[sample];

    hidden.activate(input);
    output.activate(hidden.activation.data());
    for (std::size_t j = 0; j < output.units; ++j) {
      output.delta[j] = output.activation[j] - target[j];
    }
    output.applyFactor();
    multiply(output.inputs, output.units, 1, output.weights.data(), output.delta.data(),
             hidden.delta.data());
    hidden.applyFactor();
    output.descend(hidden.activation.data());
    hidden.descend(input);
  }
  return chain(hidden.toLayer(), O(output.toLayer()));
}

Network trainSession(const Work& work) {
  return session(work.inputs, chain(work.hidden, O(work.output)), work.targets, rate,
                 work.repetitions);
}

/// The trained network's answers to every input. Adds the time it took to `seconds`, with the
/// answering included because that computes the last step's pending layers.
std::vector<double> timedAnswers(Network (*trainer)(const Work&), const Work& work,
                                 double& seconds) {
  const auto start = std::chrono::steady_clock::now();
  const Network trained = trainer(work);
  std::vector<double> answers;
  for (const Vector& input : work.inputs) {
    for (const double answer : forward(input, trained)) answers.push_back(answer);
  }
  seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return answers;
}

void compare(benchmark::State& state, const Work& work) {
  // A tuned BLAS may sum in an order that depends on where the operands lie in memory.
  const auto agree = [](double a, double b) { return std::abs(a - b) <= 1e-12; };

  double sessionSeconds = 0.0;
  double bareSeconds = 0.0;
  for ([[maybe_unused]] const auto iteration : state) {
    const std::vector<double> answers = timedAnswers(trainSession, work, sessionSeconds);
    const std::vector<double> expected = timedAnswers(trainBare, work, bareSeconds);
    if (!std::equal(answers.begin(), answers.end(), expected.begin(), expected.end(), agree)) {
      std::fputs("the session and the bare loop end with different answers\n", stderr);
      std::exit(EXIT_FAILURE);
    }
  }
  state.counters["session_ms"] = {1e3 * sessionSeconds, benchmark::Counter::kAvgIterations};
  state.counters["bare_ms"] = {1e3 * bareSeconds, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = sessionSeconds / bareSeconds;
}

BENCHMARK_CAPTURE(compare, 2_10_1, demonstration())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(compare, 784_128_10, wide())->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace xornet

BENCHMARK_MAIN();
