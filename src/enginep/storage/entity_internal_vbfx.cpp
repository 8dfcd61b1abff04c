/*
 * Reads the entity files of a container database and finds records in them. Opening an entity
 * checks its file and those of its ancestors, takes up a reader, and loads the pointer column from
 * the parent's file if the parent is already open; so parents are opened first. These pointers say
 * which rows belong to which parent record, and the positioning, code search and counting methods
 * all work from them. Closing keeps the reader, and a later open uses it again if the file and key
 * are unchanged.
 */
#include "storage/entity_internal_vbfx.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "columnar/parquet/metadata.h"
#include "columnar/parquet/statistics.h"
#include "foundation/messages.h"
#include "foundation/pass_threads.h"
#include "storage/container_key.h"
#include "storage/file_output_stream.h"
#include "storage/parquet_settings.h"
#include "vorengine/dictionary.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

namespace pq = vor::pq;
namespace col = vor::col;

namespace {

constexpr int kEntityFileNotFound = 131;  // SE_1031
constexpr int kIsFolder = 133;            // SE_1033
constexpr int kSizeMismatch = 134;        // SE_1034

// Closes what an operation opened, also when it leaves with an exception.
template <typename F>
class Finally {
 public:
  explicit Finally(F f) : f_(std::move(f)) {}
  ~Finally() {
    try {
      f_();
    } catch (...) {
      // Closing only releases resources; the operation's own outcome matters more.
    }
  }
  // A copy would run the closing action a second time.
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  F f_;
};

// Answers null for an entity of another kind, such as a virtual one; callers test for it.
TVorEntityInternalVbfx* asVbfx(TVorEntity* entity) { return dynamic_cast<TVorEntityInternalVbfx*>(entity); }

}  // namespace

TVorEntityInternalVbfx::TVorEntityInternalVbfx(TVorDictionary* dictionary) : TVorEntityInternal(dictionary) {}

TVorEntityInternalVbfx::~TVorEntityInternalVbfx() = default;

// Does nothing on an entity that is already open. After an exception the reader is unset, so the
// entity counts as closed and the next call starts from the beginning.
void TVorEntityInternalVbfx::open() {
  if (reader_) return;
  current_ = first_ = last_ = 0;
  const std::string path = fullFileName();
  vor::checkEntityFile(path, name(), recordedSize_);
  // The ancestors' files place this entity's records, even those a run never opens (the root's).
  for (TVorEntity* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
    auto* stored = asVbfx(ancestor);
    // An ancestor that is being read was checked at its own open, and one without a file name has
    // nothing to check.
    if (stored != nullptr && !stored->isReading() && !stored->fileName().empty()) {
      vor::checkEntityFile(stored->fullFileName(), stored->name(), stored->recordedSize_);
    }
  }
  spdlog::debug("[{}] opening '{}'", name(), path);
  const bool encrypted = dictionary() != nullptr && dictionary()->encrypted();
  const std::string key = encrypted ? vor::containerKeyForReading() : std::string();
  // Taken before the file is opened. If the file changes in between, the reader carries an older
  // stamp and is not used again by mistake.
  const FileStamp stamp = stampOf(path);
  std::unique_ptr<pq::FileReader> reader;
  // A kept reader serves only for the same file state and the same key. The size test keeps a
  // failed stat from passing as a match. The schema and row count are still those read when this
  // reader was made, so they need no reload.
  if (keptReader_ && stamp.size >= 0 && stamp == keptStamp_ && key == keptKey_) {
    // The file as the last close left it: its mapping, pages and footer serve again.
    reader_ = std::move(keptReader_);
    readerStamp_ = stamp;
    readerKey_ = key;
    openPointers();
    return;
  }
  // The outdated reader and its key are dropped before a new reader is built, so the two do not
  // exist side by side.
  keptReader_.reset();
  keptKey_.clear();
  try {
    reader = vor::openEntityParquetReader(this);
    // The column methods below read row group 0 only; with further groups they would miss rows
    // without any sign of it.
    if (reader->num_row_groups() != 1) {
      throw vor::exception(fmt::format("Entity file [{}] of entity [{}] has {} row groups; one is expected", path,
                                       name(), reader->num_row_groups()));
    }
    schema_ = reader->schema();
    fileRows_ = reader->parquet_reader()->metadata()->num_rows();
  } catch (const pq::ParquetException& e) {
    // Damaged, foreign or wrongly keyed files are outside input: an engine error names them.
    throw vor::exception(fmt::format("Entity [{}] cannot read file [{}]: {}", name(), path, e.what()));
  }
  // Set only after the footer was read without error. It must come before openPointers, which
  // takes it back if the pointers prove bad.
  reader_ = std::move(reader);
  readerStamp_ = stamp;
  readerKey_ = key;
  openPointers();
}

