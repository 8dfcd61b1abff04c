/*
 * Reads a statistics file through the ReadStat library in two passes on one object. The first
 * parse makes a field for each variable of the described file. The second, of the data file,
 * checks its variables against those fields, then fills them value by value and pushes a record
 * when the last field of a row is set. The library calls static handlers with the source as their
 * context; an exception caught there is parked in the source, the parse is aborted, and the call
 * that started it throws the exception again. The two concrete sources differ only in parse
 * function and type name.
 */
#include "readstat_datasource.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "vorengine/exception.h"
#include "vorengine/variable.h"

namespace {

// takeValue sets no other state than these two.
constexpr int kPresent = 0;
constexpr int kMissing = 2;

}  // namespace

// ---- fields ----

TReadstatDatasourceField::TReadstatDatasourceField(TVorDatasource* owner, std::string name)
    : TVorDatasourceField(owner), name_(std::move(name)) {}

TReadstatDatasourceField::~TReadstatDatasourceField() = default;

std::string TReadstatDatasourceField::name() { return name_; }
// A missing value is told by isMissing alone. takeValue then leaves value as it was, so the
// conversions below would answer with older content; ask isMissing first.
bool TReadstatDatasourceField::isNull() { return false; }
std::int64_t TReadstatDatasourceField::asInteger() { return vor::variant_to_int64(value); }
double TReadstatDatasourceField::asReal() { return vor::variant_to_double(value); }
std::string TReadstatDatasourceField::asString() { return vor::variant_to_string(value); }
bool TReadstatDatasourceField::isNotApp() { return state == 1; }
bool TReadstatDatasourceField::isMissing() { return state == kMissing; }

// ---- source ----

TReadstatDatasource::TReadstatDatasource(ParseEntry entry) : parseEntry(std::move(entry)) {}

// The list owns the fields; fieldIndex points to the same objects and must not delete them.
TReadstatDatasource::~TReadstatDatasource() {
  for (auto* field : fields) delete field;
}

void TReadstatDatasource::initialize(std::map<std::string, std::string>&) {}
bool TReadstatDatasource::isMultiple() const { return false; }
std::tuple<std::string, std::string> TReadstatDatasource::group(int) const { return {}; }
int TReadstatDatasource::groupCount() const { return 0; }
int TReadstatDatasource::currentRecordType() { return 0; }

// typeName is virtual, so the text names the concrete source, as in "Error processing SPSS file
// a.sav: ...".
void TReadstatDatasource::parseFailed(const std::string& path, const std::string& reason) const {
  throw vor::exception(fmt::format("Error processing {} file {}: {}\n", typeName(), path, reason));
}

namespace {

// Frees the parser on every path out of a parse.
struct Parser {
  readstat_parser_t* parser = readstat_parser_init();
  ~Parser() { readstat_parser_free(parser); }
};

}  // namespace

// Set in both passes, so the count is that of the file parsed last.
int TReadstatDatasource::onMetadata(readstat_metadata_t* metadata, void* context) {
  static_cast<TReadstatDatasource*>(context)->recordCount = readstat_get_row_count(metadata);
  return READSTAT_HANDLER_OK;
}

// Runs once per variable, in file order, which makes a field's index in the list the variable's
// index in the row.
int TReadstatDatasource::onVariable(int, readstat_variable_t* variable, const char*, void* context) {
  auto* self = static_cast<TReadstatDatasource*>(context);
  try {
    const char* name = readstat_variable_get_name(variable);
    auto* field = new TReadstatDatasourceField(self, name ? name : "");
    // The list takes ownership here. If two names are equal to the index, the later field takes
    // the entry, but both keep their place in the row.
    self->fields.push_back(field);
    // A nameless variable keeps its place in the row but cannot be bound.
    if (!field->name().empty()) self->fieldIndex[field->name()] = field;
    return READSTAT_HANDLER_OK;
  } catch (...) {
    self->handlerError = std::current_exception();
    return READSTAT_HANDLER_ABORT;
  }
}

// Expects a source without fields, since the handler appends to the list.
bool TReadstatDatasource::open(const std::string& path) {
  endOfFile = false;
  handlerError = nullptr;
  Parser parser;
  readstat_set_metadata_handler(parser.parser, &onMetadata);
  readstat_set_variable_handler(parser.parser, &onVariable);
  const readstat_error_t result = parseEntry(parser.parser, path.c_str(), this);
  // Looked at before the result: after an abort the library reports only that it was stopped,
  // which would hide the real cause. The exchange leaves no old error behind.
  if (handlerError) std::rethrow_exception(std::exchange(handlerError, nullptr));
  if (result != READSTAT_OK) parseFailed(path, readstat_error_message(result));
  return true;
}

