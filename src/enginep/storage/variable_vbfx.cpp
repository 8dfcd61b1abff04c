/*
 * Reads and writes the columns of entity files in Parquet form. A numeric variable reads batches
 * into a buffer and hands them out one by one with `next` or in runs with `window` and `advance`;
 * `pass` moves on without reading, and the reader catches up later in `settle`. Cursors read the
 * same column through shared readers with places of their own. Text variables read one value at a
 * time. For writing, `setWriter` comes first, then `write` puts out the current value, or the
 * declared code its state asks for, and counts it.
 */
#include "storage/variable_vbfx.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/messages.h"
#include "foundation/numbers.h"
#include "storage/entity_internal_vbfx.h"
#include "vorengine/datasource_metadata.h"
#include "vorengine/encoding.h"
#include "vorengine/exception.h"
#include "vorengine/storage_vbfx.h"

namespace pq = vor::pq;

namespace {

constexpr int kInvalidColumnName = 108;  // SE_1015

// The general form has no body, so only the three column types below can be used.
template <typename T>
constexpr eVarType typeOf();
template <>
constexpr eVarType typeOf<std::int64_t>() { return VAR_TYPE_INTEGER; }
template <>
constexpr eVarType typeOf<double>() { return VAR_TYPE_REAL; }
template <>
constexpr eVarType typeOf<bool>() { return VAR_TYPE_BOOLEAN; }

}  // namespace

TVorVariableInternalVbfx::TVorVariableInternalVbfx(TVorEntity* entity) : TVorVariableInternal(entity) {}
TVorVariableInternalVbfx::~TVorVariableInternalVbfx() = default;

// A new state replaces the old one, so its counts start afresh. Without a state, `countWritten`
// does nothing and a field is loaded whole.
std::shared_ptr<TVorCreteVariableRuntimeData> TVorVariableInternalVbfx::createLoadState() {
  loadState_ = std::make_shared<TVorCreteVariableRuntimeData>();
  return loadState_;
}

std::shared_ptr<TVorCreteVariableRuntimeData> TVorVariableInternalVbfx::loadState() { return loadState_; }

// Looks for the column by name, then by alias, and throws when neither is there, so callers get a
// reader that is not null. Its value type is still unchecked; they cast it themselves.
std::shared_ptr<pq::ColumnReader> TVorVariableInternalVbfx::findColumn() {
  TVorEntity* owner = entity(true);
  auto* vbfx = dynamic_cast<TVorEntityInternalVbfx*>(owner);
  if (vbfx == nullptr) {
    throw vor::exception(fmt::format("Variable {} has no entity file to read", fullName()));
  }
  auto reader = vbfx->entityColumnReader(name());
  if (!reader && !alias().empty()) reader = vbfx->entityColumnReader(alias());
  if (!reader) {
    throw vor::errorException(kInvalidColumnName, fmt::format("{},{}", name(), alias()),
                              entity() != nullptr ? entity()->name() : std::string());
  }
  return reader;
}

// Gives no bounds unless the entity file is being read. The alias is asked only when the name
// gives none.
std::optional<std::pair<std::int64_t, std::int64_t>> TVorVariableInternalVbfx::integerBounds() {
  auto* vbfx = dynamic_cast<TVorEntityInternalVbfx*>(entity(true));
  if (vbfx == nullptr || !vbfx->isReading()) return std::nullopt;
  if (auto bounds = vbfx->integerBounds(name())) return bounds;
  if (!alias().empty()) return vbfx->integerBounds(alias());
  return std::nullopt;
}

bool TVorVariableInternalVbfx::entityFileOpen() {
  auto* vbfx = dynamic_cast<TVorEntityInternalVbfx*>(entity(true));
  return vbfx != nullptr && vbfx->isReading();
}

std::string TVorVariableInternalVbfx::columnFile() {
  TVorEntity* owner = entity(true);
  return owner != nullptr ? owner->fullFileName() : std::string();
}