// Without an open parent the entity opens all the same, but gets no new pointers. If loading fails
// the reader is dropped, so the entity is never left open with pointers that were refused.
void TVorEntityInternalVbfx::openPointers() {
  if (auto* parentEntity = asVbfx(parent()); parentEntity != nullptr && parentEntity->isReading()) {
    try {
      loadPointers(parentEntity);
    } catch (...) {
      reader_.reset();
      throw;
    }
  }
}

TVorEntityInternalVbfx::FileStamp TVorEntityInternalVbfx::stampOf(const std::string& path) {
  // The count first: a file written while it is stamped does not match a later stamp.
  const std::uint64_t writes = vor::TFileOutputStream::writes();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  const auto nanoseconds = [](const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + static_cast<std::int64_t>(t.tv_nsec);
  };
  // Device and inode tell a replaced file from the old one. The change time also moves when a
  // file's modification time is set back by hand. Times are joined into one number: 2 s and 5 ns
  // give 2000000005.
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::int64_t>(st.st_size),  nanoseconds(st.st_mtim),
          nanoseconds(st.st_ctim),                writes};
}

// The parent's pointer column is outside input: one value per parent row, never decreasing,
// starting at 0 or more and ending within this file's rows.
void TVorEntityInternalVbfx::loadPointers(TVorEntityInternalVbfx* parentEntity) {
  const std::string column = vor::toLowerCopy(name()) + "@ptr";
  const std::string source = parentEntity->fullFileName();
  const auto corrupt = [&](const std::string& why) {
    return vor::exception(
        fmt::format("Corrupt pointer column [{}] in file [{}] for entity [{}]: {}", column, source, name(), why));
  };
  // The pointers of an earlier open stay while the parent's file is the one they were read from:
  // reading 2.5 M of them into fresh memory took a good part of a short run. Only the end is
  // checked again, against this entity's file as it is now.
  const FileStamp stamp = stampOf(source);
  if (pointers_ && pointerFile_ == source && stamp.size >= 0 && stamp == pointerStamp_ &&
      pointers_->length() == parentEntity->fileRows_) {
    const std::int64_t end = pointers_->length() == 0 ? 0 : pointers_->Value(pointers_->length() - 1);
    if (end > fileRows_) {
      throw corrupt(fmt::format("ends at {} but file [{}] has {} rows", end, fullFileName(), fileRows_));
    }
    return;
  }
  std::shared_ptr<col::Array> array;
  try {
    array = parentEntity->readEntityColumn(column);
  } catch (const vor::exception& e) {
    throw corrupt(e.what());
  }
  auto pointers = std::dynamic_pointer_cast<col::Int32Array>(array);
  if (!pointers) throw corrupt("not a 32-bit integer column");
  if (pointers->null_count() != 0) throw corrupt("null values");
  if (pointers->length() != parentEntity->fileRows_) {
    throw corrupt(fmt::format("{} values for {} parent records", pointers->length(), parentEntity->fileRows_));
  }
  // Starting from 0 lets one comparison refuse both a negative first value and a later decrease.
  // The values 2, 2, 5 pass, the repeated 2 being a parent record without children; 2, 1 fails at
  // the second record.
  std::int64_t previous = 0;
  for (std::int64_t k = 0; k < pointers->length(); ++k) {
    const std::int64_t value = pointers->Value(k);
    if (value < previous) {
      throw corrupt(k == 0 ? fmt::format("starts below 0 ({})", value)
                           : fmt::format("decreases at parent record {} ({} after {})", k + 1, value, previous));
    }
    previous = value;
  }
  if (previous > fileRows_) {
    throw corrupt(fmt::format("ends at {} but file [{}] has {} rows", previous, fullFileName(), fileRows_));
  }
  // Stored only after all checks passed, together with the path and stamp that the next open
  // compares.
  pointers_ = std::move(pointers);
  pointerFile_ = source;
  pointerStamp_ = stamp;
}

