#include "datasource/cspro_datasource.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "foundation/messages.h"
#include "foundation/text.h"
#include "vorengine/encoding.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace {

constexpr int fileNotFound = 8;    // file.not-found
constexpr int runtimeError = 96;   // runtime.error

const char* skipSpace(const char* p, const char* end) {
  while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')) ++p;
  return p;
}

// The std::stoi / std::stoll contract (leading blanks, sign, leading digits), with its texts, but
// free of the process locale.
template <typename T>
T leadingInteger(const std::string& text, const char* invalid, const char* outOfRange) {
  const char* end = text.data() + text.size();
  const char* p = skipSpace(text.data(), end);
  if (p < end && *p == '+' && p + 1 < end && p[1] != '-' && p[1] != '+') ++p;
  T value = 0;
  const auto [ptr, ec] = std::from_chars(p, end, value, 10);
  if (ec == std::errc::invalid_argument || ptr == p) throw std::invalid_argument(invalid);
  if (ec == std::errc::result_out_of_range) throw std::out_of_range(outOfRange);
  return value;
}

int toInt(const std::string& text) { return leadingInteger<int>(text, "invalid stoi argument", "stoi argument out of range"); }

// A line of a data file keeps at least this many bytes whatever its items reach.
constexpr std::size_t kMinimumLineBytes = 1 << 16;
// A data line is read into memory this many bytes at a time.
constexpr std::size_t kLineChunkBytes = 1 << 16;

// The length of text once an incomplete UTF-8 sequence at its end is dropped.
std::size_t completeUtf8(const char* text, std::size_t length) {
  std::size_t start = length;
  while (start > 0 && length - start < 4 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return length;
  const auto lead = static_cast<unsigned char>(text[start - 1]);
  const std::size_t needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return length - (start - 1) < needed ? start - 1 : length;
}

// One line without its line end; a CR before the LF is not part of it.
bool getTextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// The text from 1-based start of length code units, shorter when the line ends first; a start past
// the end plus one throws std::out_of_range.
std::string cut(const std::u16string& line, int start, int length) {
  const auto pos = static_cast<std::size_t>(static_cast<std::int64_t>(start) - 1);
  if (start < 1) throw std::out_of_range(fmt::format("position {} before the start of the line", start));
  if (pos > line.size()) {
    throw std::out_of_range(fmt::format("position {} past the end of a line of {}", start, line.size()));
  }
  return vor::utf16to8(line.substr(pos, length < 0 ? 0 : static_cast<std::size_t>(length)));
}

}  // namespace

TCSProDatasourceRecord::TCSProDatasourceRecord(const TCSProDatasourceRecord& other)
    : TVorDatasourceRecord(other.owner_), name(other.name), recordTypeValue(other.recordTypeValue) {}

TCSProDatasourceRecord& TCSProDatasourceRecord::operator=(const TCSProDatasourceRecord& other) {
  owner_ = other.owner_;
  name = other.name;
  recordTypeValue = other.recordTypeValue;
  return *this;
}

TCSProDatasourceRecord::~TCSProDatasourceRecord() = default;

TCSProDatasourceField::TCSProDatasourceField(const TCSProDatasourceField& other)
    : TVorDatasourceField(const_cast<TCSProDatasourceField&>(other).owner()),
      name_(other.name_),
      start_(other.start_),
      length_(other.length_),
      record_(other.record_),
      value_(other.value_) {}

// The owner is fixed at construction; the copy takes every item member.
TCSProDatasourceField& TCSProDatasourceField::operator=(const TCSProDatasourceField& other) {
  name_ = other.name_;
  start_ = other.start_;
  length_ = other.length_;
  record_ = other.record_;
  value_ = other.value_;
  return *this;
}

TCSProDatasourceField::~TCSProDatasourceField() = default;

std::int64_t TCSProDatasourceField::asInteger() {
  return leadingInteger<std::int64_t>(value_, "invalid stoll argument", "stoll argument out of range");
}