// Reaching the end of a column is an error in these variables: their `next` answers true or
// throws, so callers must stop by the record count.
void TVorVariableInternalVbfx::pastEnd() {
  throw vor::exception(
      fmt::format("Variable {} read past the end of its column in [{}]", fullName(), columnFile()));
}

template <typename Writer, typename V>
inline void TVorVariableInternalVbfx::appendValue(Writer* writer, const V& value) {
  try {
    writer->Append(value);
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Variable {} cannot write its column: {}", fullName(), e.what()));
  }
}

// `stored` is the state that the value will have when read back. `total` counts only values that
// are neither missing nor not applicable.
void TVorVariableInternalVbfx::countWritten(eVarState stored) {
  if (!loadState_) return;
  // A negative state means that nothing has been counted yet. Afterwards this keeps the state of
  // the first value written.
  if (loadState_->firstCounted < 0) [[unlikely]] loadState_->firstCounted = stored;
  switch (stored) {
    case VAR_STATE_NOTAPPL: ++loadState_->notApplicable; break;
    case VAR_STATE_MISSING: ++loadState_->missing; break;
    default: ++loadState_->total; break;
  }
}

template <typename T>
TVorVariableVbfx<T>::TVorVariableVbfx(TVorEntity* entity) : TVorVariableInternalVbfx(entity) {}

template <typename T>
TVorVariableVbfx<T>::~TVorVariableVbfx() = default;

// A source that was set replaces the search in the entity file. Otherwise the column must hold
// exactly T: an integer column is not read as a real one.
template <typename T>
std::shared_ptr<typename TVorVariableVbfx<T>::Reader> TVorVariableVbfx<T>::columnReader() {
  if (source_) return source_();
  auto reader = std::dynamic_pointer_cast<Reader>(findColumn());
  if (!reader) {
    throw vor::exception(fmt::format("Variable {}: column in [{}] is not of type {}", fullName(), columnFile(),
                                     typeName()));
  }
  return reader;
}

// Replaces the buffer with the next batch. `bufferStart_` is the row of its first value, counted
// from 0, and `consumed_` the row after its last: a batch of 500 read at row 1000 leaves them at
// 1000 and 1500. At the end of the column the buffer is simply empty, and the callers check for
// that.
template <typename T>
void TVorVariableVbfx<T>::fill(std::int64_t limit) {
  // Every value read is written by the reader first.
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<T[]>(kBatch);
  // Right after a pass, a few values: the record read by hand before the next pass.
  if (lag_ > 0) {
    // After a pass the reader is still `lag_` values behind `consumed_`. Without this the batch
    // would hold rows that were already passed.
    settle();
    limit = kAfterPass;
  }
  // Emptied before the read, so that a read that throws leaves no old values to hand out.
  position_ = 0;
  buffered_ = 0;
  bufferStart_ = consumed_;
  try {
    std::int64_t values = 0;
    reader_->ReadBatch(std::min(limit, kBatch), nullptr, nullptr, buffer_.get(), &values);
    buffered_ = values;
    consumed_ += values;
    takeCodes();
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Variable {} cannot read [{}]: {}", fullName(), columnFile(), e.what()));
  }
}

// The declared codes in T, taken at each batch rather than at each value.
template <typename T>
void TVorVariableVbfx<T>::takeCodes() {
  // A declared code changed in the middle of a batch takes effect only at the next fill, pass or
  // seek.
  missingCode_ = missing() ? std::optional<T>(fromDouble(*missing())) : std::nullopt;
  notappCode_ = notapp() ? std::optional<T>(fromDouble(*notapp())) : std::nullopt;
}

// Stops quietly at the end of the column, with `consumed_` counting only what was really skipped.
// The fill that follows then finds nothing, and `next` reports the end.
template <typename T>
void TVorVariableVbfx<T>::skip(std::int64_t n) {
  settle();
  try {
    for (std::int64_t left = n; left > 0;) {
      const std::int64_t skipped = reader_->Skip(left);
      if (skipped <= 0) break;
      left -= skipped;
      consumed_ += skipped;
    }
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Variable {} cannot read [{}]: {}", fullName(), columnFile(), e.what()));
  }
}

