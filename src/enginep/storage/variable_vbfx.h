#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "columnar/parquet/column_reader.h"
#include "columnar/parquet/column_writer.h"
#include "columnar/parquet/types.h"
#include "storage/load_state.h"
#include "vorengine/datasource_metadata.h"
#include "vorengine/variable_internal.h"

namespace vor {

// Codes and the texts creation sets are mostly as long as the text they replace: copied over it
// then, rather than through the library's general assign and its checks.
inline void assignShortText(std::string& to, std::string_view from) {
  const std::size_t size = from.size();
  if (to.size() != size) {
    to.assign(from);
    return;
  }
  if (size != 0 && to.data() != from.data()) std::memcpy(to.data(), from.data(), size);
}

}  // namespace vor

class TVorDatasourceField;
class TVorEntityInternalVbfx;

// What the variables of the container storage share: the creation record, taking a value from a
// source field, and the column writer handed out by the entity's openWrite.
class TVorVariableInternalVbfx : public TVorVariableInternal {
 public:
  explicit TVorVariableInternalVbfx(TVorEntity* entity);
  ~TVorVariableInternalVbfx() override;

  std::shared_ptr<TVorCreteVariableRuntimeData> createLoadState() override;
  std::shared_ptr<TVorCreteVariableRuntimeData> loadState() override;
  // Sets the current value from a field of the current source record: the binding's slice
  // (1-based start, optional length) or the field's own value.
  virtual void setFromField(TVorDatasourceField* field);
  // The binding takes the field's whole text, not a slice of it.
  bool loadsWholeField() const;
  // For a number variable of the whole field: the not-applicable and missing tests and then
  // setFromField, through the field's one-pass read (`number` is `field` itself). Sets the state,
  // and the value when the field holds one.
  virtual void setFromNumber(TVorDatasourceField* field, TVorNumberField* number);
  // setString of the text up to its first NUL, without measuring it again.
  virtual void setText(std::string_view text) { setString(std::string(text).c_str()); }
  virtual void setWriter(vor::pq::ColumnWriter* writer) = 0;
  vor::pq::ColumnWriter* columnWriter() const { return writer_; }
  // The least and the greatest value of the variable's integer column (name, else alias) as the
  // open file's statistics give them; empty when they give none.
  std::optional<std::pair<std::int64_t, std::int64_t>> integerBounds();

 protected:
  // The reader of this variable's column (name, else alias) in the nearest real entity's open
  // file; SE_1015 when neither is a column.
  std::shared_ptr<vor::pq::ColumnReader> findColumn();
  // The file the column comes from, for error texts.
  std::string columnFile();
  // The nearest real entity has its file open.
  bool entityFileOpen();
  // Counts a written value under the state a reader of the column will find.
  void countWritten(eVarState stored);
  // One value, no levels; library failures become engine errors naming the variable. Inlined into
  // each write: most appends only copy the value into the writer's gathered batch.
  template <typename Writer, typename V>
  [[gnu::always_inline]] void appendValue(Writer* writer, const V& value);
  [[noreturn]] void pastEnd();
  // What a field's value that failed to load for another reason than the field's own is reported as.
  [[noreturn, gnu::cold, gnu::noinline]] void invalidValue(TVorDatasourceField* field, std::string_view text);
  // The state a number field's one-pass read leaves the variable in.
  static eVarState stateAfter(TVorNumberField::Read read) {
    return read == TVorNumberField::notApplicable ? VAR_STATE_NOTAPPL
           : read == TVorNumberField::missing     ? VAR_STATE_MISSING
                                                  : VAR_STATE_REGULAR;
  }

  std::shared_ptr<TVorCreteVariableRuntimeData> loadState_;
  vor::pq::ColumnWriter* writer_ = nullptr;
};

// The state of a typed column's value. The special values compare in T: an integer against the
// truncated code, a boolean against "non-zero or NaN". Not applicable wins over missing when both
// codes are the same.
template <typename T>
eVarState columnState(T value, const std::optional<T>& missing, const std::optional<T>& notapp) {
  eVarState state = VAR_STATE_REGULAR;
  if (missing && value == *missing) state = VAR_STATE_MISSING;
  if (notapp && value == *notapp) state = VAR_STATE_NOTAPPL;
  return state;
}

