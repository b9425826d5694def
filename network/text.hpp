#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "network/network.hpp"

// The writers only append to `text`, from left to right. `precedence` says how tightly the place
// that is written into binds: 0 is the top level. They fail only if a pending part does, and then
// `text` holds all that comes before that part.

namespace xornet {

/// Appends a vector, the same at every precedence: `[0.5,-1.0]`.
void writeText(std::string& text, std::int64_t precedence, const Vector& v);

/// Appends a layer, in parentheses from precedence 11:
///
///     L {biases = [0.5,-1.0], nodes = (2><2)
///      [ 0.25, -3.0
///      ,  1.0, 10.5 ]}
void writeText(std::string& text, std::int64_t precedence, const Pending<Layer>& layer);

/// Appends a network: `first :- (second :- O (third))`. A chain cell is in parentheses from
/// precedence 6, an output cell from 11.
void writeText(std::string& text, std::int64_t precedence, const Pending<Network>& network);

/// The text at precedence 0.
[[nodiscard]] std::string toText(const Vector& v);
[[nodiscard]] std::string toText(const Pending<Layer>& layer);
[[nodiscard]] std::string toText(const Pending<Network>& network);

namespace detail {

/// Appends `[a,b,c]`, calling `writeElement` for each element in its place.
template <class Range, class WriteElement>
void writeList(std::string& text, const Range& elements, WriteElement writeElement) {
  text += '[';
  const char* separator = "";
  for (const auto& element : elements) {
    text += separator;
    writeElement(element);
    separator = ",";
  }
  text += ']';
}

}  // namespace detail

/// Appends a list of vectors, layers or networks, each at precedence 0: `[a,b,c]`. Layers and
/// networks may be pending.
template <class Element>
void writeTextList(std::string& text, const std::vector<Element>& elements) {
  detail::writeList(text, elements, [&](const Element& element) { writeText(text, 0, element); });
}

}  // namespace xornet
