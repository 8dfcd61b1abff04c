#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "columnar/array.h"
#include "columnar/parquet/column_reader.h"
#include "columnar/parquet/column_writer.h"
#include "columnar/parquet/file_writer.h"
#include "columnar/parquet/reader.h"
#include "columnar/parquet/schema.h"
#include "columnar/schema.h"
#include "storage/load_state.h"
#include "vorengine/comparator.h"
#include "vorengine/entity_internal.h"

class TVorVariable;

// An entity whose records are the rows of one columnar entity file (a single row group). A child's
// records under a parent record come from the parent file's "{child}@ptr" column: cumulative child
// counts without a leading zero, so parent record k (0-based) owns child rows P(k) .. P(k+1)-1 with
// P(0) = 0 and P(k) = ptr[k-1].
class TVorEntityInternalVbfx : public TVorEntityInternal {
 public:
  explicit TVorEntityInternalVbfx(TVorDictionary* dictionary);
  ~TVorEntityInternalVbfx() override;

  // Opens the file; a child also takes (and checks) its pointer column from an open parent.
  void open() override;
  // Stops reading; the schema, the pointers and the record numbers stay, and so does the reader
  // for a later open that finds the file unchanged (its mapped pages and footer with it).
  void close() override;
  std::int64_t recordCount(bool deep) override;
  std::int64_t activeRecordCount(bool deep) override;
  std::vector<std::pair<std::string, int>> childRecordCounts(const std::string& code) override;
  bool positionOnParent(TVorEntity* parent) override;
  bool hasSdc() override;
  void openWrite(int fileIndex) override;
  void closeWrite() override;
  void writePointer(int value) override;

  // Database creation in parts. A gathering entity's openWrite makes no file: the writers it hands
  // out keep what is written, in memory, until the entity is opened again or goes.
  void setGathering(bool gathering) { gathering_ = gathering; }
  // A file written alone is encoded and compressed on the thread that writes it, without the
  // workers: for a creation too small to gain from them.
  void setWritesAlone(bool alone) { writesAlone_ = alone; }
  // A gathering entity's column by name, the first and the last of the texts it holds (empty when
  // it has none, or no such column of texts was gathered).
  std::pair<std::string_view, std::string_view> gatheredTextEnds(const std::string& column) const;
  // Takes into this entity's open file what the same entity of a part's dictionary gathered, the
  // parts one after another in their order. When the part's first record continues this entity's
  // last one, that record's values go (its pointers stand for both); each pointer column adds the
  // shift of its child (childShift, in the order of the real children). The last pointer of each
  // part waits for the next part: finishParts writes those of the last.
  void pourPart(const TVorEntityInternalVbfx& part, bool continues, const std::vector<std::int64_t>& childShift);
  void finishParts();
  // The open file takes no more values: its last pages start their encoding (closeWrite writes
  // them), beside those of the other entities sealed before any is closed.
  void sealWrite();
  // parentState is the parent's TVorCreateEntityState (or null); answers the new state.
  void* createLoadState(void* parentState) override;
  void* loadState() override;
  // The root answers (0, -1); a record in 0-based row j answers (j - 1, j - 1); empty when no
  // record has the code.
  std::optional<std::pair<int, int>> findRecord(const std::string& code) override;
  std::pair<int, int> childRange(const std::string& parentCode) override;
  std::vector<std::string> columnAsString(const std::string& column) override;
  std::vector<std::int64_t> columnAsInteger(const std::string& column) override;
  std::vector<double> columnAsReal(const std::string& column) override;
  virtual void appendPointerCounts(TVorEntity* entity, int begin, int end,
                                   std::vector<std::pair<std::string, int>>& out);

  std::int64_t population() const { return population_; }
  void setPopulation(std::int64_t population) { population_ = population; }
  // What the container recorded of the entity file as written: its size (-1 when the container
  // predates sizes) and its SHA-256. open checks the size; consistency checks both.
  void setRecordedFile(std::int64_t size, std::string sha256) {
    recordedSize_ = size;
    recordedSha256_ = std::move(sha256);
  }
  std::int64_t recordedSize() const { return recordedSize_; }
  const std::string& recordedSha256() const { return recordedSha256_; }
  bool isReading() const { return reader_ != nullptr; }
  // The records of the current range not read yet, and a step over k of them as k calls of next
  // would make.
  std::int64_t recordsLeft() const { return last_ > current_ ? last_ - current_ : 0; }
  void advance(std::int64_t k) { current_ += k; }
  TVorCreateEntityState* createState() const { return loadState_.get(); }

