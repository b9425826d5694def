/*
 * Checks the text of vectors, layers, networks and lists character for character. textAt and
 * listText collect what writeText and writeTextList append to a string, and the precedence passed
 * in decides whether a form gets parentheses. The last test pins how much is already written when
 * a pending part fails.
 */
#include "network/text.hpp"

#include "tests/support.hpp"

namespace xornet {
namespace {

Layer layer(double bias) { return L(vector({bias}), matrix(1, 1, {0})); }

const std::string one = "L {biases = [1.0], nodes = (1><1)\n [ 0.0 ]}";
const std::string two = "L {biases = [2.0], nodes = (1><1)\n [ 0.0 ]}";
const std::string three = "L {biases = [3.0], nodes = (1><1)\n [ 0.0 ]}";

template <class Value>
std::string textAt(std::int64_t precedence, const Value& value) {
  std::string text;
  writeText(text, precedence, value);
  return text;
}

template <class Element>
std::string listText(const std::vector<Element>& elements) {
  std::string text;
  writeTextList(text, elements);
  return text;
}

TEST(Text, ALayerAlignsEachColumnOfItsMatrix) {
  // Each column is padded on the left to its own widest entry: six characters for 1.0e-2 in the
  // first, four for 10.5 in the second.
  EXPECT_EQ(toText(L(vector({0.5, -1}), matrix(3, 2, {1, 10.5, -0.5, 2, 0.01, 0}))),
            "L {biases = [0.5,-1.0], nodes = (3><2)\n"
            " [    1.0, 10.5\n"
            " ,   -0.5,  2.0\n"
            " , 1.0e-2,  0.0 ]}");
}

TEST(Text, EmptyFields) {
  EXPECT_EQ(toText(vector({})), "[]");
  EXPECT_EQ(toText(zeroLayer(2, 0)), "L {biases = [], nodes = (2><0)\n []}");
  EXPECT_EQ(toText(zeroLayer(0, 1)), "L {biases = [0.0], nodes = (0><1)\n []}");
}

TEST(Text, ANetworkNestsItsCells) {
  EXPECT_EQ(toText(chain(layer(1), chain(layer(2), O(layer(3))))),
            one + " :- (" + two + " :- O (" + three + "))");
}

TEST(Text, EachFormIsEnclosedFromItsOwnPrecedence) {
  const auto expectEnclosedFrom = [](int threshold, const auto& value, const std::string& bare) {
    EXPECT_EQ(textAt(INT64_MIN, value), bare);
    EXPECT_EQ(textAt(threshold - 1, value), bare);
    EXPECT_EQ(textAt(threshold, value), '(' + bare + ')');
    EXPECT_EQ(textAt(INT64_MAX, value), '(' + bare + ')');
  };
  expectEnclosedFrom(11, layer(1), one);
  expectEnclosedFrom(11, O(layer(1)), "O (" + one + ")");
  expectEnclosedFrom(6, chain(layer(1), O(layer(2))), one + " :- O (" + two + ")");
  // A vector brings its own brackets, so precedence 11 adds nothing around it.
  EXPECT_EQ(textAt(11, vector({-1})), "[-1.0]");
}

TEST(Text, Lists) {
  EXPECT_EQ(listText<Layer>({}), "[]");
  EXPECT_EQ(listText<Vector>({vector({0.5}), vector({0.05, 1})}), "[[0.5],[5.0e-2,1.0]]");
  EXPECT_EQ(listText<Layer>({layer(1), layer(2)}), '[' + one + ',' + two + ']');
  // List elements are written below precedence 6, since even a :- form stays bare between the
  // commas.
  EXPECT_EQ(listText<Network>({chain(layer(1), O(layer(2))), O(layer(3))}),
            '[' + one + " :- O (" + two + "),O (" + three + ")]");
}

TEST(Text, AFailureLeavesAllThatComesBeforeTheFailingPart) {
  const auto written = [](auto write) {
    // The prefix shows that writing appends and that a failure does not roll the string back.
    std::string text = "> ";
    EXPECT_EQ(failureOf([&] { write(text); }), "broken");
    return text;
  };
  const auto writtenAt11 = [&](const auto& value) {
    return written([&](std::string& text) { writeText(text, 11, value); });
  };
  const Pending<Layer> badLayer = failing<Layer>("broken");
  const Pending<Network> badRest = failing<Network>("broken");
  // A pending value is fetched before its own parenthesis is written, so nothing is added here. In
  // the next case the enclosing form has already put down its opening.
  EXPECT_EQ(writtenAt11(badLayer), "> ");
  EXPECT_EQ(writtenAt11(O(badLayer)), "> (O ");
  EXPECT_EQ(writtenAt11(chain(layer(1), badRest)), "> (" + one + " :- ");

  const std::vector<Pending<Layer>> layers{layer(1), badLayer};
  EXPECT_EQ(written([&](std::string& text) { writeTextList(text, layers); }), "> [" + one + ',');
}

}  // namespace
}  // namespace xornet
