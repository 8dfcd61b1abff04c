#pragma once

// The "CSV" data source: a pull source over the engine's CSV reader, one row at a time. The first
// line names the columns unless the source's settings say the file has no header. Given workers,
// it cuts the file into parts at row ends on a worker and has them split, checked and counted on
// the workers while it hands their rows over in file order. It can also be read in parts that are
// sources of their own (TCsvSourcePart), cut one after another by the thread that asks.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "vorengine/comparator.h"
#include "vorengine/csv_reader.h"
#include "vorengine/datasource.h"

class TCsvDatasource;

// One column of the file and its text in the current row.
class TCsvDatasourceField : public TVorDatasourceField, public TVorNumberField {
 public:
  TCsvDatasourceField(TCsvDatasource* owner, std::string name);
  ~TCsvDatasourceField() override;

  std::string name() override;
  bool isNull() override;
  std::int64_t asInteger() override;
  double asReal() override;
  std::string asString() override;
  std::string_view asText() override { return fieldText; }
  bool isNotApp() override;
  bool isMissing() override;
  Read readInteger(std::int64_t& value) override;
  Read readReal(double& value) override;

 private:
  friend class TCsvDatasource;
  friend class TCsvSourcePart;
  [[noreturn, gnu::cold, gnu::noinline]] void conversionFailed(const char* reason);

  // The text is held by the field, or while the rows of a part are handed over, by the part.
  void setText(const std::string& text) {
    ownText.assign(text);
    fieldText = ownText;
    preRead_ = 0;
  }
  void viewText(std::string_view text) { fieldText = text; }
  // Copies a text held by a part before the part goes.
  void keepText() {
    if (fieldText.data() == ownText.data()) return;
    ownText.assign(fieldText);
    fieldText = ownText;
  }

  TCsvDatasource* source_;
  std::string fieldName;
  // The field's column in the rows.
  std::size_t column_ = 0;
  std::string_view fieldText;
  std::string ownText;
  // 0 present, 1 not applicable, 2 missing.
  int fieldState = 0;
  // The number a worker read from the text, when the part's rows were split after the source had
  // read its column as numbers of one kind: the kind and the read's result (0 for none), and the
  // value's bits.
  std::uint8_t preRead_ = 0;
  std::uint64_t preValue_ = 0;
};

// A variable is bound to a column by the field name of the common binding.
class TCsvVariableMetadata : public TVorCreateVariableMetadata {
 public:
  ~TCsvVariableMetadata() override;
};

class TCsvDatasource : public TVorDatasource, public TVorParallelReading, public TVorPartedReading {
 public:
  TCsvDatasource();
  ~TCsvDatasource() override;

  std::string typeName() const override;
  void initialize(std::map<std::string, std::string>& settings) override;
  bool open(const std::string& path) override;
  bool openData(const std::string& path) override;
  bool close() override;
  bool isOpen() override;
  std::int64_t recCount() override;
  std::int64_t recPos() override;
  void first() override;
  void next(TVorPushDatasource* receiver) override;
  bool eof() override;
  TVorDatasourceField* fieldByName(const std::string& name) override;
  void parseMetadata(const std::string& text) override;
  void release() override;
  TVorCreateEntityMetadata* parseEntityMetadata(const std::string& entityName, const std::string& text) override;
  TVorCreateVariableMetadata* parseVariableMetadata(const TVorVariable* variable, const std::string& text) override;
  std::tuple<std::string, std::string, std::string> metadataSchema() override;

  void readOnWorkers(std::size_t workers, Run run) override;
  bool readsInParts() override;
  std::shared_ptr<TVorDatasource> nextPart() override;
  // The column was read as a number of the kind: the workers read the numbers of the parts they
  // split next for it. A column read as both kinds is read as it comes.
  void readsNumbers(std::size_t column, std::uint8_t kind) {
    if (column < readKinds_.size() && (readKinds_[column].load(std::memory_order_relaxed) & kind) == 0) {
      readKinds_[column].fetch_or(kind, std::memory_order_relaxed);
    }
  }

  // File line of the current row, for the errors of its fields.
  std::int64_t currentLine() const { return currentLine_; }
  // Bytes of the file cut off at a time for the workers; tests make them small.
  std::int64_t partBytes() const override { return static_cast<std::int64_t>(partBytes_); }
  void setChunkBytes(std::size_t bytes) {
    chunkBytes_ = bytes;
    partBytes_ = bytes;
  }