template <typename T>
void TVorVariableVbfx<T>::open() {
  reader_ = columnReader();
  consumed_ = 0;
  // The lag counts from the old reader's place. Left as it was, the fill below would settle it on
  // the new reader and lose rows.
  lag_ = 0;
  cursors_.reset();
  ++opens_;
  // The first batch is read at once. An empty column still opens; only reading from it fails.
  fill();
}

// The reader stays. The missing buffer is what makes `next`, `window` and `pass` report a variable
// that is not open, and what makes `seek` take a new reader.
template <typename T>
void TVorVariableVbfx<T>::close() {
  buffer_.reset();
  cursors_.reset();
  ++opens_;
  buffered_ = 0;
  position_ = 0;
}

template <typename T>
bool TVorVariableVbfx<T>::next() {
  if (!reader_ || !buffer_) throw vor::exception(fmt::format("Variable {} is not open", fullName()));
  if (position_ >= buffered_) {
    fill();
    if (buffered_ == 0) pastEnd();
  }
  // The place moves past the value, so the current value is the one just before `position_`.
  current_ = buffer_[position_++];
  setState(stateOf(current_));
  return true;
}

// Shows the unread rest of the buffer, at least one value, without moving on; the caller reports
// what it used through `advance`. The pointer leads into the variable's own buffer, so the values
// hold only until the next fill or close.
template <typename T>
typename TVorVariableVbfx<T>::Window TVorVariableVbfx<T>::window() {
  if (!reader_ || !buffer_) throw vor::exception(fmt::format("Variable {} is not open", fullName()));
  if (position_ >= buffered_) {
    fill();
    if (buffered_ == 0) pastEnd();
  }
  return Window{buffer_.get() + position_, buffered_ - position_, missingCode_, notappCode_};
}

template <typename T>
void TVorVariableVbfx<T>::advance(std::int64_t k) {
  if (k <= 0) return;
  // A caller may go no further than the window it was given; only `pass` can leave the buffer.
  if (k > buffered_ - position_) throw vor::exception(fmt::format("Variable {} read past its buffer", fullName()));
  position_ += k;
  // Leaves value and state as if `next` had been called k times: from position 3, advancing 5
  // makes the value at index 7 current.
  current_ = buffer_[position_ - 1];
  setState(stateOf(current_));
}

// Worked out from the declared value at each call, unlike the copy that a window carries, which
// dates from its batch.
template <typename T>
std::optional<T> TVorVariableVbfx<T>::missingCode() const {
  return missing() ? std::optional<T>(fromDouble(*missing())) : std::nullopt;
}

template <typename T>
std::optional<T> TVorVariableVbfx<T>::notappCode() const {
  return notapp() ? std::optional<T>(fromDouble(*notapp())) : std::nullopt;
}

// Goes k values on without reading those beyond the buffer; they are only added to `lag_`. With
// 100 values read, 10 of them left in the buffer, passing 50 gives a lag of 40 and puts
// `consumed_` at 140. Passes in a row add up. Whether the rows exist shows only in `settle`.
template <typename T>
void TVorVariableVbfx<T>::pass(std::int64_t k) {
  if (k <= 0) return;
  if (!reader_ || !buffer_) throw vor::exception(fmt::format("Variable {} is not open", fullName()));
  const std::int64_t held = buffered_ - position_;
  if (k <= held) {
    advance(k);
    return;
  }
  lag_ += k - held;
  consumed_ += k - held;
  bufferStart_ = consumed_;
  // The empty buffer makes the next `next` or `window` call `fill`, which settles the lag first.
  buffered_ = 0;
  position_ = 0;
  takeCodes();
}

