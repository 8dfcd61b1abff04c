#include "csv_datasource.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utf8cpp/utf8.h>

#include <filesystem>

#include "csv_numbers.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace {

constexpr const char* kTypeName = "CSV";
constexpr int kRuntimeError = 96;  // runtime.error
// No value a database keeps is longer: a longer field is refused without the rest of it in memory.
constexpr std::size_t kFieldBytes = 1 << 20;

}  // namespace

// ---- fields ----

TCsvDatasourceField::TCsvDatasourceField(TCsvDatasource* owner, std::string name)
    : TVorDatasourceField(owner), source_(owner), fieldName(std::move(name)) {}

TCsvDatasourceField::~TCsvDatasourceField() = default;

std::string TCsvDatasourceField::name() { return fieldName; }

bool TCsvDatasourceField::isNull() { return fieldText.empty(); }

// A text that holds no number must not pass for one (a -1 could not be told from the data).
void TCsvDatasourceField::conversionFailed(const char* reason) {
  throw vor::exception(vor::errorText(
      kRuntimeError,
      fmt::format("field={}, rowno={}, error={} '{}'", fieldName, source_->currentLine(), reason, fieldText)));
}

std::int64_t TCsvDatasourceField::asInteger() {
  std::int64_t value = 0;
  switch (csvfeed::leadingInteger(fieldText, value)) {
    case csvfeed::NumberError::none: return value;
    case csvfeed::NumberError::outOfRange: conversionFailed("integer out of range:");
    case csvfeed::NumberError::invalid: break;
  }
  conversionFailed("not an integer:");
}

double TCsvDatasourceField::asReal() {
  double value = 0;
  switch (csvfeed::leadingReal(fieldText, value)) {
    case csvfeed::NumberError::none: return value;
    case csvfeed::NumberError::outOfRange: conversionFailed("number out of range:");
    case csvfeed::NumberError::invalid: break;
  }
  conversionFailed("not a number:");
}

std::string TCsvDatasourceField::asString() { return fieldText; }

bool TCsvDatasourceField::isNotApp() { return csvfeed::isBlank(fieldText); }

bool TCsvDatasourceField::isMissing() { return fieldState == 2; }

TCsvVariableMetadata::~TCsvVariableMetadata() = default;

// ---- source ----

TCsvDatasource::TCsvDatasource() {
  csvFormat.delimiter = ',';
  csvFormat.quote = '"';
  csvFormat.header = true;
  csvFormat.anyWidth = false;
  csvFormat.fieldBytes = kFieldBytes;
}

TCsvDatasource::~TCsvDatasource() {
  for (auto* field : fieldList) delete field;
  fieldList.clear();
  fieldIndex.clear();
}

std::string TCsvDatasource::typeName() const { return kTypeName; }

void TCsvDatasource::initialize(std::map<std::string, std::string>&) {}

bool TCsvDatasource::open(const std::string& path) {
  endOfData = false;
  dataFileName = path;
  const vor::CsvReader names(path, csvFormat);
  for (const auto& name : names.columnNames()) {
    auto* field = new TCsvDatasourceField(this, name);
    fieldList.push_back(field);
    fieldIndex[name] = field;
  }
  return true;
}

bool TCsvDatasource::openData(const std::string& path) {
  if (!std::filesystem::exists(path)) throw vor::exception(fmt::format("Datasource file no found {}", path));
  endOfData = false;
  reader = std::make_unique<vor::CsvReader>(path, csvFormat);
  dataFileName = path;
  return true;
}

bool TCsvDatasource::close() {
  reader.reset();
  return true;
}

bool TCsvDatasource::isOpen() { return reader != nullptr; }

std::int64_t TCsvDatasource::recCount() { return vor::fileSize(dataFileName); }

std::int64_t TCsvDatasource::recPos() { return readPosition; }

void TCsvDatasource::first() { endOfData = false; }