 protected:
  friend class TCsvSourcePart;
  struct Chunk;
  // Hands the current part's next row to the fields.
  void takeChunkRow();
  // Hands a row of texts to the fields, as the reader's rows are.
  void takeTexts(const std::vector<std::string>& row);
  // Takes the row that the reader has just read into the fields, or stops the read at an error.
  void takeRow();
  // Reads on until the bytes after the last cut hold a row end (at least `bytes` more) and cuts
  // there, into `text`; false when the file is all cut. A row too long to cut leaves serialFrom_
  // where it starts.
  bool cutText(std::size_t bytes, std::vector<char>& text);
  // Cuts the next part of the file after its last row end and hands it to a worker; false when
  // the file is all cut.
  bool cutChunk();
  // Opens the file for cutting, after the header the reader has read.
  void startCutting();
  // On a worker: cuts parts until enough wait, the file is all cut or a read fails.
  void cutAhead();
  // Has a worker cut parts when too few wait and none is cutting; under the lock.
  void wantParts(std::unique_lock<std::mutex>& lock);
  void nextAhead();
  // Lets go of the part whose rows were handed over, after the fields copied their texts.
  void releaseCurrent();
  // Waits for the workers' parts and lets go of them and of the file.
  void stopAhead();

  vor::CsvFormat csvFormat;
  std::vector<std::string> currentRow;
  std::unique_ptr<vor::CsvReader> reader;
  bool endOfData = false;
  std::string dataFileName;
  std::int64_t readPosition = 0;
  std::int64_t currentLine_ = 0;
  std::vector<TCsvDatasourceField*> fieldList;

  // Reading ahead on workers: the parts cut and not yet handed over, in file order. The file, the
  // bytes carried and the parts' end are the cutting worker's while one cuts (cutting_); the lock
  // guards the parts and what the cutting worker tells.
  Run run_;
  std::mutex aheadMutex_;
  std::condition_variable aheadCut_;
  bool cutting_ = false;
  std::exception_ptr cutFailure_;
  std::size_t workers_ = 0;
  std::size_t chunkBytes_ = std::size_t{1} << 18;
  // The bytes of a part read as a source of its own: each costs a program of its own.
  std::size_t partBytes_ = std::size_t{1} << 19;
  // The line of the first row after the header, and where cutting in parts stands: the bytes cut
  // so far.
  std::int64_t firstLine_ = 1;
  bool parting_ = false;
  bool ahead_ = false;
  std::FILE* aheadFile_ = nullptr;
  // The file all cut, as the cutting worker knows it and as it told.
  bool cutEnd_ = false;
  bool aheadEnd_ = false;
  // The bytes after the last cut and their place in the file; the line the next part taken starts
  // on.
  std::vector<char> carry_;
  std::int64_t carryOffset_ = 0;
  std::int64_t carryLine_ = 0;
  // Where a part too long to cut starts: the reader reads on from there, from the line after the
  // parts before it.
  std::int64_t serialFrom_ = -1;
  std::vector<std::string> columns_;
  // Per column, the kinds of number it was read as (an integer 1, a real 2): told by the thread
  // that takes the rows, read by the workers that split the parts. A hint only: a field reads the
  // same number either way.
  std::vector<std::atomic<std::uint8_t>> readKinds_;
  std::deque<std::shared_ptr<Chunk>> chunks_;
  std::shared_ptr<Chunk> current_;
  std::size_t rowIndex_ = 0;
  std::map<std::string, TCsvDatasourceField*, vor::CaseInsensitiveComparator> fieldIndex;
};

// A part of a CSV file, cut at a row end by the whole file's source, read as a source of its own:
// its rows split when it opens, or (for a row too long to cut) the rest of the file read row by row.
class TCsvSourcePart final : public TCsvDatasource, public TVorSourcePart {
 public:
  // `text` starts at a row's start (streamFrom < 0), or the part is the rest of the file from
  // streamFrom; it ends `end` bytes into the file.
  TCsvSourcePart(const TCsvDatasource& whole, std::vector<char> text, std::int64_t streamFrom, std::int64_t end);
  ~TCsvSourcePart() override;

  bool openData(const std::string& path) override;
  void next(TVorPushDatasource* receiver) override;
  bool close() override;
  std::int64_t recCount() override { return end_; }

  bool readsInPlace() const override { return streamFrom_ >= 0; }
  void place(std::int64_t line, std::int64_t position) override;
  void leadWith(std::vector<std::string> row) override;
  std::int64_t lines() const override;
  std::int64_t positions() const override;
  std::int64_t rows() const override;
  std::vector<std::string> lastRow() const override;
  std::int64_t end() const override { return end_; }

 private:
  std::shared_ptr<Chunk> part_;
  std::int64_t streamFrom_ = -1;
  std::int64_t end_ = 0;
  // Lines and positions of the parts before this one.
  std::int64_t linesBefore_ = 0;
  std::int64_t positionsBefore_ = 0;
  std::vector<std::string> lead_;
  bool leading_ = false;
  std::int64_t streamed_ = 0;
};

class TVorCSVDatasourceFactory : public TVorDatasourceFactory {
 public:
  ~TVorCSVDatasourceFactory() override;
  std::shared_ptr<TVorDatasource> create() override;
  std::string typeName() override;
  std::string description() override;
};