// Brings the reader to where `consumed_` already is and makes the last value passed the current
// one. For a lag of 40 it skips 39 values and reads the fortieth, since that value and its state
// may still be asked for.
template <typename T>
void TVorVariableVbfx<T>::settle() {
  if (lag_ <= 0) return;
  const std::int64_t lag = lag_;
  // Cleared before the reader moves, so a settle that fails halfway is not repeated from a wrong
  // place.
  lag_ = 0;
  T last{};
  try {
    // The pages passed were read and checked by the cursors that decoded them, or by nobody.
    for (std::int64_t left = lag - 1; left > 0;) {
      const std::int64_t skipped = reader_->SkipUnread(left);
      // A pass that went beyond the column is noticed here, or at the read of the last value
      // below.
      if (skipped <= 0) pastEnd();
      left -= skipped;
    }
    std::int64_t values = 0;
    reader_->ReadBatch(1, nullptr, nullptr, &last, &values);
    if (values != 1) pastEnd();
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Variable {} cannot read [{}]: {}", fullName(), columnFile(), e.what()));
  }
  current_ = last;
  setState(stateOf(current_));
}

template <typename T>
std::unique_ptr<typename TVorVariableVbfx<T>::Cursor> TVorVariableVbfx<T>::cursor() {
  // The column's own reader shares its pages too: passing the step's ends, it reads pages the
  // cursors read at about the same time.
  // The name for the cursors' errors, once: the column's file name asks the file system.
  if (!cursors_) {
    cursors_ = reader_ ? reader_ : columnReader();
    cursorName_ = fmt::format("Variable {} of [{}]", fullName(), columnFile());
  }
  std::shared_ptr<Reader> reader = cursors_->Share();
  return std::make_unique<Cursor>(std::move(reader), cursorName_);
}

// Moves forward only: a row before the cursor's place throws, and the row it stands on needs no
// move. Callers must therefore ask for rows in rising order.
template <typename T>
void TVorVariableVbfx<T>::Cursor::place(std::int64_t row) {
  if (row < consumed_) throw vor::exception(fmt::format("{}: a cursor read before its place", name_));
  // Whole pages before the row are passed unchecked: whichever reader decodes a page checks it.
  while (consumed_ < row) {
    const std::int64_t skipped = reader_->SkipUnread(row - consumed_);
    if (skipped <= 0) throw vor::exception(fmt::format("{} read past the end of its column", name_));
    consumed_ += skipped;
  }
}

// Reads values as 16-bit codes by way of the column's dictionary. An answer of 0 means that
// nothing was read: the reader has another value type, the column has ended, there is no
// dictionary, or `codesOf` gave no table. The cursor is at most moved up to `row`, so `read` can
// still take the same row. Fewer than n values may come back, and the caller goes on from there.
template <typename T>
std::int64_t TVorVariableVbfx<T>::Cursor::readCodes(std::int64_t row, std::int64_t n, const CodesOf& codesOf,
                                                    std::uint16_t* out) {
  if constexpr (!std::is_same_v<T, typename Reader::T>) {
    return 0;
  } else {
    try {
      place(row);
      // The page it reads first is loaded, and the dictionary before it.
      if (reader_->PageLeft() == 0 && !reader_->HasNext()) return 0;
      std::int64_t size = 0;
      const T* dictionary = reader_->Dictionary(&size);
      if (dictionary == nullptr) return 0;
      const std::vector<std::uint16_t>* codes = codesOf(dictionary, size);
      if (codes == nullptr) return 0;
      const std::int64_t read = reader_->ReadCodes(n, codes->data(), size, out);
      consumed_ += read;
      return read;
    } catch (const pq::ParquetException& e) {
      throw vor::exception(fmt::format("{} cannot be read: {}", name_, e.what()));
    }
  }
}

// Gives exactly n values or throws; `out` must have room for them.
template <typename T>
void TVorVariableVbfx<T>::Cursor::read(std::int64_t row, std::int64_t n, T* out) {
  try {
    place(row);
    std::int64_t values = 0;
    reader_->ReadBatch(n, nullptr, nullptr, out, &values);
    // Counted before the check, so the cursor's place stays true even when too few values came.
    consumed_ += values;
    if (values != n) throw vor::exception(fmt::format("{} read past the end of its column", name_));
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("{} cannot be read: {}", name_, e.what()));
  }
}