// Only checks and remembers the path; the file is read in next, so this has to come first.
bool TReadstatDatasource::openData(const std::string& path) {
  if (!std::filesystem::exists(path)) throw vor::exception(fmt::format("Datasource file no found {}", path));
  endOfFile = false;
  dataPath = path;
  return true;
}

bool TReadstatDatasource::close() { return true; }
bool TReadstatDatasource::isOpen() { return false; }
std::int64_t TReadstatDatasource::recCount() { return recordCount; }
std::int64_t TReadstatDatasource::recPos() { return recordPosition; }
// There is no position to rewind: each next call parses the file from its start.
void TReadstatDatasource::first() { endOfFile = false; }
bool TReadstatDatasource::eof() { return endOfFile; }

// The data file must hold the variables the fields were made from, in the same order: values are
// routed by position, and a row is complete at the last field.
int TReadstatDatasource::onDataVariable(int index, readstat_variable_t* variable, const char*, void* context) {
  auto* self = static_cast<TReadstatDatasource*>(context);
  const char* name = readstat_variable_get_name(variable);
  const std::string text = name ? name : "";
  const auto position = static_cast<std::size_t>(index);
  // The bounds are tested before the field is touched, and the name must match exactly, case
  // included. A file with more variables than fields fails here at the first extra one.
  if (index < 0 || position >= self->fields.size() || self->fields[position]->name() != text) {
    // The message counts from 1: index 2 is reported as variable 3.
    self->handlerError = std::make_exception_ptr(vor::exception(
        fmt::format("Error processing {} file {}: variable {} '{}' is not that of the described file\n",
                    self->typeName(), self->dataPath, index + 1, text)));
    return READSTAT_HANDLER_ABORT;
  }
  // Only accepted variables count, so at the end of the list a lower number than that of the
  // fields means the file is short.
  ++self->dataVariables;
  return READSTAT_HANDLER_OK;
}

// takeValue may throw, and so may the receiver it pushes to; both end here and go on to next
// through handlerError.
int TReadstatDatasource::onValue(int row, readstat_variable_t* variable, readstat_value_t value, void* context) {
  auto* self = static_cast<TReadstatDatasource*>(context);
  try {
    return self->takeValue(row, variable, value);
  } catch (...) {
    self->handlerError = std::current_exception();
    return READSTAT_HANDLER_ABORT;
  }
}

int TReadstatDatasource::takeValue(int row, readstat_variable_t* variable, readstat_value_t value) {
  // A short file would never reach the last field and so push no row. With 5 fields and 4
  // variables, the first value already ends the parse.
  if (dataVariables != fields.size()) {
    parseFailed(dataPath, fmt::format("it has {} variables, the described file {}", dataVariables, fields.size()));
  }
  recordPosition = row;
  endOfFile = recordPosition >= recordCount;
  const int index = readstat_variable_get_index(variable);
  // An index beyond the fields throws here and is parked by onValue.
  auto* field = fields.at(static_cast<std::size_t>(index));
  field->state = kPresent;
  // Tagged missing values arrive as NaN: like system-missing ones they are no value.
  if (readstat_value_is_system_missing(value) || readstat_value_is_tagged_missing(value)) {
    // A value the file merely declares missing, such as a code 99 in a user-defined list, is not
    // tested for: it arrives as present with its number.
    field->state = kMissing;
  } else {
    switch (readstat_value_type(value)) {
      case READSTAT_TYPE_STRING: {
        const char* text = readstat_string_value(value);
        // A null text becomes an empty string that counts as present.
        field->value = std::string(text ? text : "");
        break;
      }
      // Whether plain char is signed depends on the platform; without the inner cast -1 could turn
      // into 255. Integers of each width are stored as 64-bit, reals as double.
      case READSTAT_TYPE_INT8: field->value = static_cast<std::int64_t>(static_cast<signed char>(readstat_int8_value(value))); break;
      case READSTAT_TYPE_INT16: field->value = static_cast<std::int64_t>(readstat_int16_value(value)); break;
      case READSTAT_TYPE_INT32: field->value = static_cast<std::int64_t>(readstat_int32_value(value)); break;
      case READSTAT_TYPE_FLOAT: field->value = static_cast<double>(readstat_float_value(value)); break;
      case READSTAT_TYPE_DOUBLE: field->value = readstat_double_value(value); break;
      default: break;
    }
  }
  // With 3 fields the push comes at index 2, once per row. The receiver must take what it needs
  // before it returns, because the next row overwrites the same fields.
  if (static_cast<std::size_t>(index) + 1 == fields.size() && !receiver->push()) {
    refused = true;
    return READSTAT_HANDLER_ABORT;
  }
  return READSTAT_HANDLER_OK;
}

