/*
 * Checks how the process-wide registry of data-source factories keys, orders, looks up and forgets
 * its entries. The tests register stub factories, then read the registry back through the list and
 * through creation by name, and compare the text of the errors it throws. The fixture empties the
 * registry after each test, since a type left behind would make a later registration of the same
 * name fail.
 */
#include <gtest/gtest.h>

#include "vorengine/datasource.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"

namespace {

// A factory whose sources are a fixed pointer (or none): enough to see what the registry hands out.
class FixedFactory : public TVorDatasourceFactory {
 public:
  FixedFactory(std::string name, std::shared_ptr<TVorDatasource> made) : name_(std::move(name)), made_(std::move(made)) {}
  std::shared_ptr<TVorDatasource> create() override { return made_; }
  std::string typeName() override { return name_; }
  std::string description() override { return name_ + " source"; }

 private:
  std::string name_;
  std::shared_ptr<TVorDatasource> made_;
};

// A non-empty source pointer; never dereferenced.
std::shared_ptr<TVorDatasource> token() {
  static int object;
  // The aliasing constructor with an empty owner gives a pointer that is not null yet owns
  // nothing, so no deleter runs on the int. The object is static, so two calls give equal pointers
  // and tests can compare against a fresh token().
  return std::shared_ptr<TVorDatasource>(std::shared_ptr<void>(), reinterpret_cast<TVorDatasource*>(&object));
}

// Gives the text of the vor::exception the call throws. Any other exception passes through and
// fails the test.
std::string failure(const std::function<void()>& call) {
  try {
    call();
  } catch (vor::exception& e) {
    EXPECT_EQ(e.error_code(), 0);
    return e.what();
  }
  return "no exception";
}

class DatasourceRegistry : public ::testing::Test {
 protected:
  void SetUp() override { vor::init_error_table(); }
  void TearDown() override { vor::datasourceRegisterClear(); }
};

std::vector<std::string> names() {
  std::vector<std::string> result;
  for (const auto& factory : vor::listDatasources()) result.push_back(factory->typeName());
  return result;
}

TEST_F(DatasourceRegistry, KeysIgnoreCaseAndListInFoldedOrder) {
  for (const char* name : {"TXT", "Ax", "_x", "CSV", "B", "CSPRO"}) {
    vor::registerDatasourceType(std::make_shared<FixedFactory>(name, token()));
  }
  // The place of _x shows that keys fold to lower case: '_' is 0x5F, before 'a' (0x61) but after
  // 'Z' (0x5A), so folding to upper case would list it last.
  EXPECT_EQ(names(), (std::vector<std::string>{"_x", "Ax", "B", "CSPRO", "CSV", "TXT"}));

  auto original = vor::listDatasources()[4];
  // The message repeats the name as the caller spelled it, while the entry at index 4, CSV, must
  // stay the same object.
  EXPECT_EQ(failure([] { vor::registerDatasourceType(std::make_shared<FixedFactory>("csv", token())); }),
            "datasource type [csv] already registered");
  EXPECT_EQ(vor::listDatasources().size(), 6u);
  EXPECT_EQ(vor::listDatasources()[4], original);
  EXPECT_EQ(vor::listDatasources()[4]->typeName(), "CSV");

  EXPECT_EQ(vor::createDatasource("cspro"), token());
  EXPECT_EQ(vor::createDatasource("Csv"), token());
  EXPECT_EQ(vor::createDatasource("tXt"), token());
}

TEST_F(DatasourceRegistry, UnknownTypesAndEmptyFactoriesAreNotFound) {
  vor::registerDatasourceType(std::make_shared<FixedFactory>("EMPTY", nullptr));
  EXPECT_EQ(failure([] { vor::createDatasource("spss"); }), "datasource type [spss] not found");
  // This type is registered, but its factory returns null; the caller gets the same error as for
  // an unknown type.
  EXPECT_EQ(failure([] { vor::createDatasource("empty"); }), "datasource type [empty] not found");
}

TEST_F(DatasourceRegistry, ClearEmptiesTheRegistry) {
  vor::registerDatasourceType(std::make_shared<FixedFactory>("CSPRO", token()));
  vor::datasourceRegisterClear();
  EXPECT_TRUE(vor::listDatasources().empty());
  EXPECT_EQ(failure([] { vor::createDatasource("CSPRO"); }), "datasource type [CSPRO] not found");
  vor::registerDatasourceType(std::make_shared<FixedFactory>("CSPRO", token()));
  EXPECT_EQ(names(), std::vector<std::string>{"CSPRO"});
}

}  // namespace
