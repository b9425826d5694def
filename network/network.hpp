#pragma once

#include <optional>
#include <utility>

#include "network/dense.hpp"
#include "network/pending.hpp"

namespace xornet {

/// One fully connected layer of sigmoid units, made by `L`. It is immutable and cheap to copy.
class Layer {
 private:
  friend Layer L(Vector biases, Matrix nodes);
  friend const Vector& biases(const Layer& layer);
  friend const Matrix& nodes(const Layer& layer);

  Layer(Vector biases, Matrix nodes) : biases_(std::move(biases)), nodes_(std::move(nodes)) {}

  Vector biases_;
  Matrix nodes_;
};

/// The layer with these `biases`, one for each unit, and these weights: `nodes` has a row for each
/// input and a column for each unit. Sizes are not checked until something computes with them.
[[nodiscard]] inline Layer L(Vector biases, Matrix nodes) {
  return {std::move(biases), std::move(nodes)};
}

/// The same from fields that may be pending. Both are computed now, the biases first.
[[nodiscard]] inline Layer L(const Pending<Vector>& biases, const Pending<Matrix>& nodes) {
  const Vector& computedBiases = biases.get();
  return L(computedBiases, nodes.get());
}

/// The fields of a layer.
[[nodiscard]] inline const Vector& biases(const Layer& layer) { return layer.biases_; }
[[nodiscard]] inline const Matrix& nodes(const Layer& layer) { return layer.nodes_; }

/// The fields of a temporary layer, as values that outlive it.
[[nodiscard]] inline Vector biases(const Layer&& layer) { return biases(layer); }
[[nodiscard]] inline Matrix nodes(const Layer&& layer) { return nodes(layer); }

/// The fields of a pending layer. Reading either computes the whole layer, and fails if that does.
[[nodiscard]] inline Vector biases(const Pending<Layer>& layer) { return biases(layer.get()); }
[[nodiscard]] inline Matrix nodes(const Pending<Layer>& layer) { return nodes(layer.get()); }

/// A chain of one or more layers, from the input side to the output side: either an output cell,
/// made by `O`, or a chain cell, made by `chain`. It is immutable and cheap to copy.
class Network {
 public:
  /// The first layer. This reference and that of `rest` are good as long as the network is.
  [[nodiscard]] const Pending<Layer>& layer() const { return layer_; }

  /// The network behind the first layer; an output cell has none.
  [[nodiscard]] const std::optional<Pending<Network>>& rest() const { return rest_; }

 private:
  friend Network O(Pending<Layer> layer);
  friend Network chain(Pending<Layer> layer, Pending<Network> rest);

  Network(Pending<Layer> layer, std::optional<Pending<Network>> rest)
      : layer_(std::move(layer)), rest_(std::move(rest)) {}

  Pending<Layer> layer_;
  std::optional<Pending<Network>> rest_;
};

/// The network that is its output layer alone. Computes and checks nothing.
[[nodiscard]] inline Network O(Pending<Layer> layer) { return {std::move(layer), std::nullopt}; }

/// The network in which `layer` takes the input and feeds `rest`. Computes and checks nothing.
[[nodiscard]] inline Network chain(Pending<Layer> layer, Pending<Network> rest) {
  return {std::move(layer), std::move(rest)};
}

}  // namespace xornet