// The reader is set aside and not destroyed, and the pointers stay as well. A second close finds
// no reader and returns, so the kept one is not overwritten with nothing.
void TVorEntityInternalVbfx::close() {
  if (!reader_) return;
  keptReader_ = std::move(reader_);
  keptStamp_ = readerStamp_;
  keptKey_ = std::move(readerKey_);
}

std::int64_t TVorEntityInternalVbfx::recordCount(bool deep) {
  // The root has no records of its own and counts as one. Virtual entities are left out of the
  // deep total.
  std::int64_t count = parent() == nullptr ? 1 : population_;
  if (deep) {
    forEachEntity(
        [&count](TVorEntity* e) {
          if (!e->isVirtual()) count += e->recordCount(false);
        },
        true);
  }
  return count;
}

std::int64_t TVorEntityInternalVbfx::activeRecordCount(bool deep) {
  std::int64_t count = population_;
  if (deep) {
    forEachEntity(
        [&count](TVorEntity* e) {
          if (!e->isVirtual() && e->active()) count += e->activeRecordCount(false);
        },
        true);
  }
  return count;
}

std::string TVorEntityInternalVbfx::pointerSource() const {
  return pointerFile_.empty() ? std::string("<parent not open>") : pointerFile_;
}

// Answers how many rows belong to the first k parent records, which is also the 0-based row where
// the next parent's rows start. With stored pointers 2, 2, 5, the arguments 0 to 3 give 0, 2, 2,
// 5. The leading 0 is not stored, hence the shift by one, and k = 0 works even without pointers.
std::int64_t TVorEntityInternalVbfx::pointerStart(std::int64_t k) const {
  if (k == 0) return 0;
  if (!pointers_) {
    throw vor::exception(
        fmt::format("Entity [{}] has no record pointers: its parent's file was not open when [{}] was opened",
                    name(), const_cast<TVorEntityInternalVbfx*>(this)->fullFileName()));
  }
  if (k < 0 || k > pointers_->length()) {
    throw vor::exception(fmt::format("Record pointer {} of entity [{}] lies beyond the {} entries of [{}]", k,
                                     name(), pointers_->length(), pointerSource()));
  }
  return pointers_->Value(k - 1);
}

TVorEntityInternalVbfx::PointerStarts TVorEntityInternalVbfx::pointerStarts(std::int64_t last) const {
  // Called only for its checks: it throws if the pointers are absent or end before the last entry
  // wanted. The raw values handed out next have no range check. They stay owned by this entity's
  // array.
  pointerStart(last);
  return {pointers_ ? pointers_->raw_values() : nullptr, last};
}

TVorEntityInternalVbfx::PointerStarts TVorEntityInternalVbfx::allPointerStarts() const {
  if (!pointers_) return {};
  return {pointers_->raw_values(), pointers_->length()};
}