template <typename T>
struct VbfxPhysical;
template <>
struct VbfxPhysical<std::int64_t> {
  using type = vor::pq::Int64Type;
};
template <>
struct VbfxPhysical<double> {
  using type = vor::pq::DoubleType;
};
template <>
struct VbfxPhysical<bool> {
  using type = vor::pq::BooleanType;
};

// A typed variable (int64, double or bool) read through a buffer of 128,000 values.
template <typename T>
class TVorVariableVbfx : public TVorVariableInternalVbfx {
 public:
  using Reader = vor::pq::TypedColumnReader<typename VbfxPhysical<T>::type>;
  using Writer = vor::pq::TypedColumnWriter<typename VbfxPhysical<T>::type>;
  static constexpr std::int64_t kBatch = 128000;
  // The values a buffer takes right after a pass.
  static constexpr std::int64_t kAfterPass = 1024;

  explicit TVorVariableVbfx(TVorEntity* entity);
  ~TVorVariableVbfx() override;

  void open() override;
  void close() override;
  bool next() override;
  std::int64_t asInteger() override;
  double asReal() override;
  const char* asString() override { return nullptr; }
  void setInteger(std::int64_t value) override;
  void setReal(double value) override;
  void setString(const char*) override {}
  // Armed by enableSeek; an effective seek disarms. Starts disarmed. An open column moves forward
  // from where it stands (within its buffer, then through the reader); a closed column, or one
  // asked for a record before its buffer, reopens and skips from the first value.
  void seek(std::int64_t record) override;
  void enableSeek() override { seekEnabled_ = true; }
  void write() override;
  void setWriter(vor::pq::ColumnWriter* writer) override;
  void setFromNumber(TVorDatasourceField* field, TVorNumberField* number) override;

  // The decoded values not read yet, with the declared codes as next compares them.
  struct Window {
    const T* values = nullptr;
    std::int64_t count = 0;
    std::optional<T> missing;
    std::optional<T> notapp;
  };
  // Fills the buffer first when it is used up, as next would; at least one value or past the end.
  Window window();
  // Reads the first k values of the window at once, leaving the value and the state of the k-th
  // as k calls of next would.
  void advance(std::int64_t k);
  // The row (0-based) of the next value next would read.
  std::int64_t row() const { return bufferStart_ + position_; }
  // The declared codes in T as they stand now.
  std::optional<T> missingCode() const;
  std::optional<T> notappCode() const;
  // Passes over the next k values as advance does. When they run past the buffer nothing is
  // decoded: the reader is only told how far to go (it goes there, passing whole pages unchecked,
  // when the column is next read), and the value and state of the last of them wait for settle.
  // The buffer is filled again when next read, with a few values only, since a pass is mostly
  // followed by one record read by hand before the next pass.
  void pass(std::int64_t k);
  // Gives the column the value and state of the last value passed, when a pass left them unread
  // and nothing has read the column since: for whatever reads it after the loop.
  void settle();
  // The row where the page of the next value ends, so that the next page can be read ahead of
  // this column; 0 when that is not known (the column is not open, or a pass left it behind).
  std::int64_t pageEnd() const { return reader_ && lag_ == 0 ? consumed_ + reader_->PageLeft() : 0; }

  // Another reader of the same column, for another thread: it holds its own place and decode
  // buffers over the same file, which nothing writes while it is read.
  class Cursor {
   public:
    Cursor(std::shared_ptr<Reader> reader, std::string name) : reader_(std::move(reader)), name_(std::move(name)) {}
    // The values passed so far: a read may start there or after.
    std::int64_t row() const { return consumed_; }
    // The row where the page it stands in ends.
    std::int64_t pageEnd() const { return consumed_ + reader_->PageLeft(); }
    // Reads the n values from row on into out.
    void read(std::int64_t row, std::int64_t n, T* out);
    // Reads up to n values from row on as codes of the column's dictionary entries, codesOf giving
    // those codes for its dictionary (null: none to read by): how many it read, fewer than n where
    // a value of them is not a dictionary entry (the rest then read by read).
    using CodesOf = std::function<const std::vector<std::uint16_t>*(const T* dictionary, std::int64_t size)>;
    std::int64_t readCodes(std::int64_t row, std::int64_t n, const CodesOf& codesOf, std::uint16_t* out);

