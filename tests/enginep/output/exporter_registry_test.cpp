/*
 * Registers small factories that hand out a preset pointer and checks how the exporter registry
 * finds, lists, refuses and forgets them. The registry outlives a single test, so the fixture
 * empties it after each one. The fixture also swaps spdlog's default logger for one that writes to
 * memory, which lets a test look for the registry's log lines.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

#include "foundation/messages.h"
#include "vorengine/exporter.h"

namespace {

class FixedExporterFactory : public TVorExporterFactory {
 public:
  FixedExporterFactory(std::string name, std::shared_ptr<TVorExporter> made)
      : name_(std::move(name)), made_(std::move(made)) {}
  std::shared_ptr<TVorExporter> create() override { return made_; }
  std::string typeName() override { return name_; }
  std::string description() override { return name_ + " exporter"; }

 private:
  std::string name_;
  std::shared_ptr<TVorExporter> made_;
};

// A non-empty pointer to the declared-only exporter type; never dereferenced.
std::shared_ptr<TVorExporter> token() {
  // One static object gives each call the same address, so two tokens compare equal. The aliasing
  // constructor with an empty owner means that nothing is ever deleted through the pointer.
  static int object;
  return std::shared_ptr<TVorExporter>(std::shared_ptr<void>(), reinterpret_cast<TVorExporter*>(&object));
}

// Only vor::exception is caught, and its error code must be 0; another type of exception escapes
// and fails the test.
std::string failure(const std::function<void()>& call) {
  try {
    call();
  } catch (vor::exception& e) {
    EXPECT_EQ(e.error_code(), 0);
    return e.what();
  }
  return "no exception";
}

// Keeps the registry's log lines in memory while a test runs.
class ExporterRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    previous_ = spdlog::default_logger();
    auto logger = std::make_shared<spdlog::logger>("capture", std::make_shared<spdlog::sinks::ostream_sink_mt>(log_));
    logger->set_level(spdlog::level::debug);
    logger->set_pattern("%l %v");
    spdlog::set_default_logger(logger);
  }
  // The old logger goes back while log_ still exists, because the capturing sink writes to it by
  // reference.
  void TearDown() override {
    spdlog::set_default_logger(previous_);
    vor::exporterRegisterClear();
  }

  static std::vector<std::string> names() {
    std::vector<std::string> result;
    for (const auto& factory : vor::listExporters()) result.push_back(factory->typeName());
    return result;
  }

  std::ostringstream log_;
  std::shared_ptr<spdlog::logger> previous_;
};

// The order is by lower-case spelling: '_' (0x5F) comes before 'a' (0x61), but would come after
// 'A' (0x41).
TEST_F(ExporterRegistry, KeysIgnoreCaseAndListInFoldedOrder) {
  for (const char* name : {"TXT", "JSON", "_x", "Ax", "csv"}) vor::registerExporterType(std::make_shared<FixedExporterFactory>(name, token()));
  EXPECT_EQ(names(), (std::vector<std::string>{"_x", "Ax", "csv", "JSON", "TXT"}));

  EXPECT_EQ(failure([] { vor::registerExporterType(std::make_shared<FixedExporterFactory>("json", token())); }),
            "exporter type [json] already registered");
  EXPECT_EQ(names(), (std::vector<std::string>{"_x", "Ax", "csv", "JSON", "TXT"}));
  EXPECT_EQ(vor::listExporters()[3]->description(), "JSON exporter");

  for (const char* type : {"CSV", "csv", "Csv"}) EXPECT_EQ(vor::createExporter(type), token()) << type;
  EXPECT_NE(log_.str().find("info Registering exporter type TXT\n"), std::string::npos);
  // The refused json is logged too, so the line is written before the duplicate is reported.
  EXPECT_NE(log_.str().find("info Registering exporter type json\n"), std::string::npos);
  EXPECT_NE(log_.str().find("debug Creating exporter type Csv\n"), std::string::npos);
}

TEST_F(ExporterRegistry, UnknownTypesEmptyFactoriesAndClear) {
  vor::registerExporterType(std::make_shared<FixedExporterFactory>("EMPTY", nullptr));
  vor::registerExporterType(std::make_shared<FixedExporterFactory>("CSV", token()));
  EXPECT_EQ(failure([] { vor::createExporter("xlsx"); }), "exporter type [xlsx] not found");
  // A factory that makes a null exporter is reported just like an unknown type.
  EXPECT_EQ(failure([] { vor::createExporter("empty"); }), "exporter type [empty] not found");

  vor::exporterRegisterClear();
  EXPECT_TRUE(vor::listExporters().empty());
  EXPECT_EQ(failure([] { vor::createExporter("CSV"); }), "exporter type [CSV] not found");
}

}  // namespace