// Limits reading to the rows of the parent's current record; a parent record of 0 is taken as the
// first. With pointers 2, 2, 5 and n = 3, first_ is 3, last_ is 5 and current_ is 2. With n = 2,
// first_ is 3 and last_ is 2, an empty range. Both pointers are fetched before first_ and current_
// change.
bool TVorEntityInternalVbfx::positionOnParent(TVorEntity* parentEntity) {
  std::int64_t n = 1;
  if (const std::int64_t record = parentRecord(parentEntity); record != 0) n = record;
  if (n < 1) n = 1;
  // Parent record n (1-based) owns rows P(n-1) .. P(n)-1; the first next() lands on P(n-1)+1.
  const std::int64_t begin = pointerStart(n - 1);
  last_ = pointerStart(n);
  first_ = begin + 1;
  current_ = begin;
  return true;
}

bool TVorEntityInternalVbfx::hasSdc() {
  return schema_ && schema_->GetFieldIndex(vor::toLowerCopy(name()) + "@sdc") >= 0;
}

void* TVorEntityInternalVbfx::createLoadState(void* parentState) {
  // The entity owns the state; the caller gets a plain pointer that ends with the entity or with
  // the next call here.
  loadState_ = std::make_unique<TVorCreateEntityState>(static_cast<TVorCreateEntityState*>(parentState));
  return loadState_.get();
}

void* TVorEntityInternalVbfx::loadState() { return loadState_.get(); }

// Resolves a compound code from the root down: the last n characters are this entity's own code,
// and the rest is looked up in the parent first. The number returned is the 0-based row minus 1,
// so the root's single record is -1. With pointers 2, 3 and code "1102", parent "11" in row 0
// gives -1, rows 0 to 1 are searched, "02" matches in row 1 and the answer is 0.
std::optional<std::pair<int, int>> TVorEntityInternalVbfx::findRecord(const std::string& code) {
  if (parent() == nullptr) return std::make_pair(0, -1);
  auto* codeVariable = dynamic_cast<TVorVariableInternal*>(codeVar());
  if (codeVariable == nullptr) throw vor::exception(fmt::format("Entity [{}] has no code variable", name()));
  const int n = codeVariable->size();
  if (n < 1) throw vor::exception(fmt::format("Invalid code size [{}] for {}", n, codeVariable->fullName()));
  if (code.size() < static_cast<std::size_t>(n)) {
    throw std::out_of_range(fmt::format("code [{}] is shorter than the code size {}", code, n));
  }
  auto* parentEntity = dynamic_cast<TVorEntityInternal*>(parent());
  if (parentEntity == nullptr) throw vor::exception(fmt::format("Entity [{}] has no record parent", name()));
  const auto parentRecord = parentEntity->findRecord(code.substr(0, code.size() - n));
  if (!parentRecord) return std::nullopt;
  const std::int64_t i = parentRecord->second;
  // The parent's number is its row minus 1, so its row is i + 1 and its children end at pointer i
  // + 2. For the root, i = -1 gives pointers 0 and 1.
  const std::int64_t begin = pointerStart(i + 1);
  const std::int64_t end = pointerStart(i + 2);
  const std::string ownPart = code.substr(code.size() - n);
  // Set up before the variable is opened, so it is closed on a match, on no match and on an
  // exception.
  Finally closeCode([codeVariable] { codeVariable->close(); });
  codeVariable->open();
  codeVariable->enableSeek();
  // Rows count from 1 here, while begin counts from 0.
  codeVariable->seek(begin + 1);
  for (std::int64_t j = begin; j < end; ++j) {
    codeVariable->next();
    if (codeVariable->codeText() == ownPart) {
      return std::make_pair(static_cast<int>(j - 1), static_cast<int>(j - 1));
    }
  }
  return std::nullopt;
}