double TCSProDatasourceField::asReal() {
  const char* end = value_.data() + value_.size();
  const char* p = skipSpace(value_.data(), end);
  if (p < end && *p == '+' && p + 1 < end && p[1] != '-' && p[1] != '+') ++p;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(p, end, value);
  if (ec == std::errc::invalid_argument || ptr == p) throw std::invalid_argument("invalid stod argument");
  if (ec == std::errc::result_out_of_range) throw std::out_of_range("stod argument out of range");
  // "nan" and "inf" parse, but no census value is one: they would poison every sum.
  if (!std::isfinite(value)) throw std::invalid_argument("invalid stod argument");
  return value;
}

bool TCSProDatasourceField::isNotApp() {
  std::string copy = value_;
  return vor::trim(copy).empty();
}

TCSproVariableMetadata::~TCSproVariableMetadata() = default;

TCSProDatasource::TCSProDatasource() = default;

TCSProDatasource::~TCSProDatasource() {
  for (auto* field : fields_) delete field;
  for (auto* record : records_) delete record;
}

std::tuple<std::string, std::string> TCSProDatasource::group(int i) const {
  if (i < 0 || i >= groupCount()) return {};
  return {records_[static_cast<std::size_t>(i)]->name, records_[static_cast<std::size_t>(i)]->recordTypeValue};
}

// As atoi: the leading integer, 0 when there is none (or it does not fit).
int TCSProDatasource::currentRecordType() {
  try {
    return toInt(currentRecordType_);
  } catch (const std::exception&) {
    return 0;
  }
}

bool TCSProDatasource::open(const std::string& path) {
  spdlog::debug("<CSPRO> opening dcf file {}", path);
  if (!std::filesystem::exists(path)) throw vor::exception(fmt::format("Datasource file no found {}", path));
  try {
    loadDcf(path);
    return true;
  } catch (const vor::exception&) {
    return false;
  }
}

void TCSProDatasource::loadDcf(const std::string& path) {
  std::ifstream in(path);
  if (!in.is_open()) throw vor::errorException(fileNotFound, path);
  recordTypeStart_ = 0;
  recordTypeLen_ = 0;
  std::string line;
  while (getTextLine(in, line)) {
    switch (getSectionType(line)) {
      case 1: parseDictionary(in); break;
      case 2: parseRecord(in); break;
      case 3: parseField(in); break;
      default: break;
    }
  }
}

int TCSProDatasource::getSectionType(std::string line) {
  vor::trim(line);
  if (vor::toLowerCopy(line).find("[dictionary]") != std::string::npos) return 1;
  if (vor::stricmp(line, "[Record]")) return 2;
  if (vor::stricmp(line, "[Item]")) return 3;
  if (vor::stricmp(line, "[ValueSet]")) return 4;
  return 0;
}

namespace {

// The key and value lines of one section, up to an empty line or the end of the file.
template <typename Handle>
void readSection(std::istream& in, Handle handle) {
  std::string line;
  while (getTextLine(in, line)) {
    vor::trim(line);
    if (line.empty()) break;
    const auto [key, value] = vor::separate(line, '=');
    handle(key, value);
  }
}

}  // namespace

void TCSProDatasource::parseDictionary(std::istream& in) {
  readSection(in, [this](const std::string& key, const std::string& value) {
    if (vor::stricmp(key, "RecordTypeStart")) recordTypeStart_ = toInt(value);
    if (vor::stricmp(key, "RecordTypeLen")) recordTypeLen_ = toInt(value);
  });
  spdlog::debug("<CSPRO> DCF dictionary RecordTypeStart={}, RecordTypeLen={}", recordTypeStart_, recordTypeLen_);
}

void TCSProDatasource::parseRecord(std::istream& in) {
  auto record = std::make_unique<TCSProDatasourceRecord>(this);
  readSection(in, [&record](const std::string& key, const std::string& value) {
    if (vor::stricmp(key, "Name")) record->name = value;
    if (vor::stricmp(key, "RecordTypeValue")) {
      record->recordTypeValue = value;
      vor::remove(record->recordTypeValue, '\'');
    }
  });
  spdlog::debug("<CSPRO>   parsed record {}", record->name);
  records_.push_back(record.release());
}