  // The first chunk of a column of the open file, by lower-cased name; vor::exception when the
  // file is not open or has no such column.
  std::shared_ptr<vor::col::Array> readEntityColumn(const std::string& name);
  // A fresh reader of the column in row group 0 of the open file; empty when the name is not a
  // column. vor::exception when the file is not open.
  std::shared_ptr<vor::pq::ColumnReader> entityColumnReader(const std::string& name);
  // The least and the greatest value of an integer column of the open file, as its statistics
  // give them; empty when they give none, or the name is not such a column.
  std::optional<std::pair<std::int64_t, std::int64_t>> integerBounds(const std::string& name) const;
  // P(k) of this entity's pointer array, checked: vor::exception naming entity and file when
  // there is no pointer array or k lies beyond it.
  std::int64_t pointerStart(std::int64_t k) const;
  // P(k) for every k from 0 to last, checked once (last as pointerStart checks it), for loops over
  // many parent records.
  struct PointerStarts {
    const std::int32_t* values = nullptr;
    // The last k they hold (0 without a pointer array).
    std::int64_t last = 0;
    std::int64_t operator[](std::int64_t k) const { return k == 0 ? 0 : values[k - 1]; }
  };
  PointerStarts pointerStarts(std::int64_t last) const;
  // P(k) for every k the pointer array holds, unchecked: pointerStart answers (or raises) for the
  // others.
  PointerStarts allPointerStarts() const;

 private:
  // What tells one state of a file from another: its device, inode, size, last changes (of the
  // bytes and of the inode, in nanoseconds) and the count of files this process had begun or
  // finished writing when it was taken.
  struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    std::uint64_t writes = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static FileStamp stampOf(const std::string& path);

  // Takes the pointers from the parent when it is open; without them the reader is dropped.
  void openPointers();
  void loadPointers(TVorEntityInternalVbfx* parent);
  std::string pointerSource() const;

  // Hands the file's column writers (or the gathering ones) out to the variables and children.
  template <typename ColumnOf>
  void handOutWriters(ColumnOf columnOf);
  void openGathering();

  bool skipFirstPointer_ = true;
  bool gathering_ = false;
  bool writesAlone_ = false;
  // Gathering: the columns in the file's order. Pouring parts: the open row group, and per
  // pointer column the last pointer of the last part poured.
  vor::pq::SchemaDescriptor gatheredSchema_;
  std::vector<std::unique_ptr<vor::pq::ColumnWriter>> gathered_;
  vor::pq::RowGroupWriter* rowGroup_ = nullptr;
  std::vector<std::optional<std::int64_t>> heldPointers_;
  std::shared_ptr<vor::col::Schema> schema_;
  std::unique_ptr<vor::pq::FileReader> reader_;
  FileStamp readerStamp_;
  std::string readerKey_;
  // The reader of the last close, the file's stamp and the key it was opened with.
  std::unique_ptr<vor::pq::FileReader> keptReader_;
  FileStamp keptStamp_;
  std::string keptKey_;
  std::int64_t fileRows_ = 0;
  std::shared_ptr<vor::col::Int32Array> pointers_;
  std::string pointerFile_;
  // The parent's file as pointers_ were read from it: a later open finding the same file unchanged
  // keeps them rather than reading and checking them again.
  FileStamp pointerStamp_;
  std::shared_ptr<vor::pq::ParquetFileWriter> fileWriter_;
  std::map<std::string, vor::pq::Int32Writer*, vor::CaseInsensitiveComparator> pointerWriters_;
  // Counts the changes of pointerWriters_, so that a child keeps the writer it found there.
  std::uint64_t pointerWritersVersion_ = 0;
  // This entity's writer in its parent's file, found under that parent and version.
  const TVorEntityInternalVbfx* pointerParent_ = nullptr;
  std::uint64_t pointerVersion_ = 0;
  vor::pq::Int32Writer* pointerWriter_ = nullptr;
  std::int64_t population_ = 0;
  std::int64_t recordedSize_ = -1;
  std::string recordedSha256_;
  std::unique_ptr<TVorCreateEntityState> loadState_;
};

namespace vor {

// The required leaf of a variable: lower-cased name, physical type by the variable's type (UTF8
// for strings). Only the four storage types have a column.
pq::schema::NodePtr makeParquetColumn(TVorVariable* variable);

// Refuses an entity file that is missing, is a folder, or (with recordedSize >= 0) does not have
// the size its container recorded: coded errors naming the file.
void checkEntityFile(const std::string& path, const std::string& entity, std::int64_t recordedSize);

// The root of an entity file: "{child}@ptr" per non-virtual child, then (not for the root)
// "{entity}@sdc" when the entity has a disclosure-control variable or withSdc asks for it and
// "{entity}@cmpcode" when it has a compound-code variable, then every active variable.
std::shared_ptr<pq::schema::GroupNode> makeEntitySchema(TVorEntityInternalVbfx* entity, bool withSdc);

}  // namespace vor