// Returns only when the whole file was read or the parse stopped. Needs open for the fields and
// openData for the path.
void TReadstatDatasource::next(TVorPushDatasource* pushReceiver) {
  if (!pushReceiver) throw vor::exception(fmt::format("{}: records can only be read into a receiver", typeName()));
  receiver = pushReceiver;
  // The state of the pass starts afresh, so an earlier run that was refused or failed leaves no
  // trace.
  dataVariables = 0;
  refused = false;
  handlerError = nullptr;
  Parser parser;
  readstat_set_metadata_handler(parser.parser, &onMetadata);
  readstat_set_variable_handler(parser.parser, &onDataVariable);
  readstat_set_value_handler(parser.parser, &onValue);
  const readstat_error_t result = parseEntry(parser.parser, dataPath.c_str(), this);
  if (handlerError) std::rethrow_exception(std::exchange(handlerError, nullptr));
  // A refusal without an error of the receiver falls through to the result below, which the abort
  // has made a failure.
  if (refused) {
    // The receiver's own error, unsliced: its type, code and text reach the caller.
    if (auto error = receiver->lastError()) std::rethrow_exception(error);
  }
  if (result != READSTAT_OK) parseFailed(dataPath, readstat_error_message(result));
  // A file without rows never reaches the check in takeValue, so the number of variables is
  // compared here too.
  if (dataVariables != fields.size()) {
    parseFailed(dataPath, fmt::format("it has {} variables, the described file {}", dataVariables, fields.size()));
  }
}

// An unknown name answers null, not an exception.
TVorDatasourceField* TReadstatDatasource::fieldByName(const std::string& name) {
  const auto it = fieldIndex.find(name);
  return it == fieldIndex.end() ? nullptr : it->second;
}

void TReadstatDatasource::parseMetadata(const std::string& text) {
  // Only a syntax check: the sources have no settings of their own.
  const auto settings = nlohmann::json::parse(text, nullptr, true, false);
  static_cast<void>(settings);
}

// Sources made by the factory belong to the shared pointer that create returned; deleting one here
// would free it twice. Nothing is held open between calls.
void TReadstatDatasource::release() {}

TVorCreateEntityMetadata* TReadstatDatasource::parseEntityMetadata(const std::string& entityName,
                                                                   const std::string& text) {
  // The unique pointer frees the metadata if parsing throws; on success the caller owns it.
  auto metadata = std::make_unique<TVorCreateEntityMetadata>();
  TVorDatasource::parseCommonEntityMetadata(entityName, text, metadata.get());
  return metadata.release();
}

TVorCreateVariableMetadata* TReadstatDatasource::parseVariableMetadata(const TVorVariable* variable,
                                                                       const std::string& text) {
  auto metadata = std::make_unique<TVorCreateVariableMetadata>();
  TVorDatasource::parseCommonVariableMetadata(variable, text, metadata.get());
  // The index is filled by open, which must have run before. A lookup variable needs no field of
  // the file.
  if (!metadata->lookup && !fieldIndex.contains(metadata->field)) {
    throw vor::exception(
        fmt::format("{}: field '{}' not found for variable '{}'", typeName(), metadata->field, variable->fullName()));
  }
  return metadata.release();
}

std::tuple<std::string, std::string, std::string> TReadstatDatasource::metadataSchema() { return {}; }
bool TReadstatDatasource::isPush() { return true; }

// ---- the two types ----

TSpssDatasource::TSpssDatasource() : TReadstatDatasource(&readstat_parse_sav) {}
std::string TSpssDatasource::typeName() const { return "SPSS"; }

TStataDatasource::TStataDatasource() : TReadstatDatasource(&readstat_parse_dta) {}
std::string TStataDatasource::typeName() const { return "STATA"; }

TVorSPSSDatasourceFactory::~TVorSPSSDatasourceFactory() = default;
// Each call makes a new source with fields and state of its own.
std::shared_ptr<TVorDatasource> TVorSPSSDatasourceFactory::create() { return std::make_shared<TSpssDatasource>(); }
std::string TVorSPSSDatasourceFactory::typeName() { return "SPSS"; }
std::string TVorSPSSDatasourceFactory::description() { return "SPSS Vortab datasource"; }

TVorSTATADatasourceFactory::~TVorSTATADatasourceFactory() = default;
std::shared_ptr<TVorDatasource> TVorSTATADatasourceFactory::create() { return std::make_shared<TStataDatasource>(); }
std::string TVorSTATADatasourceFactory::typeName() { return "STATA"; }
std::string TVorSTATADatasourceFactory::description() { return "STATA Vortab datasource"; }
