/*
 * Checks how a variant holding an integer, a floating-point number, a text or a list converts to a
 * number or to text. Tables cover the conversions that succeed, and a helper compares both the
 * type and the exact message of those that throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "vorengine/variant.h"

namespace {

using vor::vor_variant;

// Fails if nothing is thrown or the text differs. An exception that is not an E leaves the helper
// and fails the test there.
template <typename E, typename F>
void expectThrowText(F f, const char* text) {
  try {
    f();
    ADD_FAILURE() << "expected " << text;
  } catch (const E& e) {
    EXPECT_STREQ(e.what(), text);
  }
}

TEST(Variant, ConversionsOfEachAlternative) {
  struct Case {
    vor_variant value;
    double asDouble;
    std::int64_t asInt;
    const char* asText;
  } cases[] = {
      {std::int64_t{-42}, -42.0, -42, "-42"},
      {std::int64_t{3000000000}, 3000000000.0, 3000000000, "3000000000"},
      {-2.7, -2.7, -2, "-2.700000"},
      {2.5, 2.5, 2, "2.500000"},
      {0.1234567, 0.1234567, 0, "0.123457"},
      {std::string("  12.5xyz"), 12.5, 12, "  12.5xyz"},
      {std::string("+7"), 7.0, 7, "+7"},
      {std::string("-2147483648"), -2147483648.0, -2147483648LL, "-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(vor::variant_to_double(c.value), c.asDouble) << c.asText;
    EXPECT_EQ(vor::variant_to_int64(c.value), c.asInt) << c.asText;
    EXPECT_EQ(vor::variant_to_string(c.value), c.asText);
  }
}

TEST(Variant, TextsThatAreNoNumberThrowTheStandardTexts) {
  expectThrowText<std::invalid_argument>([] { vor::variant_to_double(std::string("abc")); },
                                         "invalid stod argument");
  expectThrowText<std::out_of_range>([] { vor::variant_to_double(std::string("1e999")); },
                                     "stod argument out of range");
  expectThrowText<std::invalid_argument>([] { vor::variant_to_int64(std::string("")); },
                                         "invalid stoi argument");
  // Texts keep the 32-bit range of the integer parsing, unlike the integer alternative.
  expectThrowText<std::out_of_range>([] { vor::variant_to_int64(std::string("3000000000")); },
                                     "stoi argument out of range");
  // The digits must follow the sign directly.
  expectThrowText<std::invalid_argument>([] { vor::variant_to_int64(std::string("- 1")); },
                                         "invalid stoi argument");
}

// The separator also follows the last element, and an empty list has none.
TEST(Variant, ListTextFollowsEveryElementWithASeparator) {
  EXPECT_EQ(vor::variant_to_string(std::vector<vor_variant>{std::int64_t{1}, 2.5, std::string("x")}),
            "{1, 2.500000, x, }");
  EXPECT_EQ(vor::variant_to_string(std::vector<vor_variant>{}), "{}");
}

}  // namespace
