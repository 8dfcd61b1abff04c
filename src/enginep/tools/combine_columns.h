#pragma once

// The column work that append and merge share: whole columns of an entity file read into memory,
// the merge plan of two code columns, child counts per parent code and the pointer totals they
// give, and the writers that put a column of values back into a new file.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "columnar/parquet/file_writer.h"
#include "columnar/parquet/reader.h"

namespace vor {

// Row types of a merged file, one per output row: 0 = code in both files (first file's values),
// 1 = first file only, 2 = second file only.
using MergePlan = std::vector<std::int32_t>;
// Child rows per parent compound code, keys in unsigned byte order.
using ChildCountMap = std::map<std::string, std::int32_t>;

// A whole column of one file. Booleans are kept as bytes so that they can be handed to the
// writer as a plain array.
using ColumnData = std::variant<std::vector<std::uint8_t>, std::vector<std::int32_t>, std::vector<std::int64_t>,
                                std::vector<double>, std::vector<std::string>>;

// One entity file opened for the combining tools: its single row group, its schema and its path.
class EntityFile {
 public:
  // Opens the file (encrypted or not, as the file itself says). A file of several row groups is
  // refused: its rows beyond the first group would be lost.
  explicit EntityFile(std::string path);

  const std::string& path() const { return path_; }
  std::int64_t rows() const { return rows_; }
  int columns() const;
  const pq::ColumnDescriptor* column(int i) const;
  // The column's index by exact name, -1 when absent.
  int find(const std::string& name) const;
  // The column's index by lower-case name, -1 when absent.
  int findLower(const std::string& lowerName) const;
  const pq::SchemaDescriptor* schema() const;
  // Every value of column i, in row order. A column holding nulls is refused.
  ColumnData read(int i) const;
  // Column i's values as text (a code column).
  std::vector<std::string> readStrings(int i) const;

 private:
  std::string path_;
  std::unique_ptr<pq::FileReader> reader_;
  std::int64_t rows_ = 0;
};

// The name a column's values have in the columnar library: int32, int64, double, bool, string or
// binary.
std::string columnTypeText(const pq::ColumnDescriptor& column);
// True when the column holds pointers to a child entity.
bool isPointerColumn(const std::string& name);
// The number of values a column holds.
std::size_t columnLength(const ColumnData& data);

// The union of two ascending code columns, in ascending unsigned byte order.
MergePlan buildMergePlan(const std::vector<std::string>& codes1, const std::vector<std::string>& codes2);
// Unsigned byte-wise order; a prefix sorts first.
bool codeLess(const std::string& a, const std::string& b);
// Refuses codes that do not rise strictly, naming the entity, the file and the two codes.
void checkRisingCodes(const std::vector<std::string>& codes, const std::string& entity, const std::string& file);
// The codes of the merged rows in plan order.
std::vector<std::string> mergedCodes(const MergePlan& plan, const std::vector<std::string>& codes1,
                                     const std::vector<std::string>& codes2);

// Child rows counted by their parent's code: each child code without its last `codeSize` characters
// (the whole code when it is shorter).
ChildCountMap countChildrenByParentCode(std::vector<std::string> childCodes, int codeSize);
// The pointer column of a level over its merged codes: for each row the running total of child rows
// up to and including its own, zero-child rows included. Child rows must be grouped by parent in
// the order of the parent rows, and every child's parent must be a row of the level; otherwise the
// combination is refused naming `entity`.
std::vector<std::int32_t> pointerTotals(const std::vector<std::string>& parentCodes,
                                        const std::vector<std::string>& childCodes, int codeSize,
                                        const std::string& entity);

// The values of a column laid out by the plan (a row in both takes the first file's value).
ColumnData mergeColumnValues(const MergePlan& plan, const ColumnData& first, const ColumnData& second);
// A pointer column of one side laid out by the plan: rows of the other side only repeat the total
// before them.
std::vector<std::int32_t> mergePointerColumn(const MergePlan& plan, const std::vector<std::int32_t>& values,
                                             int side);
// The first column's values followed by the second's.
ColumnData concatColumns(const ColumnData& first, const ColumnData& second);

// Writes the values into the next column of the row group; the column's physical type must match.
void writeColumn(pq::RowGroupWriter& group, const ColumnData& data);

// One progress line on standard output, flushed.
void printLine(const std::string& line);
// A code list as the progress lines show it: ["a", "b"].
std::string codeListText(const std::vector<std::string>& codes);

}  // namespace vor