void TCSProDatasource::parseField(std::istream& in) {
  auto field = std::make_unique<TCSProDatasourceField>(this);
  readSection(in, [&field](const std::string& key, const std::string& value) {
    if (vor::stricmp(key, "Name")) field->name_ = value;
    if (vor::stricmp(key, "Start")) field->start_ = toInt(value);
    if (vor::stricmp(key, "Len")) field->length_ = toInt(value);
  });
  if (isMultiple()) field->record_ = records_.back();
  TCSProDatasourceField* item = field.release();
  fields_.push_back(item);
  fieldIndex_[item->name_] = item;
}

bool TCSProDatasource::openData(const std::string& path) {
  spdlog::debug("<CSPRO> opening data file {}", path);
  dataPath_ = path;
  rowNo_ = 0;
  atEnd_ = false;
  skipped_ = TVorSkippedRecords();
  // A UTF-16 unit of an item takes at most three bytes (a pair of them, four).
  std::int64_t units = static_cast<std::int64_t>(recordTypeStart_) + recordTypeLen_;
  for (const auto* field : fields_) {
    units = std::max<std::int64_t>(units, static_cast<std::int64_t>(field->start_) + field->length_);
  }
  const auto reach = static_cast<std::size_t>(std::max<std::int64_t>(units, 0));
  lineLimit_ = std::max<std::size_t>(kMinimumLineBytes, reach * 3 + 8);
  recordTypes_.clear();
  for (const auto* record : records_) {
    try {
      recordTypes_.push_back(toInt(record->recordTypeValue));
    } catch (const std::exception&) {
      // Creation refuses such a dictionary before it reads a line.
    }
  }
  if (data_.is_open()) data_.close();
  data_.clear();
  data_.open(path);
  // A source without its data would otherwise make an empty database that looks created.
  if (!data_.is_open()) throw vor::exception(fmt::format("Datasource file no found {}", path));
  return true;
}

bool TCSProDatasource::close() {
  if (data_.is_open()) data_.close();
  return true;
}

std::int64_t TCSProDatasource::recCount() { return vor::fileSize(dataPath_); }

bool TCSProDatasource::readDataLine() {
  currentLine_.clear();
  lineBytes_ = 0;
  if (!data_.is_open()) {
    atEnd_ = true;
    return false;
  }
  // The line is read a chunk at a time, so memory follows the line as it is, not the reach the
  // dictionary claims for its items (a start column of a billion would otherwise be allocated).
  lineBuffer_.resize(kLineChunkBytes + 1);
  std::size_t extractedTotal = 0;
  bool truncated = false;
  for (;;) {
    const std::size_t room = lineLimit_ - currentLine_.size();
    const std::size_t ask = std::min(kLineChunkBytes, room);
    data_.getline(lineBuffer_.data(), static_cast<std::streamsize>(ask + 1));
    const auto extracted = static_cast<std::size_t>(data_.gcount());
    extractedTotal += extracted;
    if (!data_.fail()) {
      // The line ended at a line end (counted by gcount) or at the end of the file.
      currentLine_.append(lineBuffer_.data(), data_.eof() ? extracted : extracted - 1);
      break;
    }
    if (extractedTotal == 0) {
      atEnd_ = true;
      return false;
    }
    currentLine_.append(lineBuffer_.data(), extracted);
    // Nothing more after a full chunk: the line ended at the end of the file.
    if (extracted == 0 && data_.eof()) break;
    data_.clear();
    if (ask == room) {
      truncated = true;
      break;
    }
  }
  if (truncated) {
    data_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    lineBytes_ = static_cast<std::int64_t>(data_.gcount()) - (data_.eof() ? 0 : 1);
    const std::size_t complete = completeUtf8(currentLine_.data(), currentLine_.size());
    lineBytes_ += static_cast<std::int64_t>(currentLine_.size() - complete);
    currentLine_.resize(complete);
  } else if (!currentLine_.empty() && currentLine_.back() == '\r') {
    currentLine_.pop_back();
  }
  if (vor::starts_with_bom(currentLine_)) currentLine_.erase(0, 3);
  lineBytes_ += static_cast<std::int64_t>(currentLine_.size());
  return true;
}