template <typename T>
std::int64_t TVorVariableVbfx<T>::asInteger() {
  // A plain cast of a NaN, or of a real too large for 64 bits, has no defined result in C++, so
  // reals go through the helper.
  if constexpr (std::is_same_v<T, double>) {
    return vor::truncateToInt64(current_);
  } else {
    return static_cast<std::int64_t>(current_);
  }
}

template <typename T>
double TVorVariableVbfx<T>::asReal() {
  // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
  return static_cast<double>(current_);
}

template <typename T>
void TVorVariableVbfx<T>::setInteger(std::int64_t value) {
  // A lag still open must be settled before the new value goes in; settled later, it would write
  // the column's value over it.
  settle();
  if constexpr (std::is_same_v<T, bool>) {
    current_ = value != 0;
  } else {
    current_ = static_cast<T>(value);
  }
}

// Turns a declared code into the column's type, so that codes and stored values compare as T. In a
// boolean column any value but 0 is true, so a code of 9 is stored as true.
template <typename T>
T TVorVariableVbfx<T>::fromDouble(double value) const {
  if constexpr (std::is_same_v<T, bool>) {
    return value != 0.0 || std::isnan(value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return vor::truncateToInt64(value);
  } else {
    return value;
  }
}

template <typename T>
void TVorVariableVbfx<T>::setReal(double value) {
  // As in `setInteger`, a later settle would overwrite the value.
  settle();
  current_ = fromDouble(value);
}

// The value is set as setInteger or setReal sets it, without their calls.
template <typename T>
void TVorVariableVbfx<T>::setFromNumber(TVorDatasourceField* field, TVorNumberField* number) {
  // A variable whose type is not its column's own takes the general way.
  if (type() != typeOf<T>()) [[unlikely]] {
    // The general way goes by the variable's declared type and its virtual setters, which convert
    // to the column's type.
    TVorVariableInternalVbfx::setFromNumber(field, number);
    return;
  }
  try {
    TVorNumberField::Read read = TVorNumberField::value;
    if constexpr (std::is_same_v<T, double>) {
      double value = 0;
      read = number->readReal(value);
      if (read == TVorNumberField::value) [[likely]] {
        // Settled only when a value is about to be replaced. Without one, the current value stays
        // as it is.
        if (lag_ > 0) [[unlikely]] settle();
        current_ = value;
      }
    } else {
      std::int64_t value = 0;
      read = number->readInteger(value);
      if (read == TVorNumberField::value) [[likely]] {
        if (lag_ > 0) [[unlikely]] settle();
        if constexpr (std::is_same_v<T, bool>) {
          current_ = value != 0;
        } else {
          current_ = value;
        }
      }
    }
    // Set even when no value was read: for a missing or not-applicable state, `write` stores the
    // declared code and not the old value left in `current_`.
    setState(stateAfter(read));
  } catch (const vor::exception&) {
    throw;
  } catch (const std::exception&) {
    invalidValue(field, {});
  }
}

// Acts once per enabling. The value itself is taken by the `next` that follows, so the place is
// put just before the record. A row in the buffer costs no read, a later one is reached by
// skipping, and an earlier one needs a new reader, since readers only go forward.
template <typename T>
void TVorVariableVbfx<T>::seek(std::int64_t record) {
  if (!seekEnabled_) return;
  seekEnabled_ = false;
  const std::int64_t row = record - 1;
  if (reader_ && buffer_ && row >= bufferStart_ && entityFileOpen()) {
    if (row < bufferStart_ + buffered_) {
      // With a buffer of 4096 values that starts at row 4096, record 5000 is row 4999 and so
      // position 903.
      position_ = row - bufferStart_;
      takeCodes();
      return;
    }
    // The buffer ends at `consumed_`, so the distance is never negative here. With 8192 values
    // consumed, row 9999 needs a skip of 1807.
    skip(row - consumed_);
    fill();
    return;
  }
  reader_ = columnReader();
  consumed_ = 0;
  lag_ = 0;
  cursors_.reset();
  // `opens_` goes up here as in `open` and `close`, whenever the reader is replaced or the buffer
  // dropped.
  ++opens_;
  skip(row);
  fill();
}

template <typename T>
void TVorVariableVbfx<T>::setWriter(pq::ColumnWriter* writer) {
  writer_ = writer;
  // Null when the writer is of another column type; `write` then refuses instead of storing the
  // wrong type.
  typedWriter_ = dynamic_cast<Writer*>(writer);
  // The declared codes stay as they are while the column is written.
  writtenMissing_ = missing() ? std::optional<T>(fromDouble(*missing())) : std::nullopt;
  writtenNotapp_ = notapp() ? std::optional<T>(fromDouble(*notapp())) : std::nullopt;
}

// Chooses what goes into the column. A missing or not-applicable state stores its declared code,
// whatever the current value is. Any other value outside the valid ranges is stored as missing:
// with a range of 1 to 5 and a missing code of 99, a 9 is written as 99. It throws when the code
// it needs is not declared.
template <typename T>
void TVorVariableVbfx<T>::write() {
  if (writer_ == nullptr || typedWriter_ == nullptr) {
    throw vor::exception(fmt::format("Invalid writer for variable {}", fullName()));
  }
  const auto missingValue = [this] {
    if (!missing()) {
      throw vor::exception(fmt::format("Variable has range but missing value is not found: {}", fullName()));
    }
    return fromDouble(*missing());
  };
  T value = current_;
  // The states come before the ranges, because a value that is already missing or not applicable
  // must not be judged by them.
  if (state() == VAR_STATE_MISSING) {
    value = missingValue();
  } else if (state() == VAR_STATE_NOTAPPL) {
    if (!notapp()) {
      throw vor::exception(fmt::format("Variable is not applicable but has no not-applicable value: {}", fullName()));
    }
    value = fromDouble(*notapp());
  } else if (!validRanges().empty() && !inValidRange(static_cast<double>(current_))) {
    value = missingValue();
    // Keeps the variable's state in step with what the column now holds. `current_` itself still
    // has the refused value.
    setState(VAR_STATE_MISSING);
  }
  appendValue(typedWriter_, value);
  // A valid value that equals a declared code reads back as that code's state.
  countWritten(columnState(value, writtenMissing_, writtenNotapp_));
}

// The bodies are in this file, so these are the only column types that can be linked.
template class TVorVariableVbfx<std::int64_t>;
template class TVorVariableVbfx<double>;
template class TVorVariableVbfx<bool>;

template <typename T>
TVorVariable* createVariableVbfx(TVorEntity* entity) {
  auto* variable = new TVorVariableVbfx<T>(entity);
  // Must be the column's own type: `setFromNumber` compares the two and takes its short way only
  // when they match.
  variable->setType(typeOf<T>());
  return variable;
}

template TVorVariable* createVariableVbfx<std::int64_t>(TVorEntity*);
template TVorVariable* createVariableVbfx<double>(TVorEntity*);
template TVorVariable* createVariableVbfx<bool>(TVorEntity*);

// Its text changes only through next and setString.
TVorVariableVbfxString::TVorVariableVbfxString(TVorEntity* entity) : TVorVariableInternalVbfx(entity) {
  countTextChanges();
}
TVorVariableVbfxString::~TVorVariableVbfxString() = default;

void TVorVariableVbfxString::open() {
  reader_ = std::dynamic_pointer_cast<pq::ByteArrayReader>(findColumn());
  if (!reader_) {
    throw vor::exception(fmt::format("Variable {}: column in [{}] is not of type string", fullName(), columnFile()));
  }
  // The count of values read starts again with the new reader; `seek` works out its skips from it.
  consumed_ = 0;
}

// Reads a single value from the reader and copies it into `current_`, so the text does not depend
// on the reader's memory. The state is regular each time: text has no declared codes here.
bool TVorVariableVbfxString::next() {
  if (!reader_) throw vor::exception(fmt::format("Variable {} is not open", fullName()));
  pq::ByteArray value;
  std::int64_t values = 0;
  std::int64_t read = 0;
  try {
    read = reader_->ReadBatch(1, nullptr, nullptr, &value, &values);
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Variable {} cannot read [{}]: {}", fullName(), columnFile(), e.what()));
  }
  if (read == 0 || values == 0) pastEnd();
  // A negative count stands for an unknown place. It is left alone, and `seek` then opens the
  // column again.
  if (consumed_ >= 0) ++consumed_;
  current_.assign(value.view());
  textChanged();
  setState(VAR_STATE_REGULAR);
  return true;
}

void TVorVariableVbfxString::setString(const char* value) {
  current_ = value != nullptr ? value : "";
  // Each change of the text must be followed by this call, since the constructor has announced
  // that changes are counted.
  textChanged();
}

void TVorVariableVbfxString::setText(std::string_view text) {
  // A text ends at its first NUL. Codes and short values are looked through here byte by byte:
  // shorter than the set-up of a search of the library's.
  if (text.size() <= 16) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\0') {
        text = text.substr(0, i);
        break;
      }
    }
  } else if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
    // Both branches give the same result: "AB", a NUL and "CD" leave "AB", just as `setString`
    // would.
    text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
  }
  // Assigned, not moved in: the value keeps its buffer from one record to the next.
  vor::assignShortText(current_, text);
  textChanged();
}

