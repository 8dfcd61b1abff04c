/*
 * Exercises the registry that maps names to factories of SDC processors: lookup without regard to
 * case, refused duplicates, unknown names and factories that yield nothing. Registrations outlast
 * a single call, so the fixture empties the registry after each test. Expected errors are compared
 * as texts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/sdc.h"

namespace {

class AddOne : public TVorSdcProcessor {
 public:
  std::int64_t apply(std::int64_t value, double) override { return value + 1; }
};

class SdcRegistry : public ::testing::Test {
 protected:
  void SetUp() override { vor::init_error_table(); }
  void TearDown() override { vor::sdc::deregisterAll(); }
};

// Turns the outcome of a call into a text to compare and expects code 0 on the way. Exceptions of
// other types pass through.
std::string failure(const std::function<void()>& call) {
  try {
    call();
  } catch (vor::exception& e) {
    EXPECT_EQ(e.error_code(), 0);
    return e.what();
  }
  return "no exception";
}

TEST_F(SdcRegistry, NamesAreFoundWithoutRegardToCase) {
  vor::sdc::registerAlgorithm("RR4", [] { return new AddOne; });
  std::unique_ptr<TVorSdcProcessor> processor(vor::sdc::createProcessor("rr4"));
  ASSERT_TRUE(processor);
  EXPECT_EQ(processor->apply(5, 0.3), 6);

  EXPECT_EQ(failure([] { vor::sdc::registerAlgorithm("Rr4", [] { return new AddOne; }); }),
            "sdc processor [Rr4] already registered");
  // The delete frees the processor if the call succeeds against expectation.
  EXPECT_EQ(failure([] { delete vor::sdc::createProcessor("XYZ"); }), "sdc processor [XYZ] not found");

  // A processor outlives the registry's entries.
  vor::sdc::deregisterAll();
  EXPECT_EQ(processor->apply(1, 0), 2);
  EXPECT_EQ(failure([] { delete vor::sdc::createProcessor("RR4"); }), "sdc processor [RR4] not found");
  vor::sdc::registerAlgorithm("RR4", [] { return new AddOne; });
  delete vor::sdc::createProcessor("RR4");
}

TEST_F(SdcRegistry, FactoriesThatMakeNothing) {
  vor::sdc::registerAlgorithm("NULL", [] { return nullptr; });
  // A null product is reported like an unknown name, spelled as requested and not as registered.
  EXPECT_EQ(failure([] { delete vor::sdc::createProcessor("null"); }), "sdc processor [null] not found");
  // An empty factory is accepted at registration and fails only when it is called.
  vor::sdc::registerAlgorithm("EMPTY", {});
  EXPECT_THROW(vor::sdc::createProcessor("EMPTY"), std::bad_function_call);
}

}  // namespace