void TCSProDatasource::next(TVorPushDatasource*) {
  ++rowNo_;
  // Empty lines are passed over but counted, so the row counter stays the file's line number and
  // no record is made again from the values of the line before.
  while (readDataLine() && currentLine_.empty()) ++rowNo_;
  if (currentLine_.empty()) return;
  cutLine();
}

void TCSProDatasource::cutLine() {
  const TCSProDatasourceField* taken = nullptr;
  try {
    const std::u16string line = vor::utf8to16(currentLine_);
    bytePos_ += lineBytes_;
    if (isMultiple()) {
      currentRecordType_ = cut(line, recordTypeStart_, recordTypeLen_);
      noteUnknownType();
      for (auto* field : fields_) {
        taken = field;
        if (field->record_ && !vor::stricmp(field->record_->recordTypeValue, currentRecordType_)) continue;
        // On a short line the part that is there is taken; an item that starts after it is empty.
        if (field->start_ < 1 || static_cast<std::size_t>(field->start_) > line.size()) {
          field->value_.clear();
        } else {
          field->value_ = cut(line, field->start_, field->length_);
        }
      }
    } else {
      for (auto* field : fields_) {
        taken = field;
        field->value_ = cut(line, field->start_, field->length_);
      }
    }
  } catch (const std::exception& e) {
    const std::string detail = taken ? fmt::format("field={}, rowno={}, error={}", taken->name_, rowNo_, e.what())
                                     : fmt::format("rowno={}, error={}", rowNo_, e.what());
    throw vor::errorException(runtimeError, detail);
  }
}

void TCSProDatasource::noteUnknownType() {
  const int type = currentRecordType();
  if (std::find(recordTypes_.begin(), recordTypes_.end(), type) != recordTypes_.end()) return;
  skipped_.unknownType(rowNo_, currentRecordType_);
}

TVorDatasourceField* TCSProDatasource::fieldByName(const std::string& name) {
  const auto it = fieldIndex_.find(name);
  return it == fieldIndex_.end() ? nullptr : it->second;
}

void TCSProDatasource::parseMetadata(const std::string&) { spdlog::debug("<CSPRO> parsing metadata"); }

// The source belongs to the shared pointer its factory made, so it must not delete itself here;
// releasing gives up the data file, the one resource it holds outside memory.
void TCSProDatasource::release() { close(); }

TVorCreateEntityMetadata* TCSProDatasource::parseEntityMetadata(const std::string& entityName,
                                                                const std::string& text) {
  spdlog::debug("<CSPRO> parsing entity metadata {}", entityName);
  auto metadata = std::make_unique<TVorCreateEntityMetadata>();
  parseCommonEntityMetadata(entityName, text, metadata.get());
  return metadata.release();
}

TVorCreateVariableMetadata* TCSProDatasource::parseVariableMetadata(const TVorVariable* variable,
                                                                    const std::string& text) {
  spdlog::debug("<CSPRO> parsing variable metadata {}", variable->fullName());
  auto metadata = std::make_unique<TCSproVariableMetadata>();
  parseCommonVariableMetadata(variable, text, metadata.get());
  if (!metadata->lookup && fieldIndex_.find(metadata->field) == fieldIndex_.end()) {
    throw vor::exception(
        fmt::format("{}: field '{}' not found for variable '{}'", typeName(), metadata->field, variable->fullName()));
  }
  return metadata.release();
}

TVorCSProDatasourceFactory::~TVorCSProDatasourceFactory() = default;

namespace vor {

void registerCSProDatasource() { registerDatasourceType(std::make_shared<TVorCSProDatasourceFactory>()); }

}  // namespace vor
