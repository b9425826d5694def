/*
 * Writes vectors, layers and networks as text by appending to one string. A network's writer calls
 * itself for the rest of the chain and the layer's writer for each cell, passing down a precedence
 * from which the callee decides on its own parentheses. The recursion is therefore as deep as the
 * chain is long.
 */
#include "network/text.hpp"

#include <algorithm>

#include "network/number_text.hpp"

namespace xornet {
namespace {

constexpr std::int64_t chainPrecedence = 6;      // an operand of ":-"
constexpr std::int64_t argumentPrecedence = 11;  // the argument of "O"

void writeMatrix(std::string& text, const Matrix& m) {
  text += '(' + std::to_string(m.rows()) + "><" + std::to_string(m.columns()) + ")\n";
  // Without entries there is nothing to align, so a 0x3 matrix is just its size line and an empty
  // pair of brackets.
  if (m.rows() == 0 || m.columns() == 0) {
    text += " []";
    return;
  }

  // A column's width is known only after its last cell, so all cells are formatted before the
  // first is written.
  std::vector<std::string> cells;
  std::vector<std::size_t> widths(m.columns());
  for (std::size_t row = 0; row < m.rows(); ++row) {
    for (std::size_t column = 0; column < m.columns(); ++column) {
      cells.push_back(detail::numberText(m(row, column)));
      widths[column] = std::max(widths[column], cells.back().size());
    }
  }

  for (std::size_t row = 0; row < m.rows(); ++row) {
    text += row == 0 ? " [ " : "\n , ";
    for (std::size_t column = 0; column < m.columns(); ++column) {
      const std::string& cell = cells[row * m.columns() + column];
      if (column > 0) text += ", ";
      // Pads on the left, so that a column is flush right: in a column of width 4, `1.0` gets one
      // space. The width is the column's maximum, so the subtraction cannot wrap.
      text.append(widths[column] - cell.size(), ' ');
      text += cell;
    }
  }
  text += " ]";
}

template <class Value>
std::string topLevelText(const Value& value) {
  std::string text;
  writeText(text, 0, value);
  return text;
}

}  // namespace

void writeText(std::string& text, std::int64_t /*precedence*/, const Vector& v) {
  detail::writeList(text, v, [&](double x) { text += detail::numberText(x); });
}

void writeText(std::string& text, std::int64_t precedence, const Pending<Layer>& layer) {
  // Read before anything is appended, so that a failing layer leaves no opening parenthesis
  // behind.
  const Layer& computed = layer.get();
  const bool enclosed = precedence >= argumentPrecedence;
  if (enclosed) text += '(';
  text += "L {biases = ";
  writeText(text, 0, biases(computed));
  text += ", nodes = ";
  writeMatrix(text, nodes(computed));
  text += '}';
  if (enclosed) text += ')';
}

void writeText(std::string& text, std::int64_t precedence, const Pending<Network>& network) {
  const Network& cell = network.get();
  // At precedence 6 a chain cell is enclosed but an output cell is not, since 6 is below 11.
  const bool enclosed = precedence >= (cell.rest() ? chainPrecedence : argumentPrecedence);
  if (enclosed) text += '(';
  if (cell.rest()) {
    writeText(text, chainPrecedence, cell.layer());
    text += " :- ";
    // The same precedence on the right encloses a nested chain, while a final `O (...)` stays
    // bare.
    writeText(text, chainPrecedence, *cell.rest());
  } else {
    text += "O ";
    writeText(text, argumentPrecedence, cell.layer());
  }
  if (enclosed) text += ')';
}

std::string toText(const Vector& v) { return topLevelText(v); }
std::string toText(const Pending<Layer>& layer) { return topLevelText(layer); }
std::string toText(const Pending<Network>& network) { return topLevelText(network); }

}  // namespace xornet
