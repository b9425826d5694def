#include "network/train.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "network/forward.hpp"

namespace xornet {
namespace {

using detail::activate;
using detail::deltaFactor;

/// The derivatives of the error with respect to one layer's biases and weights.
struct Gradient {
  Vector biases;
  Matrix nodes;
};

/// Runs `input` forward through `network` and the error back, and appends each layer's gradient to
/// `gradients`, the output layer's first. Returns the first layer's delta: the derivatives of the
/// error with respect to its weighted input.
Vector backprop(const Vector& input, const Network& network, const Pending<Vector>& target,
                std::vector<Gradient>& gradients) {
  Vector activation = activate(input, network.layer().get());

  // The derivatives with respect to the activation. The output layer has them from the target, any
  // other from the next layer's delta, handed back through that layer's weights.
  Vector error = [&] {
    if (!network.rest()) return activation - target.get();
    const Network& rest = network.rest()->get();
    const Vector nextDelta = backprop(activation, rest, target, gradients);
    return product(nodes(rest.layer().get()), nextDelta);
  }();

  Vector delta = std::move(error) * cmap(deltaFactor, std::move(activation));
  gradients.push_back({delta, outer(input, delta)});
  return delta;
}

/// `layer`, moved against its gradient.
Layer descend(const Layer& layer, Gradient gradient, double rate) {
  Vector newBiases = biases(layer) - scale(rate, std::move(gradient.biases));
  Matrix newNodes = nodes(layer) - scale(rate, std::move(gradient.nodes));
  return L(std::move(newBiases), std::move(newNodes));
}

// That is all the mathematics. What follows puts it off until a new layer is read.
// (Capturing as `x = x` drops the `const`, so that the closure is moved into place and not copied.)

/// Reads every cell and its layer, from front to back, and counts them.
std::size_t readLayers(const Network& network) {
  network.layer().get();
  return network.rest() ? 1 + readLayers(network.rest()->get()) : 1;
}

/// One run of `backprop`, which all the new layers of a step share.
class Gradients {
 public:
  Gradients(const Pending<Vector>& input, const Network& network, const Pending<Vector>& target)
      : layerCount_(readLayers(network)) {
    found_.reserve(layerCount_);
    try {
      backprop(input.get(), network, target, found_);
    } catch (...) {
      // A failure on the way back concerns only the layers that the error has not yet reached.
      failure_ = std::current_exception();
    }
  }

  /// The gradient of the layer that has `depth` layers in front of it. Only that layer asks for it,
  /// and only once, so it is handed over and the new layer can be written in its place.
  [[nodiscard]] Gradient take(std::size_t depth) const {
    const std::size_t index = layerCount_ - 1 - depth;
    if (index >= found_.size()) std::rethrow_exception(failure_);
    return std::move(found_[index]);
  }

 private:
  std::size_t layerCount_;
  mutable std::vector<Gradient> found_;
  std::exception_ptr failure_;
};

/// The new cell for `cell`, which has `depth` layers in front of it. The old layer is read now; the
/// new layer and the new rest are pending.
Network update(const Network& cell, std::size_t depth, const Pending<Gradients>& gradients,
               double rate) {
  cell.layer().get();
  Pending<Layer> newLayer([layer = cell.layer(), gradients = gradients, depth, rate] {
    return descend(layer.get(), gradients.get().take(depth), rate);
  });
  if (!cell.rest()) return O(std::move(newLayer));

  Pending<Network> newRest([rest = *cell.rest(), gradients = gradients, depth, rate] {
    return update(rest.get(), depth + 1, gradients, rate);
  });
  return chain(std::move(newLayer), std::move(newRest));
}

}  // namespace

Network train(Pending<Vector> input, const Network& network, Pending<Vector> target, double rate) {
  const Pending<Gradients> gradients(
      [input = std::move(input), network = network, target = std::move(target)] {
        return Gradients(input, network, target);
      });
  return update(network, 0, gradients, rate);
}

}  // namespace xornet
