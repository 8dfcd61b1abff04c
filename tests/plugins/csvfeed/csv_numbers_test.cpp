// Which field texts count as numbers (and so as never quoted in the source's positions).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_numbers.h"

namespace {

struct NumberCase {
  std::string text;
  bool number;
};

TEST(CsvNumbers, AFieldIsANumberOnlyWhenTheWholeTextReadsAsAFiniteOne) {
  const std::string sixtyFourDigits(64, '7');
  const std::vector<NumberCase> cases = {
      {"0", true},           {"0042", true},         {"-3", true},          {"4.", true},
      {".5", true},          {"-.5", true},          {"7754.20", true},     {" 12\t", true},
      {"+8", true},          {"1e5", true},          {"-2.5E-3", true},     {sixtyFourDigits, true},
      {"-" + sixtyFourDigits + "." + sixtyFourDigits, true},
      {std::string(400, '9'), false},  // too large for a double
      {"1e400", false},      {".", false},           {"-", false},          {"-.", false},
      {"1.2.3", false},      {"12a", false},         {"1-2", false},        {"--8", false},
      {"+-8", false},        {"++8", false},         {"inf", false},        {"-nan", false},
      {"0x10", false},       {"1,5", false},         {"", false},           {"  ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(csvfeed::isNumber(c.text), c.number) << "'" << c.text << "'";
}

}  // namespace