void TCsvDatasource::next(TVorPushDatasource*) {
  if (!reader) throw vor::exception(fmt::format("{}: no data file is open", kTypeName));
  if (!reader->next(currentRow)) {
    endOfData = true;
    return;
  }
  // A row of another width would put values under the wrong columns, or lose a record unseen.
  if (reader->widthDiffers()) {
    throw vor::exception(vor::errorText(
        kRuntimeError, fmt::format("file={}, line={}, error=the row has {} fields, the header {}", dataFileName,
                                   reader->lineNumber(), reader->width(), fieldList.size())));
  }
  if (const std::int64_t field = reader->fieldTooLong(); field >= 0) {
    const auto index = static_cast<std::size_t>(field);
    const std::string name = index < fieldList.size() ? fieldList[index]->fieldName : std::to_string(index + 1);
    throw vor::exception(vor::errorText(
        kRuntimeError, fmt::format("file={}, line={}, error=the field {} is longer than {} bytes", dataFileName,
                                   reader->lineNumber(), name, kFieldBytes)));
  }
  endOfData = false;
  currentLine_ = reader->lineNumber();
  // Texts are stored as UTF-8: bytes of another encoding are refused as the CSPro source refuses them.
  for (std::size_t i = 0; i < currentRow.size(); ++i) {
    if (utf8::is_valid(currentRow[i].begin(), currentRow[i].end())) continue;
    const std::string name = i < fieldList.size() ? fieldList[i]->fieldName : std::to_string(i + 1);
    throw vor::exception(
        vor::errorText(kRuntimeError, fmt::format("field={}, rowno={}, error=Invalid UTF-8", name, currentLine_)));
  }
  // Texts that are not numbers usually stand between two quotes in the file.
  for (const auto& text : currentRow) {
    readPosition += static_cast<std::int64_t>(text.size());
    if (!text.empty() && !csvfeed::isBlank(text) && !csvfeed::isNumber(text)) readPosition += 2;
  }
  const std::size_t count = std::min(fieldList.size(), currentRow.size());
  for (std::size_t i = 0; i < count; ++i) {
    fieldList[i]->fieldText = currentRow[i];
    fieldList[i]->fieldState = currentRow[i].empty() ? 1 : 0;
  }
}

bool TCsvDatasource::eof() { return endOfData; }

TVorDatasourceField* TCsvDatasource::fieldByName(const std::string& name) {
  const auto it = fieldIndex.find(name);
  return it == fieldIndex.end() ? nullptr : it->second;
}

void TCsvDatasource::parseMetadata(const std::string& text) {
  const auto settings = nlohmann::json::parse(text, nullptr, true, false);
  if (!settings.is_object()) return;
  vor::CsvFormat format = csvFormat;
  if (settings.contains("header") && !settings["header"].get<bool>()) {
    format.header = false;
    format.anyWidth = true;
  }
  if (settings.contains("separator")) {
    const auto separator = settings["separator"].get<std::string>();
    format.delimiter = separator.empty() ? '\0' : separator[0];
    vor::CsvReader::checkFormat(format);
  }
  csvFormat = format;
}

// Sources made by the factory belong to the shared pointer that create returned; deleting one here
// would free it twice. Releasing lets go of the file.
void TCsvDatasource::release() { close(); }

TVorCreateEntityMetadata* TCsvDatasource::parseEntityMetadata(const std::string& entityName, const std::string& text) {
  auto metadata = std::make_unique<TVorCreateEntityMetadata>();
  parseCommonEntityMetadata(entityName, text, metadata.get());
  return metadata.release();
}

TVorCreateVariableMetadata* TCsvDatasource::parseVariableMetadata(const TVorVariable* variable,
                                                                  const std::string& text) {
  auto metadata = std::make_unique<TCsvVariableMetadata>();
  parseCommonVariableMetadata(variable, text, metadata.get());
  if (!metadata->lookup && !fieldIndex.contains(metadata->field)) {
    throw vor::exception(
        fmt::format("{}: field '{}' not found for variable '{}'", kTypeName, metadata->field, variable->fullName()));
  }
  return metadata.release();
}

std::tuple<std::string, std::string, std::string> TCsvDatasource::metadataSchema() { return {}; }

// ---- factory ----

TVorCSVDatasourceFactory::~TVorCSVDatasourceFactory() = default;

std::shared_ptr<TVorDatasource> TVorCSVDatasourceFactory::create() { return std::make_shared<TCsvDatasource>(); }

std::string TVorCSVDatasourceFactory::typeName() { return kTypeName; }

std::string TVorCSVDatasourceFactory::description() { return "CSV Vortab datasource"; }
