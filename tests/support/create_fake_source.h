/*
 * The source owns the rows and one field object per name; a field holds no value but reads its
 * column from the source's current record each time it is asked. openData rewinds to the start.
 * After it, next either makes one more record current, or in push mode sends the rows through the
 * receiver in a single call and returns with none current. The public members set the answers
 * beforehand and tell afterwards what happened.
 */
#pragma once

// An in-memory data source for database-creation tests: named fields over a table of text records,
// pulled one by one or pushed to the receiver, with optional record types. A field reads "" as not
// applicable and "*" as missing. Positions count records, so recPos is the number read so far.

#include <charconv>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "vorengine/datasource.h"
#include "vorengine/exception.h"
#include "vorengine/variable.h"

namespace vortest {

class CreateFakeSource;

class CreateFakeField : public TVorDatasourceField {
 public:
  CreateFakeField(CreateFakeSource* owner, std::string name, std::size_t column);
  std::string name() override { return name_; }
  bool isNull() override { return text().empty(); }
  std::int64_t asInteger() override {
    const std::string value = text();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars skips no spaces and stops at the first character that is no digit, so the end
    // must be compared too: "12a" yields 12 but stops early and is refused, as are " 3" and "*".
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
      throw vor::exception("FAKECREATE: field '" + name_ + "' holds no integer: '" + value + "'");
    }
    return number;
  }
  // std::stod throws on "" and "*", so test isNotApp and isMissing first.
  double asReal() override { return std::stod(text()); }
  std::string asString() override { return text(); }
  bool isNotApp() override { return text().empty(); }
  bool isMissing() override { return text() == "*"; }

 private:
  std::string text();

  std::string name_;
  std::size_t column_;
  CreateFakeSource* source_;
};

class CreateFakeSource : public TVorDatasource {
 public:
  CreateFakeSource(std::vector<std::string> fieldNames, std::vector<std::vector<std::string>> rows, bool push = false)
      : rows_(std::move(rows)), push_(push) {
    for (std::size_t i = 0; i < fieldNames.size(); ++i) {
      // Fields point back to this source, so it must stay at its address. A repeated name keeps
      // only the later column: with A, B, A the field A reads column 2.
      fields_[fieldNames[i]] = std::make_unique<CreateFakeField>(this, fieldNames[i], i);
    }
  }

  // (record name, record-type value) per record type, and the column that holds the type.
  std::vector<std::pair<std::string, std::string>> groups;
  // Counted from 0; the column must hold a number in each row when currentRecordType is used.
  std::size_t typeColumn = 0;
  // What recCount answers; by default the number of rows.
  std::int64_t reportedCount = -2;
  bool openAnswer = true;
  bool openDataAnswer = true;
  // What the source saw: records handed out, whether a receiver stopped it, closes.
  std::int64_t delivered = 0;
  bool stoppedByReceiver = false;
  int closes = 0;
  std::string openedData;

  std::string typeName() const override { return "FAKECREATE"; }
  void initialize(std::map<std::string, std::string>&) override {}
  bool isMultiple() const override { return !groups.empty(); }
  std::tuple<std::string, std::string> group(int i) const override {
    return {groups.at(static_cast<std::size_t>(i)).first, groups.at(static_cast<std::size_t>(i)).second};
  }
  int groupCount() const override { return static_cast<int>(groups.size()); }
  int currentRecordType() override { return current_ != nullptr ? std::stoi(current_->at(typeColumn)) : 0; }
  bool open(const std::string&) override { return openAnswer; }
  bool openData(const std::string& path) override {
    openedData = path;
    // Only the reading state is reset; delivered and closes go on adding up over several openings.
    position_ = 0;
    current_ = nullptr;
    atEnd_ = false;
    return openDataAnswer;
  }
  bool close() override {
    ++closes;
    return true;
  }
  bool isOpen() override { return true; }
  std::int64_t recCount() override {
    // -2 stands for not set, so a test can have 0 or -1 reported as they are.
    return reportedCount == -2 ? static_cast<std::int64_t>(rows_.size()) : reportedCount;
  }
  std::int64_t recPos() override { return position_; }
  void first() override {}
  void next(TVorPushDatasource* receiver) override {
    if (!push_) {
      // The end shows only on the call after the last record: with 3 rows, eof turns true at the
      // fourth next.
      if (position_ >= static_cast<std::int64_t>(rows_.size())) {
        atEnd_ = true;
        current_ = nullptr;
        return;
      }
      current_ = &rows_[static_cast<std::size_t>(position_++)];
      ++delivered;
      return;
    }
    for (const auto& row : rows_) {
      current_ = &row;
      ++position_;
      ++delivered;
      // A refused row has already been counted: refusing the second leaves delivered and recPos at
      // 2.
      if (!receiver->push()) {
        stoppedByReceiver = true;
        break;
      }
    }
    // eof becomes true after a refusal as well; stoppedByReceiver tells the two apart.
    current_ = nullptr;
    atEnd_ = true;
  }
  bool eof() override { return atEnd_; }
  TVorDatasourceField* fieldByName(const std::string& name) override {
    const auto found = fields_.find(name);
    return found == fields_.end() ? nullptr : found->second.get();
  }
  void parseMetadata(const std::string&) override {}
  void release() override {}
  TVorCreateEntityMetadata* parseEntityMetadata(const std::string& entityName, const std::string& text) override {
    auto* metadata = new TVorCreateEntityMetadata();
    parseCommonEntityMetadata(entityName, text, metadata);
    return metadata;
  }
  TVorCreateVariableMetadata* parseVariableMetadata(const TVorVariable* variable, const std::string& text) override {
    auto* metadata = new TVorCreateVariableMetadata();
    parseCommonVariableMetadata(variable, text, metadata);
    return metadata;
  }
  std::tuple<std::string, std::string, std::string> metadataSchema() override { return {}; }
  bool isPush() override { return push_; }

  const std::vector<std::string>* current() const { return current_; }

 private:
  std::vector<std::vector<std::string>> rows_;
  bool push_;
  std::map<std::string, std::unique_ptr<CreateFakeField>> fields_;
  const std::vector<std::string>* current_ = nullptr;
  std::int64_t position_ = 0;
  bool atEnd_ = false;
};

// Both bodies stand after the source because they need its complete type, here to pass owner to
// the base class and below to call current.
inline CreateFakeField::CreateFakeField(CreateFakeSource* owner, std::string name, std::size_t column)
    : TVorDatasourceField(owner), name_(std::move(name)), column_(column), source_(owner) {}

inline std::string CreateFakeField::text() {
  const auto* row = source_->current();
  if (row == nullptr) throw vor::exception("FAKECREATE: no current record");
  return row->at(column_);
}

}  // namespace vortest
