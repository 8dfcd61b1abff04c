#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vorengine/export.h"
#include "vorengine/variable.h"
#include "vorengine/variant.h"

class TVorDictionary;
// Per-variable state of database creation; defined with the storage that writes entity files.
struct TVorCreteVariableRuntimeData;
// The columnar reader of a local variable's file; private to the engine.
struct TVorVariableLocalReader;

// What every concrete variable shares: value labels indexed by value text, valid ranges and the
// record-by-record value interface that storage classes fill in.
class VOR_API TVorVariableInternal : public TVorVariable {
 public:
  explicit TVorVariableInternal(TVorEntity* entity);
  ~TVorVariableInternal() override;

  bool addValueLabel(const std::string& value, const std::string& label) override;
  void setValueLabels(std::map<std::string, std::string> labels) override;
  std::string valueLabel(vor::vor_variant value) override;
  std::string valueLabel(const std::string& value) override;

  virtual void open() = 0;
  virtual void close() = 0;
  virtual bool next() = 0;
  virtual std::int64_t asInteger() = 0;
  virtual double asReal() = 0;
  // Null for variables that hold no text values.
  virtual const char* asString() = 0;
  virtual double asDouble();
  virtual vor::vor_variant value();
  virtual void setInteger(std::int64_t value) = 0;
  virtual void setReal(double value) = 0;
  virtual void setString(const char* value) = 0;
  virtual void seek(std::int64_t record);
  virtual void enableSeek();
  virtual std::shared_ptr<TVorCreteVariableRuntimeData> createLoadState();
  virtual std::shared_ptr<TVorCreteVariableRuntimeData> loadState();
  virtual void write();
  // True when there are no ranges or one of the closed ranges holds the value (never for NaN).
  virtual bool inValidRange(double value);
  virtual void setLocal(bool local);

  const std::vector<std::pair<double, double>>& validRanges() const { return ranges_; }
  void setValidRanges(std::vector<std::pair<double, double>> ranges) { ranges_ = std::move(ranges); }
  TVorDictionary* dictionary() const { return dictionary_; }

  // The current value as the text of a record code: the text value, or the number's decimal
  // text for variables without text values.
  std::string codeText();

  // Kinds that count their text changes bump textChanges whenever their text may have changed,
  // so that a reader holding on to a text can tell it still holds without comparing bytes (a
  // table's area key repeats for millions of records). Other kinds must be compared.
  bool countsTextChanges() const { return countsTextChanges_; }
  std::uint64_t textChanges() const { return textChanges_; }

 protected:
  void countTextChanges() { countsTextChanges_ = true; }
  void textChanged() { ++textChanges_; }

 private:
  std::uint64_t textChanges_ = 0;
  bool countsTextChanges_ = false;
  std::map<std::string, TVorVariableValueLabelData*> labelIndex_;
  std::vector<std::pair<double, double>> ranges_;
  TVorDictionary* dictionary_;
};

// A variable whose values were saved to a one-column file of their own.
class VOR_API TVorVariableLocal : public TVorVariableInternal {
 public:
  explicit TVorVariableLocal(TVorEntity* entity);
  ~TVorVariableLocal() override;

  void open() override;
  void close() override;
  bool next() override;
  std::int64_t asInteger() override { return currentInteger_; }
  double asReal() override { return currentReal_; }
  const char* asString() override { return nullptr; }
  void setInteger(std::int64_t) override {}
  void setReal(double) override {}
  void setString(const char*) override {}

  static constexpr std::int64_t kBatch = 128000;

 private:
  void readBatch();

  std::int64_t currentInteger_ = 0;
  double currentReal_ = 0;
  std::int32_t position_ = 0;
  std::int64_t batchCount_ = 0;
  // The open file, its column reader and the batch buffers; empty before open.
  std::unique_ptr<TVorVariableLocalReader> reader_;
};
