/*
 * Checks RR4 rounding directly on values and keys, then through the registry, where the processor
 * is created by name and a second registration must throw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "foundation/messages.h"
#include "output/sdc_rr4.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace {

TEST(Rr4, RoundsByTheFractionOfTheKeySum) {
  struct Case {
    std::int64_t value;
    double key;
    std::int64_t expected;
  };
  // A remainder r goes up when the key's fraction is at most r / 4: 6 with 7.5 gives 8, with 7.51
  // gives 4. A NaN key goes down, as does the largest value, whose upper multiple would overflow.
  const std::vector<Case> cases = {
      {0, 0.9, 0},     {8, 0.1, 8},      {-8, 0.3, -8},   {5, 2.1, 8},    {5, 2.3, 4},
      {6, 7.5, 8},     {6, 7.51, 4},     {7, 0.75, 8},    {7, 0.76, 4},   {1, 0.25, 4},
      {1, 0.26, 0},    {3, -0.9, 4},     {5, std::numeric_limits<double>::quiet_NaN(), 4},
      {-5, 0.1, -5},  // negative remainders stay
      {std::numeric_limits<std::int64_t>::max(), 0.0, std::numeric_limits<std::int64_t>::max() - 3},
  };
  TVorSdcProcessorRr4 rr4;
  for (const Case& c : cases) EXPECT_EQ(rr4.apply(c.value, c.key), c.expected) << c.value << " " << c.key;
}

TEST(Rr4, RegisteredOnce) {
  vor::init_error_table();
  registerSdcRr4Processor();
  std::unique_ptr<TVorSdcProcessor> processor(vor::sdc::createProcessor("rr4"));
  EXPECT_EQ(processor->apply(5, 0.1), 8);
  try {
    registerSdcRr4Processor();
    ADD_FAILURE() << "registered twice";
  } catch (vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), vor::formatErrorMessage(106, "RR4"));
  }
  // A name left registered would make a later registration in this process throw.
  vor::sdc::deregisterAll();
}

}  // namespace
