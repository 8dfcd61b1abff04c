/*
 * Reads a variable's values from a Parquet file of its own, one value for each next(). open()
 * finds the file, checks its shape, picks the typed column reader and loads the first batch;
 * next() serves values from that batch and calls readBatch() when it is used up. position_ and
 * batchCount_ describe the batch in memory, not the whole column. Reading goes forward only, and
 * calling open() again starts from the beginning.
 */
#include <fmt/format.h>

#include <filesystem>
#include <vector>

#include "columnar/parquet/column_reader.h"
#include "columnar/parquet/reader.h"
#include "foundation/messages.h"
#include "foundation/numbers.h"
#include "storage/parquet_settings.h"
#include "vorengine/dictionary.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

namespace pq = vor::pq;
namespace fs = std::filesystem;

// Everything that belongs to one opened file. The typed pointer that matches the variable's type
// refers to the same object as column, and the others stay null. The boolean batch is a plain
// array because std::vector<bool> packs its bits and offers no bool pointer to read into.
struct TVorVariableLocalReader {
  std::string path;
  std::unique_ptr<pq::FileReader> file;
  std::shared_ptr<pq::ColumnReader> column;
  std::shared_ptr<pq::Int64Reader> integers;
  std::shared_ptr<pq::BoolReader> booleans;
  std::shared_ptr<pq::DoubleReader> reals;
  std::vector<std::int64_t> integerBatch;
  std::unique_ptr<bool[]> booleanBatch;
  std::vector<double> realBatch;
};

namespace {

constexpr int kFileNotFound = 8;  // SE_0025

// A relative name is looked for beside the dictionary file first, then under its path.
std::string localPath(const TVorVariableLocal& variable) {
  const std::string& name = variable.fileName();
  // An empty name is returned as it is, and open() then reports the file as not found.
  if (name.empty() || fs::path(name).is_absolute()) return name;
  TVorDictionary* dictionary = variable.dictionary();
  // Without a dictionary there is no folder to start from, so a relative name is resolved against
  // the working directory.
  if (dictionary == nullptr) return name;
  const std::string beside = (fs::path(vor::dirnameOf(dictionary->fileName())) / name).string();
  if (fs::exists(beside)) return beside;
  // Existence is not tested for this second place; open() does that for whichever path it gets.
  return (fs::path(dictionary->filePath()) / name).string();
}

}  // namespace

TVorVariableLocal::TVorVariableLocal(TVorEntity* entity) : TVorVariableInternal(entity) { setLocal(true); }

TVorVariableLocal::~TVorVariableLocal() = default;

void TVorVariableLocal::open() {
  const std::string path = localPath(*this);
  if (!fs::exists(path)) throw vor::errorException(kFileNotFound, path);
  // Filled as a local object and moved into reader_ only once the column suits the type, so a
  // failed open leaves the previous reader_ in place.
  auto reader = std::make_unique<TVorVariableLocalReader>();
  reader->path = path;
  try {
    // Local files are always written encrypted.
    reader->file = vor::openParquetFileReader(true, path);
    // Reading stays within the first row group, so values in a second one would never be reached.
    if (reader->file->num_row_groups() != 1 || reader->file->parquet_reader()->metadata()->num_columns() < 1) {
      throw vor::exception(fmt::format("Local variable {}: file [{}] must hold one column in one row group",
                                       fullName(), path));
    }
    reader->column = reader->file->parquet_reader()->RowGroup(0)->Column(0);
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Local variable {} cannot read [{}]: {}", fullName(), path, e.what()));
  }
  switch (type()) {
    case VAR_TYPE_INTEGER:
      reader->integers = std::dynamic_pointer_cast<pq::Int64Reader>(reader->column);
      reader->integerBatch.resize(kBatch);
      // The cast gives null when the column's stored type differs. Leaving the switch with reader
      // still set is what leads to the type error after it.
      if (!reader->integers) break;
      // The move must come before readBatch(), which works on reader_.
      reader_ = std::move(reader);
      readBatch();
      break;
    case VAR_TYPE_BOOLEAN:
      reader->booleans = std::dynamic_pointer_cast<pq::BoolReader>(reader->column);
      reader->booleanBatch = std::make_unique<bool[]>(kBatch);
      if (!reader->booleans) break;
      reader_ = std::move(reader);
      readBatch();
      break;
    case VAR_TYPE_REAL:
      reader->reals = std::dynamic_pointer_cast<pq::DoubleReader>(reader->column);
      reader->realBatch.resize(kBatch);
      if (!reader->reals) break;
      reader_ = std::move(reader);
      readBatch();
      break;
    default:
      // Other types open without an error and with an empty batch, but next() throws for them.
      reader_ = std::move(reader);
      batchCount_ = 0;
      break;
  }
  if (reader) {
    throw vor::exception(
        fmt::format("Local variable {}: the column of [{}] is not of type {}", fullName(), path, typeName()));
  }
  position_ = 0;
}