// Answers the end first and the start second, both as 0-based rows with the end not included. An
// unknown code gives two zeros, which callers see as no records.
std::pair<int, int> TVorEntityInternalVbfx::childRange(const std::string& parentCode) {
  auto* parentEntity = dynamic_cast<TVorEntityInternal*>(parent());
  if (parentEntity == nullptr) return {0, 0};
  const auto parentRecord = parentEntity->findRecord(parentCode);
  if (!parentRecord) return {0, 0};
  const std::int64_t i = parentRecord->second;
  return {static_cast<int>(pointerStart(i + 2)), static_cast<int>(pointerStart(i + 1))};
}

std::vector<std::pair<std::string, int>> TVorEntityInternalVbfx::childRecordCounts(const std::string& code) {
  if (!selectable()) throw vor::exception(fmt::format("Entity '{}' not selectable", name()));
  std::vector<std::pair<std::string, int>> out;
  // On the way out this closes the entities of the whole dictionary, including those that were
  // open before the call.
  Finally closeAll([this] {
    if (dictionary() != nullptr) dictionary()->forEachEntity([](TVorEntity* e) { e->close(); });
  });
  // Ancestors come first, then this entity, then its children, because an entity loads its
  // pointers only while its parent is open.
  if (dictionary() != nullptr) {
    dictionary()->forEachEntity([this](TVorEntity* e) {
      if (isMyAncestor(e, false)) e->open();
    });
  }
  open();
  for (auto* child : children()) {
    if (child->isVirtual()) continue;
    auto* vbfx = asVbfx(child);
    if (vbfx == nullptr) continue;
    vbfx->open();
    const auto [end, begin] = vbfx->childRange(code);
    out.emplace_back(child->name(), end - begin);
    appendPointerCounts(child, begin, end, out);
  }
  return out;
}

// Adds the counts below a range of rows, depth first. Children of neighbouring records lie next to
// each other, so two pointers bound them at each level. Rows 0 to 2 with child pointers 2, 2, 5
// give the child range 0 to 2, hence 2 records, and that range goes on to the next level.
void TVorEntityInternalVbfx::appendPointerCounts(TVorEntity* entity, int begin, int end,
                                                 std::vector<std::pair<std::string, int>>& out) {
  for (auto* child : entity->children()) {
    if (child->isVirtual()) continue;
    auto* vbfx = asVbfx(child);
    if (vbfx == nullptr) continue;
    vbfx->open();
    const auto a = static_cast<int>(vbfx->pointerStart(begin));
    const auto b = static_cast<int>(vbfx->pointerStart(end));
    out.emplace_back(child->name(), b - a);
    appendPointerCounts(child, a, b, out);
  }
}

std::shared_ptr<col::Array> TVorEntityInternalVbfx::readEntityColumn(const std::string& name) {
  const std::string lower = vor::toLowerCopy(name);
  if (!reader_) throw vor::exception(fmt::format("Entity [{}] is not open to read column [{}]", this->name(), lower));
  const int index = schema_->GetFieldIndex(lower);
  if (index < 0) throw vor::errorException(108, lower, this->name());
  try {
    // One row group, as open() demands, means one chunk, so chunk 0 holds the whole column.
    return reader_->ReadColumn(index)->chunk(0);
  } catch (const pq::ParquetException& e) {
    throw vor::exception(
        fmt::format("Entity [{}] cannot read column [{}] of [{}]: {}", this->name(), lower, fullFileName(), e.what()));
  }
}

std::shared_ptr<pq::ColumnReader> TVorEntityInternalVbfx::entityColumnReader(const std::string& name) {
  const std::string lower = vor::toLowerCopy(name);
  if (!reader_) throw vor::exception(fmt::format("Entity [{}] is not open to read column [{}]", this->name(), lower));
  const int index = reader_->parquet_reader()->metadata()->schema()->ColumnIndex(lower);
  // A missing column gives an empty pointer here, where readEntityColumn throws; callers must test
  // the result.
  if (index < 0) return {};
  try {
    // Read again at each open of the file kept unchanged. When the entity's loops take workers,
    // they wait for the column's first page at each run's start: the file reader keeps it checked
    // and decompressed. One thread decodes that page right after it decompresses it, which
    // measured faster than decoding it from the kept copy, so it reads it afresh.
    return reader_->parquet_reader()->RowGroup(0)->Column(index, vor::loopThreads(population_) > 1);
  } catch (const pq::ParquetException& e) {
    throw vor::exception(
        fmt::format("Entity [{}] cannot read column [{}] of [{}]: {}", this->name(), lower, fullFileName(), e.what()));
  }
}

