// The exporter of output tables: "TXT", or "CSV" where no "TXT" is registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "process_command.h"
#include "vorengine/exception.h"
#include "vorengine/exporter.h"

namespace {

// Answers every export with the name of its own type, so a test can read from the result which
// exporter was chosen. The output table is not touched, which is why a null pointer will do for
// it.
class NamedExporter : public TVorExporter {
 public:
  explicit NamedExporter(std::string type) : type_(std::move(type)) {}
  std::vector<char> exportToBuffer(TVorOutput*, bool) override { return {type_.begin(), type_.end()}; }
  bool isBinary() override { return false; }

 private:
  std::string type_;
};

// Registers under the given name and hands that name to the exporters it makes, so the exported
// text leads back to this registration.
class NamedFactory : public TVorExporterFactory {
 public:
  explicit NamedFactory(std::string type) : type_(std::move(type)) {}
  std::shared_ptr<TVorExporter> create() override { return std::make_shared<NamedExporter>(type_); }
  std::string typeName() override { return type_; }
  std::string description() override { return type_; }

 private:
  std::string type_;
};

// Asks for the exporter as a command would and returns the name it exports.
std::string madeBy() {
  const std::vector<char> text = makeOutputExporter()->exportToBuffer(nullptr, false);
  return {text.begin(), text.end()};
}

TEST(VxappOutputExporter, TablesGoThroughTxtOrElseThroughCsv) {
  // The register is shared by the whole process, so entries from elsewhere are removed first. CSV
  // goes in before TXT to show that the choice follows the name and not the order of registration.
  vor::exporterRegisterClear();
  vor::registerExporterType(std::make_shared<NamedFactory>("CSV"));
  EXPECT_EQ(madeBy(), "CSV");
  vor::registerExporterType(std::make_shared<NamedFactory>("TXT"));
  EXPECT_EQ(madeBy(), "TXT");
  vor::exporterRegisterClear();
  // With neither type registered there is no exporter to fall back on, and the call throws instead
  // of returning null.
  EXPECT_THROW(makeOutputExporter(), vor::exception);
}

}  // namespace
