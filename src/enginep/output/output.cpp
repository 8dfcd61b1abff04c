/*
 * Holds the name tables of output types and methods, the lookups that use them, and the plain
 * constructors and default bodies of the output classes. typeName and methodName search the tables
 * with the output's current type and method, so their answers follow later changes to either.
 */
#include "vorengine/output.h"

namespace vor {

const std::map<eOutputType, std::string>& outputTypeNames() {
  // The map is built at the first call and lives until the program ends, so callers may keep the
  // reference. C++ makes this first construction safe between threads.
  static const std::map<eOutputType, std::string> names = {
      {OUTPUT_TYPE_TABLE, "TABLE"},
      {OUTPUT_TYPE_AREALIST, "AREALIST"},
      {OUTPUT_TYPE_TABLIST, "TABLIST"},
      {OUTPUT_TYPE_TABOP, "TABOP"},
  };
  return names;
}

const std::map<eTableMethod, std::string>& tableMethodNames() {
  // methodName returns these strings, and the JSON table document writes them as its "type", so
  // changing one changes the exported text.
  static const std::map<eTableMethod, std::string> names = {
      {TABLE_METHOD_AREALIST, "AREALIST"}, {TABLE_METHOD_FREQUENCY, "FREQUENCY"}, {TABLE_METHOD_AVERAGE, "AVERAGE"},
      {TABLE_METHOD_MAXIMUM, "MAXIMUM"},   {TABLE_METHOD_MEDIAN, "MEDIAN"},       {TABLE_METHOD_MINIMUM, "MINIMUM"},
      {TABLE_METHOD_SUM, "SUM"},           {TABLE_METHOD_GINI, "GINI"},           {TABLE_METHOD_QUANTILE, "QUANTILE"},
      {TABLE_METHOD_STATS, "STATS"},       {TABLE_METHOD_TABLIST, "TABLIST"},     {TABLE_METHOD_TABOP, "TABOP"},
      {TABLE_METHOD_VIEW, "VIEW"},
  };
  return names;
}

}  // namespace vor

TVorOutputFileConfig::TVorOutputFileConfig(const std::string& path, eOutputFileType fileType,
                                           eOutputFileOverwriteType overwrite, eOutputModeType mode)
    : path(path), fileType(fileType), overwrite(overwrite), mode(mode) {}

TVorOutputSortConfig::TVorOutputSortConfig(eOutputSortOrder order, const std::string& name,
                                           std::optional<std::int64_t> count)
    : name(name), count(count), order(order) {}

TVorOutputWeightConfig::TVorOutputWeightConfig(eOutputWeightMode mode, eOutputWeightType type,
                                               const std::string& name, double value)
    : mode(mode), type(type), name(name), value(value) {}

TVorOutputPrinter::~TVorOutputPrinter() = default;
// The row and title hooks do nothing here, so calls to them have no effect unless a printer
// supplies its own.
void TVorOutputPrinter::beginRow(size_t) {}
void TVorOutputPrinter::endRow(size_t) {}
void TVorOutputPrinter::endTitle() {}
// Only the pointer is stored: the exporter must live as long as the printer uses it.
void TVorOutputPrinter::setExporter(TVorOutputExporter* outputExporter) { exporter = outputExporter; }

TVorOutputExporter::~TVorOutputExporter() = default;
TVorTabDimension::~TVorTabDimension() = default;
TVorOutput::~TVorOutput() = default;

std::string TVorOutput::typeName() const {
  const auto& names = vor::outputTypeNames();
  const auto it = names.find(type_);
  // A type without an entry gives an empty string instead of an exception, so a new type needs its
  // line in the table to show a name.
  return it != names.end() ? it->second : std::string();
}

std::string TVorOutput::methodName() const {
  const auto& names = vor::tableMethodNames();
  const auto it = names.find(method_);
  // The method's name differs from the type's: a frequency table has the type name "TABLE" and the
  // method name "FREQUENCY".
  return it != names.end() ? it->second : std::string();
}
