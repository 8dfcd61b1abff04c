/*
 * Serves canned rows through the data-source interface and logs the calls made on it, so a test
 * can check both the values and the order of calls. read() moves current_ to the next row, and the
 * field objects, which hold the address of that pointer, then show the new row without being
 * touched. The pull source advances one row per next(); the push source inherits the same cursor
 * but runs it to the end inside a single next(), asking the receiver after each row. The factory
 * template at the end makes either of them.
 */
#pragma once

// The data sources of the test plug-in "fakesource": a pull source and a push source over four
// fixed records of two record types. Everything is inline so that a host test can name these
// types (dynamic_cast, reading the call trace) without linking the plug-in.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "vorengine/datasource.h"
#include "vorengine/exception.h"
#include "vorengine/variable.h"

namespace fakesource {

// Made anew on each call: static data of inline functions would be unique symbols, which keep
// the plug-in from ever being unloaded.
// Record type, code, age ("*" missing, "-" not applicable), name.
inline std::vector<std::string> fieldNames() { return {"RECTYPE", "CODE", "AGE", "NAME"}; }
// The values stand in the order of fieldNames(), since a column index found there is used directly
// on a row. AGE shows a number, a missing mark and a not-applicable mark.
inline std::vector<std::vector<std::string>> records() {
  return {{"1", "H01", "-", ""}, {"2", "H01", "34", "Ana"}, {"2", "H01", "*", "Luis"}, {"2", "H01", "7", "Rosa"}};
}
// Each record counts as one line of its fields joined by commas.
inline std::int64_t recordBytes(const std::vector<std::string>& record) {
  // The extra 1 per value pays for a comma or the line end: the row 2, H01, 34, Ana takes 1+3+2+3
  // characters plus 4, so 13 bytes.
  std::int64_t bytes = 0;
  for (const auto& value : record) bytes += static_cast<std::int64_t>(value.size()) + 1;
  return bytes;
}

}  // namespace fakesource

// The fake sources' own binding: the common one plus the field's column.
class FakeVariableMetadata : public TVorCreateVariableMetadata {
 public:
  // Stays -1 for a lookup binding, which parseVariableMetadata() does not tie to a column.
  int column = -1;
};

class FakeField : public TVorDatasourceField {
 public:
  // current is the address of the source's row pointer, not a row, so one field object serves all
  // rows. The source must outlive the field and stay at its address.
  FakeField(TVorDatasource* owner, int column, const std::vector<std::string>* const* current)
      : TVorDatasourceField(owner), column_(column), current_(current) {}

  std::string name() override { return fakesource::fieldNames()[static_cast<std::size_t>(column_)]; }
  // Only empty text is null. The marks "-" and "*" are not, and have their own tests below.
  bool isNull() override { return text().empty(); }
  std::int64_t asInteger() override {
    const std::string value = text();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be a number: "34x" stops early and fails, and so do "-", "*" and empty
    // text. Callers therefore test for the special values before asking for a number.
    if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
      throw vor::exception("FAKEPULL: field '" + name() + "' holds no integer: '" + value + "'");
    }
    return number;
  }
  // Goes through asInteger(), so text with a fraction throws here as well.
  double asReal() override { return static_cast<double>(asInteger()); }
  std::string asString() override { return text(); }
  bool isNotApp() override { return text() == "-"; }
  bool isMissing() override { return text() == "*"; }

 private:
  std::string text() {
    // There is no row before the first read, nor after first() or close().
    if (*current_ == nullptr) throw vor::exception("FAKEPULL: no current record");
    return (**current_)[static_cast<std::size_t>(column_)];
  }

  int column_;
  const std::vector<std::string>* const* current_;
};

// One record type of the fake sources.
class FakeRecord : public TVorDatasourceRecord {
 public:
  FakeRecord(TVorDatasource* owner, std::string name, std::string type)
      : TVorDatasourceRecord(owner), name(std::move(name)), type(std::move(type)) {}
  TVorDatasource* source() const { return owner_; }

  std::string name;
  // The RECTYPE value of its rows, so "2" for PERSON.
  std::string type;
};

