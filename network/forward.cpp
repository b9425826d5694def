#include "network/forward.hpp"

namespace xornet {

Vector detail::weightedInput(const Vector& input, const Layer& layer) {
  return product(input, nodes(layer)) + biases(layer);
}

Vector detail::activate(const Vector& input, const Layer& layer) {
  return cmap(sigmoid, weightedInput(input, layer));
}

Vector forward(const Pending<Vector>& input, const Network& network) {
  std::vector<const Network*> cells{&network};
  while (const auto& rest = cells.back()->rest()) cells.push_back(&rest->get());

  // A layer that cannot be computed is reported ahead of any fault in the arithmetic.
  for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) (*cell)->layer().get();

  Vector activation = input.get();
  for (const Network* cell : cells) activation = detail::activate(activation, cell->layer().get());
  return activation;
}

}  // namespace xornet