   private:
    // Passes the values before row.
    void place(std::int64_t row);

    std::shared_ptr<Reader> reader_;
    std::string name_;
    std::int64_t consumed_ = 0;
  };
  // A cursor at the column's first value; made on the thread that opened the column. The cursors
  // made between two opens share the pages they read at the same time (each checked and
  // decompressed once).
  std::unique_ptr<Cursor> cursor();
  // Counts the readers the column has had: a cursor made under another count reads another file,
  // or the same one opened again.
  std::uint64_t opens() const { return opens_; }
  // Values worked out by the engine instead of read from the entity's file: open, a seek and
  // each cursor take a fresh reader of them from source.
  void readFrom(std::function<std::shared_ptr<Reader>()> source) { source_ = std::move(source); }

 private:
  // Fills the buffer with up to limit values.
  void fill(std::int64_t limit = kBatch);
  // A reader of the column from its first value.
  std::shared_ptr<Reader> columnReader();
  void takeCodes();
  // Passes over up to n values of the reader; a column shorter than that stops at its end.
  void skip(std::int64_t n);
  T fromDouble(double value) const;
  eVarState stateOf(T value) const { return columnState(value, missingCode_, notappCode_); }

  std::int64_t position_ = 0;
  std::int64_t buffered_ = 0;
  // The row (0-based) of buffer_[0], and the values the reader has passed since it was made.
  std::int64_t bufferStart_ = 0;
  std::int64_t consumed_ = 0;
  // Values passed that the reader has not gone over yet (consumed_ counts them already); while
  // there are any, current_ and the state are those of a value before them, not the last passed.
  std::int64_t lag_ = 0;
  std::unique_ptr<T[]> buffer_;
  std::optional<T> missingCode_;
  std::optional<T> notappCode_;
  std::shared_ptr<Reader> reader_;
  // The reader the cursors are shared from (the column's own), taken with the first of them.
  std::shared_ptr<Reader> cursors_;
  std::string cursorName_;
  std::uint64_t opens_ = 0;
  bool seekEnabled_ = false;
  Writer* typedWriter_ = nullptr;
  // The declared codes in T, taken when the writer is set.
  std::optional<T> writtenMissing_;
  std::optional<T> writtenNotapp_;
  T current_{};
  std::function<std::shared_ptr<Reader>()> source_;
};

// The text variable of the container storage, read one value at a time. Starts armed for seek;
// a seek moves forward from the reader's place, or reopens when asked for a record already passed
// or after close.
class TVorVariableVbfxString : public TVorVariableInternalVbfx {
 public:
  explicit TVorVariableVbfxString(TVorEntity* entity);
  ~TVorVariableVbfxString() override;

  void open() override;
  void close() override { consumed_ = -1; }
  bool next() override;
  std::int64_t asInteger() override { return 0; }
  double asReal() override { return 0.0; }
  const char* asString() override { return current_.c_str(); }
  void setInteger(std::int64_t) override {}
  void setReal(double) override {}
  void setString(const char* value) override;
  void setText(std::string_view text) override;
  // The current text, as asString gives it.
  const std::string& text() const { return current_; }
  void seek(std::int64_t record) override;
  void enableSeek() override { seekEnabled_ = true; }
  void write() override;
  void setWriter(vor::pq::ColumnWriter* writer) override;

 private:
  std::string current_;
  std::shared_ptr<vor::pq::ByteArrayReader> reader_;
  // Values the reader has passed since open; -1 after close, when a seek must reopen.
  std::int64_t consumed_ = -1;
  bool seekEnabled_ = true;
  vor::pq::ByteArrayWriter* typedWriter_ = nullptr;
};

// Makes a typed variable of the entity with the matching type (int64, double or bool).
template <typename T>
TVorVariable* createVariableVbfx(TVorEntity* entity);