void TVorVariableVbfxString::seek(std::int64_t record) {
  if (!seekEnabled_) return;
  seekEnabled_ = false;
  const std::int64_t row = record - 1;
  // Going back, or reading on after the entity file was closed, needs a new reader at row 0. With
  // 10 values read, record 15 skips 4 of them in place, while record 5 opens again and skips 4
  // from the start.
  if (!reader_ || consumed_ < 0 || row < consumed_ || !entityFileOpen()) open();
  try {
    for (std::int64_t left = row - consumed_; left > 0;) {
      const std::int64_t skipped = reader_->Skip(left);
      // A record beyond the column is not reported here; the `next` that follows throws.
      if (skipped <= 0) break;
      left -= skipped;
      consumed_ += skipped;
    }
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Variable {} cannot read [{}]: {}", fullName(), columnFile(), e.what()));
  }
}

void TVorVariableVbfxString::setWriter(pq::ColumnWriter* writer) {
  writer_ = writer;
  typedWriter_ = dynamic_cast<pq::ByteArrayWriter*>(writer);
}

void TVorVariableVbfxString::write() {
  if (writer_ == nullptr || typedWriter_ == nullptr) {
    throw vor::exception(fmt::format("Invalid writer for variable {}", fullName()));
  }
  // Only text that is not UTF-8 goes through detection: valid UTF-8 is never re-encoded (nor copied).
  // Most texts are ASCII, told by one pass over their bytes.
  unsigned char high = 0;
  // The bytes are joined by OR, so a single one of 0x80 or more shows in the result. Only then is
  // the slower UTF-8 check made.
  for (const char c : current_) high |= static_cast<unsigned char>(c);
  if (high < 0x80 || utf8::is_valid(current_.begin(), current_.end())) {
    appendValue(typedWriter_, pq::ByteArray(current_));
  } else {
    // The converted text lives only until the end of this statement, so the writer must be done
    // with it when `appendValue` returns.
    appendValue(typedWriter_, pq::ByteArray(vor::convertTextToUtf8(current_)));
  }
  // The state is only counted; unlike for numbers, no code takes the place of the text.
  countWritten(state());
}

TVorVariable* createVariableVbfxString(TVorEntity* entity) {
  auto* variable = new TVorVariableVbfxString(entity);
  // The type decides how values are loaded: `setFromField` sends a string variable to `setText`.
  variable->setType(VAR_TYPE_STRING);
  return variable;
}