// A pull source that notes every call it gets, in order.
class FakePullSource : public TVorDatasource {
 public:
  FakePullSource() {
    // Fields are made in column order, which lets fieldByName() use a column index on fields_.
    for (int i = 0; i < static_cast<int>(fakesource::fieldNames().size()); ++i) {
      fields_.push_back(std::make_unique<FakeField>(this, i, &current_));
    }
    records_.push_back(std::make_unique<FakeRecord>(this, "HOUSE", "1"));
    records_.push_back(std::make_unique<FakeRecord>(this, "PERSON", "2"));
  }

  // Mutable because const operations such as typeName() and groupCount() add to the trace too.
  mutable std::vector<std::string> calls;
  std::map<std::string, std::string> settings;
  std::string metadata;

 protected:
  void parseCommonEntityMetadata(const std::string& entityName, const std::string& text,
                                 TVorCreateEntityMetadata* binding) override {
    // Logged before forwarding, so the trace shows this step after the parseEntityMetadata entry
    // that led to it.
    calls.push_back("parseCommonEntityMetadata");
    TVorDatasource::parseCommonEntityMetadata(entityName, text, binding);
  }
  void parseCommonVariableMetadata(const TVorVariable* variable, const std::string& text,
                                   TVorCreateVariableMetadata* binding) override {
    calls.push_back("parseCommonVariableMetadata");
    TVorDatasource::parseCommonVariableMetadata(variable, text, binding);
  }

 public:
  std::string typeName() const override {
    calls.push_back("typeName");
    return kind();
  }
  void initialize(std::map<std::string, std::string>& values) override {
    calls.push_back("initialize");
    settings = values;
  }
  bool isMultiple() const override {
    calls.push_back("isMultiple");
    return true;
  }
  std::tuple<std::string, std::string> group(int i) const override {
    calls.push_back("group");
    // An index out of range gives two empty strings instead of an error.
    if (i < 0 || i >= static_cast<int>(records_.size())) return {};
    const auto& record = *records_[static_cast<std::size_t>(i)];
    return {record.name, record.type};
  }
  int groupCount() const override {
    calls.push_back("groupCount");
    return static_cast<int>(records_.size());
  }
  int currentRecordType() override {
    calls.push_back("currentRecordType");
    // Column 0 is RECTYPE, so the result is 1 or 2 on a row and 0 when there is none.
    return current_ != nullptr ? std::atoi((*current_)[0].c_str()) : 0;
  }
  // Leaves open_ alone: isOpen() turns true only after openData().
  bool open(const std::string& path) override {
    calls.push_back("open " + path);
    return true;
  }
  bool openData(const std::string& path) override {
    calls.push_back("openData " + path);
    open_ = true;
    return true;
  }
  bool close() override {
    calls.push_back("close");
    open_ = false;
    // Drops the row but keeps next_ and position_; first() is what rewinds them.
    current_ = nullptr;
    return true;
  }
  bool isOpen() override {
    calls.push_back("isOpen");
    return open_;
  }
  // The total is in bytes, not rows: 9+13+13+13 = 48. recPos() uses the same unit and reaches 48
  // after the last row, so the two can be compared as progress.
  std::int64_t recCount() override {
    calls.push_back("recCount");
    std::int64_t bytes = 0;
    for (const auto& record : rows_) bytes += fakesource::recordBytes(record);
    return bytes;
  }
  std::int64_t recPos() override {
    calls.push_back("recPos");
    return position_;
  }
  void first() override {
    calls.push_back("first");
    next_ = 0;
    position_ = 0;
    current_ = nullptr;
  }
  void next(TVorPushDatasource*) override {
    calls.push_back("next");
    read();
  }
  bool eof() override {
    calls.push_back("eof");
    // Turns true as soon as the last row has been read, while that row is still current. A reading
    // loop therefore tests eof() before next(), not after.
    return next_ >= rows_.size();
  }
  TVorDatasourceField* fieldByName(const std::string& name) override {
    calls.push_back("fieldByName " + name);
    const int column = columnOf(name);
    // An unknown name gives null. The field stays owned by the source.
    return column < 0 ? nullptr : fields_[static_cast<std::size_t>(column)].get();
  }
  void parseMetadata(const std::string& text) override {
    calls.push_back("parseMetadata");
    metadata = text;
  }
  void release() override { calls.push_back("release"); }
  TVorCreateEntityMetadata* parseEntityMetadata(const std::string& entityName, const std::string& text) override {
    calls.push_back("parseEntityMetadata " + entityName);
    // The unique_ptr frees the binding if the common parsing throws; release() then passes
    // ownership to the caller.
    auto binding = std::make_unique<TVorCreateEntityMetadata>();
    parseCommonEntityMetadata(entityName, text, binding.get());
    return binding.release();
  }
  TVorCreateVariableMetadata* parseVariableMetadata(const TVorVariable* variable, const std::string& text) override {
    calls.push_back("parseVariableMetadata " + variable->fullName());
    auto binding = std::make_unique<FakeVariableMetadata>();
    parseCommonVariableMetadata(variable, text, binding.get());
    // The column is looked up after the common parsing has had the binding, because it depends on
    // lookup and field. An unknown field fails here, before any row is read.
    if (!binding->lookup) {
      binding->column = columnOf(binding->field);
      if (binding->column < 0) {
        throw vor::exception(kind() + ": field '" + binding->field + "' not found for variable '" +
                             variable->fullName() + "'");
      }
    }
    return binding.release();
  }
  std::tuple<std::string, std::string, std::string> metadataSchema() override {
    calls.push_back("metadataSchema");
    return {};
  }
  bool isPush() override {
    calls.push_back("isPush");
    return false;
  }