// Takes the smallest and largest value from the footer's statistics, without reading the column.
// No value means that the bounds are unknown, not that the column is empty. One chunk without
// statistics makes the whole answer unknown, as its values could lie outside the others' range.
std::optional<std::pair<std::int64_t, std::int64_t>> TVorEntityInternalVbfx::integerBounds(const std::string& name) const {
  if (!reader_) return std::nullopt;
  const std::shared_ptr<const pq::FileMetaData> metadata = reader_->parquet_reader()->metadata();
  const int index = metadata->schema()->ColumnIndex(vor::toLowerCopy(name));
  if (index < 0) return std::nullopt;
  std::optional<std::pair<std::int64_t, std::int64_t>> bounds;
  for (int group = 0; group < metadata->num_row_groups(); ++group) {
    const std::shared_ptr<pq::Statistics> statistics = metadata->RowGroup(group)->ColumnChunk(index)->statistics();
    if (!statistics || !statistics->HasMinMax()) return std::nullopt;
    std::pair<std::int64_t, std::int64_t> chunk;
    if (const auto* wide = dynamic_cast<const pq::Int64Statistics*>(statistics.get())) {
      chunk = {wide->min(), wide->max()};
    } else if (const auto* narrow = dynamic_cast<const pq::Int32Statistics*>(statistics.get())) {
      chunk = {narrow->min(), narrow->max()};
    } else {
      return std::nullopt;
    }
    // Widens the range over the chunks: (1, 5) and (3, 9) become (1, 9).
    bounds = bounds ? std::make_pair(std::min(bounds->first, chunk.first), std::max(bounds->second, chunk.second)) : chunk;
  }
  return bounds;
}

std::vector<std::string> TVorEntityInternalVbfx::columnAsString(const std::string& column) {
  const auto array = readEntityColumn(column);
  const auto* strings = dynamic_cast<const col::StringArray*>(array.get());
  if (strings == nullptr) {
    throw vor::exception(
        fmt::format("Column [{}] of entity [{}] is not a text column", vor::toLowerCopy(column), name()));
  }
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(strings->length()));
  // Each text is copied, since the views point into the array, which is released on return.
  for (std::int64_t i = 0; i < strings->length(); ++i) out.emplace_back(strings->GetView(i));
  return out;
}

std::vector<std::int64_t> TVorEntityInternalVbfx::columnAsInteger(const std::string&) {
  throw vor::exception("TVorEntityInternalVbfx::columnAsInteger not implemented");
}

std::vector<double> TVorEntityInternalVbfx::columnAsReal(const std::string&) {
  throw vor::exception("TVorEntityInternalVbfx::columnAsReal not implemented");
}

namespace vor {

// The error_code forms keep std::filesystem from throwing its own exceptions, so failures come out
// as engine errors that name the file. A folder is refused before its size is asked for.
void checkEntityFile(const std::string& path, const std::string& entity, std::int64_t recordedSize) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw errorException(kEntityFileNotFound, entity, path);
  if (std::filesystem::is_directory(status)) throw errorException(kIsFolder, path);
  // A negative size means that none was recorded; the file then only has to exist and not be a
  // folder.
  if (recordedSize < 0) return;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw vor::exception(fmt::format("Entity [{}] cannot read file [{}]: {}", entity, path, error.message()));
  if (static_cast<std::int64_t>(size) != recordedSize) throw errorException(kSizeMismatch, path, size, recordedSize);
}

}  // namespace vor