void TVorVariableLocal::readBatch() {
  std::int64_t values = 0;
  try {
    switch (type()) {
      case VAR_TYPE_INTEGER:
        reader_->integers->ReadBatch(kBatch, nullptr, nullptr, reader_->integerBatch.data(), &values);
        break;
      case VAR_TYPE_BOOLEAN:
        reader_->booleans->ReadBatch(kBatch, nullptr, nullptr, reader_->booleanBatch.get(), &values);
        break;
      case VAR_TYPE_REAL:
        reader_->reals->ReadBatch(kBatch, nullptr, nullptr, reader_->realBatch.data(), &values);
        break;
      default:
        throw vor::exception(
            fmt::format("[{}, type={}]: TVorVariableLocal no implementado.", name(), typeName()));
    }
  } catch (const pq::ParquetException& e) {
    throw vor::exception(fmt::format("Local variable {} cannot read [{}]: {}", fullName(), reader_->path, e.what()));
  }
  // ReadBatch may deliver fewer values than asked for, so the number it reports, not kBatch,
  // limits what next() may take. Zero means that the column has ended.
  batchCount_ = values;
  position_ = 0;
}

void TVorVariableLocal::close() {
  // reader_ itself is kept and only its content is released, so next() recognises a closed
  // variable by the null file. Closing twice, or without opening, does nothing harmful.
  if (!reader_) return;
  reader_->integerBatch = {};
  reader_->realBatch = {};
  reader_->file.reset();
  reader_->column.reset();
  reader_->integers.reset();
  reader_->booleans.reset();
  reader_->reals.reset();
}

bool TVorVariableLocal::next() {
  if (type() != VAR_TYPE_INTEGER && type() != VAR_TYPE_BOOLEAN && type() != VAR_TYPE_REAL) {
    throw vor::exception(fmt::format("[{}, type={}]: TVorVariableLocal no implementado.", name(), typeName()));
  }
  if (!reader_ || !reader_->file) throw vor::exception(fmt::format("Local variable {} is not open", fullName()));
  // With 3 values in the batch, positions 0 to 2 are served and the fourth call loads the next
  // batch, which sets the position back to 0.
  if (position_ >= batchCount_) {
    readBatch();
    // The end of the column is an error, not a false result: this method returns true or throws,
    // so the caller must know how many records to read.
    if (batchCount_ == 0) {
      throw vor::exception(
          fmt::format("Local variable {} read past the end of its column in [{}]", fullName(), reader_->path));
    }
  }
  // Reset for each value, or a missing state would carry over to the next record.
  setState(VAR_STATE_REGULAR);
  const std::int32_t at = position_++;
  double compared = 0;
  switch (type()) {
    case VAR_TYPE_BOOLEAN:
      // Booleans know neither missing nor not-applicable values.
      currentInteger_ = reader_->booleanBatch[at] ? 1 : 0;
      currentReal_ = static_cast<double>(currentInteger_);
      return true;
    case VAR_TYPE_INTEGER:
      currentInteger_ = reader_->integerBatch[at];
      // Either reading gives the value, as for the entity's own columns.
      currentReal_ = static_cast<double>(currentInteger_);
      // Special values are doubles, so integers are compared as doubles too. Above 2^53 neighbours
      // can look equal: 9007199254740993 is compared as 9007199254740992.
      compared = currentReal_;
      break;
    default:
      currentReal_ = reader_->realBatch[at];
      currentInteger_ = vor::truncateToInt64(currentReal_);
      compared = currentReal_;
      break;
  }
  // The current value keeps the raw number and only the state marks it as special. If both special
  // values are the same number, not-applicable wins because it is tested last.
  if (missing() && compared == *missing()) setState(VAR_STATE_MISSING);
  if (notapp() && compared == *notapp()) setState(VAR_STATE_NOTAPPL);
  return true;
}