  const std::vector<std::unique_ptr<FakeRecord>>& recordTypes() const { return records_; }

 protected:
  // Virtual so that typeName() and the error texts in the shared code carry the name of the
  // derived source.
  virtual std::string kind() const { return "FAKEPULL"; }

  static int columnOf(const std::string& name) {
    const auto names = fakesource::fieldNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
  // Makes the next record current.
  void read() {
    // Checked before anything moves, so a failed read leaves the cursor as it was.
    if (next_ >= rows_.size()) throw vor::exception(kind() + ": read past the last record");
    current_ = &rows_[next_++];
    position_ += fakesource::recordBytes(*current_);
  }

 private:
  // Const, so the rows never move and current_ can point into them.
  const std::vector<std::vector<std::string>> rows_ = fakesource::records();
  std::vector<std::unique_ptr<FakeField>> fields_;
  std::vector<std::unique_ptr<FakeRecord>> records_;
  const std::vector<std::string>* current_ = nullptr;
  std::size_t next_ = 0;
  std::int64_t position_ = 0;
  bool open_ = false;
};

// A push source: one next hands every record to the receiver and stops when it fails, after
// noting the receiver's error as it reached the plug-in.
class FakePushSource : public FakePullSource {
 public:
  bool isPush() override {
    calls.push_back("isPush");
    return true;
  }
  void next(TVorPushDatasource* receiver) override {
    calls.push_back("next");
    // These calls go through the logging methods, so a full run over four rows adds one first and
    // five eof entries to the trace, besides what the receiver causes.
    first();
    while (!eof()) {
      read();
      // On refusal the loop ends with the refused row still current.
      if (receiver->push()) continue;
      const std::exception_ptr error = receiver->lastError();
      if (!error) {
        receiverError = "none";
        return;
      }
      // Rethrowing is the way to learn the type behind an exception_ptr. The engine's type is
      // tried first to get its own prefix; an exception of neither kind leaves next().
      try {
        std::rethrow_exception(error);
      } catch (const vor::exception& e) {
        receiverError = std::string("vor::exception: ") + e.what();
      } catch (const std::exception& e) {
        receiverError = std::string("std::exception: ") + e.what();
      }
      return;
    }
  }

  // Empty until a push is refused; "none" means it was refused without a stored error.
  std::string receiverError;

 protected:
  std::string kind() const override { return "FAKEPUSH"; }
};

// The factory of both fake sources.
template <typename Source>
class FakeFactory : public TVorDatasourceFactory {
 public:
  explicit FakeFactory(std::string name) : name_(std::move(name)) {}
  std::shared_ptr<TVorDatasource> create() override { return std::make_shared<Source>(); }
  std::string typeName() override { return name_; }
  std::string description() override { return name_ + " test source"; }

 private:
  std::string name_;
};
