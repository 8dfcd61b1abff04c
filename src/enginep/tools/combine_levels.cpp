/*
 * Builds the combined Parquet file of one entity level from the two input files, column by column.
 * Work runs from the bottom up: the appended entity goes through appendEntityColumns, or the pivot
 * through mergePivotEntity, and the compound codes of that level are then handed as child codes to
 * appendParentEntity or mergeEntity for the level above. Both of those run unionLevel, which
 * answers its own codes for the next level up until the root is reached. The levels share no state
 * beyond these code lists, so a level can only be written once the codes below it are known.
 */
#include "tools/combine_levels.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <set>

#include "storage/parquet_settings.h"
#include "tools/combine_columns.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace fs = std::filesystem;

namespace vor {
namespace {

// Added to the merged pivot only. It is matched by exact spelling, unlike the other columns, which
// are paired in lower case.
constexpr const char* kRowType = "@row_type";

bool isRoot(TVorEntity* entity) { return entity->parent() == nullptr; }

bool outputEncrypted(TVorEntity* entity1, TVorEntity* entity2) {
  return entity1->dictionary()->encrypted() || entity2->dictionary()->encrypted();
}

// Away from the pivot nothing is ignored, so pointer columns must pair up like any other column.
// At the pivot the two databases may have different children and thus different pointers, and an
// old row type is replaced by a new one.
bool ignoredAtPivot(const std::string& name, bool pivot) {
  return pivot && (isPointerColumn(name) || name == kRowType);
}

// The codes of a level's file; the root's single row has the empty code.
std::vector<std::string> levelCodes(TVorEntity* entity, const EntityFile& file) {
  // The root is never asked for a code column. Its file must hold exactly one row in either
  // database, and the empty code answered here is what child codes are reduced to once their own
  // part is cut off.
  if (isRoot(entity)) {
    if (file.rows() != 1) {
      throw vor::exception(fmt::format("ERROR: the root file [{}] of entity {} holds {} rows; one is expected",
                                       file.path(), entity->name(), file.rows()));
    }
    return {""};
  }
  const int index = file.find(cmpcodeColumn(entity));
  if (index < 0) {
    throw vor::exception(fmt::format("ERROR: entity file [{}] of entity {} has no column [{}]", file.path(),
                                     entity->name(), cmpcodeColumn(entity)));
  }
  std::vector<std::string> codes = file.readStrings(index);
  // Rising order is a precondition for the rest: the merge goes by code, and collectCmpcodes
  // compares only the last code of one list with the first of the other.
  checkRisingCodes(codes, entity->name(), file.path());
  return codes;
}

// The root's one row stands for every code of the merged level: both files contribute the same row.
MergePlan levelPlan(TVorEntity* entity, const std::vector<std::string>& codes1, const std::vector<std::string>& codes2) {
  // The codes are not looked at for the root. One entry of 0, a row held by both files, gives one
  // output row with the first file's values.
  if (isRoot(entity)) return {0};
  return buildMergePlan(codes1, codes2);
}

// Common body of appendParentEntity and mergeEntity; `merging` changes only the printed lines, not
// the data. The codes it answers must be passed on as `childCodes` of the next level up.
std::vector<std::string> unionLevel(const std::string& outputFolder, TVorEntity* entity1, TVorEntity* entity2,
                                    const std::vector<std::string>& childCodes, int childCodeSize, bool merging) {
  const ColumnPairing pairing = checkEntityFiles(entity1, entity2, false);
  const EntityFile file1(entity1->fullFileName());
  const EntityFile file2(entity2->fullFileName());
  printLine((merging ? "--Merging entity: " : "--Appending parent entity: ") + entity1->name());
  printLine(fmt::format("  db1_{}: {} records", entity1->name(), file1.rows()));
  printLine(fmt::format("  db2_{}: {} records", entity2->name(), file2.rows()));

  const std::vector<std::string> codes1 = levelCodes(entity1, file1);
  const std::vector<std::string> codes2 = levelCodes(entity2, file2);
  const MergePlan plan = levelPlan(entity1, codes1, codes2);
  std::vector<std::string> codes = isRoot(entity1) ? codes1 : mergedCodes(plan, codes1, codes2);
  // Pointers are rebuilt from the child rows actually written, as the input pointers count the
  // rows of one database only. With codes 01 and 02, child codes 011, 012 and 021 and a child code
  // size of 1, the totals are 2 and 3. Codes and totals are settled before the writer opens, so
  // inputs refused up to here leave no output file.
  const std::vector<std::int32_t> totals = pointerTotals(codes, childCodes, childCodeSize, entity1->name());

  auto writer = openParquetFileWriter(outputEncrypted(entity1, entity2), combinedFilePath(outputFolder, entity1),
                                      makeParquetGroupSchema(*file1.schema()->group_node()));
  auto* group = writer->AppendRowGroup();
  // The schema is the first file's, and a row group takes its columns in schema order, so this
  // loop must follow the first file's columns and write each exactly once.
  for (int i = 0; i < file1.columns(); ++i) {
    const pq::ColumnDescriptor& column = *file1.column(i);
    if (isPointerColumn(column.name())) {
      if (merging) {
        printLine(fmt::format("  Merging column {}[{}] input size1={}, size2={}, output size={}", column.name(),
                              columnTypeText(column), file1.rows(), file2.rows(), plan.size()));
      }
      // Every pointer column of the level gets the same totals; the pointers stored in the two
      // files are not read.
      writeColumn(*group, totals);
      continue;
    }
    const ColumnData values1 = file1.read(i);
    const ColumnData values2 = file2.read(pairing.second[static_cast<std::size_t>(i)]);
    if (merging) {
      printLine(fmt::format("  Merging column {}[{}] input size1={}, size2={}, output size={}", column.name(),
                            columnTypeText(column), columnLength(values1), columnLength(values2), plan.size()));
    }
    writeColumn(*group, mergeColumnValues(plan, values1, values2));
  }
  // Closing writes the Parquet footer, without which the file cannot be opened.
  writer->Close();
  return codes;
}

}  // namespace

std::string cmpcodeColumn(TVorEntity* entity) { return toLowerCopy(entity->name()) + "@cmpcode"; }

std::string combinedFilePath(const std::string& outputFolder, TVorEntity* entity) {
  // Only the last part of the file name is kept: a stored name "sub/x" lands directly in the
  // output folder, and an absolute one cannot replace the folder when the paths are joined.
  return (fs::path(outputFolder) / fs::path(entity->fileName()).filename()).string();
}

ColumnPairing checkEntityFiles(TVorEntity* entity1, TVorEntity* entity2, bool pivot) {
  const EntityFile file1(entity1->fullFileName());
  const EntityFile file2(entity2->fullFileName());
  if (!isRoot(entity1)) {
    const std::string code = cmpcodeColumn(entity1);
    if (pivot && (file1.find(code) < 0 || file2.find(cmpcodeColumn(entity2)) < 0)) {
      throw vor::exception(fmt::format("Can't locate {} in database", code));
    }
    // Each file is searched for the code column of its own entity, so the error can name the file
    // that lacks it. At a pivot the test above has already thrown in that case.
    for (const auto* file : {&file1, &file2}) {
      const std::string own = cmpcodeColumn(file == &file1 ? entity1 : entity2);
      if (file->find(own) < 0) {
        throw vor::exception(fmt::format("ERROR: entity file [{}] of entity {} has no column [{}]", file->path(),
                                         file == &file1 ? entity1->name() : entity2->name(), own));
      }
    }
  }
  // Entry i belongs to column i of the first file, which is why an ignored column still pushes -1.
  // Callers index by the first file's column number and must not read the second file with a -1.
  ColumnPairing pairing;
  std::set<int> paired;
  for (int i = 0; i < file1.columns(); ++i) {
    const pq::ColumnDescriptor& column = *file1.column(i);
    if (ignoredAtPivot(column.name(), pivot)) {
      pairing.second.push_back(-1);
      continue;
    }
    const int j = file2.findLower(toLowerCopy(column.name()));
    if (j < 0) {
      throw vor::exception(
          fmt::format("ERROR: column [{}] of file [{}] is not in file [{}]", column.name(), file1.path(), file2.path()));
    }
    const std::string type1 = columnTypeText(column);
    const std::string type2 = columnTypeText(*file2.column(j));
    if (type1 != type2) {
      throw vor::exception(fmt::format("Invalid column type at index {}: type1={}, type2={}", i, type1, type2));
    }
    pairing.second.push_back(j);
    paired.insert(j);
  }
  // The loop above finds what the second file lacks; this one finds what it has in excess. Without
  // it an extra column of the second database would be dropped silently.
  for (int j = 0; j < file2.columns(); ++j) {
    const std::string& name = file2.column(j)->name();
    if (!paired.contains(j) && !ignoredAtPivot(name, pivot)) {
      throw vor::exception(
          fmt::format("ERROR: column [{}] of file [{}] is not in file [{}]", name, file2.path(), file1.path()));
    }
  }
  return pairing;
}

std::vector<std::string> readCompoundCodes(TVorEntity* entity) {
  const EntityFile file(entity->fullFileName());
  return levelCodes(entity, file);
}

std::vector<std::string> collectCmpcodes(TVorEntity* entity1, TVorEntity* entity2) {
  std::vector<std::string> codes = readCompoundCodes(entity1);
  const std::vector<std::string> codes2 = readCompoundCodes(entity2);
  // The appended rows follow the first database's: their codes must too, or the ancestors' pointers
  // could not reach them.
  const bool follows = codes.empty() || codes2.empty() || codeLess(codes.back(), codes2.front());
  const std::string last = codes.empty() ? "" : codes.back();
  codes.insert(codes.end(), codes2.begin(), codes2.end());
  printLine(fmt::format("@cmpcodes={}", codeListText(codes)));
  if (!follows) {
    throw vor::exception(fmt::format(
        "ERROR: entity {}: the second database's first code \"{}\" does not follow the first database's last code "
        "\"{}\"",
        entity1->name(), codes2.front(), last));
  }
  return codes;
}

// Rows are concatenated here, not matched by code; collectCmpcodes is what tests that the codes
// still rise across the seam.
std::int64_t appendEntityColumns(const std::string& outputFolder, TVorEntity* entity1, TVorEntity* entity2) {
  const ColumnPairing pairing = checkEntityFiles(entity1, entity2, false);
  const EntityFile file1(entity1->fullFileName());
  const EntityFile file2(entity2->fullFileName());
  printLine(fmt::format("--Appending entity: {}", entity1->name()));
  printLine(fmt::format("  db1_{}: {} records", entity1->name(), file1.rows()));
  printLine(fmt::format("  db2_{}: {} records", entity2->name(), file2.rows()));

  auto writer = openParquetFileWriter(outputEncrypted(entity1, entity2), combinedFilePath(outputFolder, entity1),
                                      makeParquetGroupSchema(*file1.schema()->group_node()));
  auto* group = writer->AppendRowGroup();
  for (int i = 0; i < file1.columns(); ++i) {
    const std::string& name = file1.column(i)->name();
    ColumnData values1 = file1.read(i);
    ColumnData values2 = file2.read(pairing.second[static_cast<std::size_t>(i)]);
    if (isPointerColumn(name)) {
      printLine(fmt::format("  Appending pointers [{}]", name));
      auto* pointers1 = std::get_if<std::vector<std::int32_t>>(&values1);
      auto* pointers2 = std::get_if<std::vector<std::int32_t>>(&values2);
      if (pointers1 == nullptr || pointers2 == nullptr) {
        throw vor::exception(fmt::format("ERROR: pointer column [{}] of entity {} is not int32", name, entity1->name()));
      }
      // Pointers are running totals, so the second file's must continue from the first's last
      // value. With 2, 5, 9 and 3, 4 the shift is 9 and the column becomes 2, 5, 9, 12, 13. An
      // empty first file shifts by 0.
      const std::int32_t shift = pointers1->empty() ? 0 : pointers1->back();
      for (auto& pointer : *pointers2) pointer += shift;
    }
    writeColumn(*group, concatColumns(values1, values2));
  }
  writer->Close();
  return file1.rows() + file2.rows();
}

std::vector<std::string> appendParentEntity(const std::string& outputFolder, TVorEntity* parent1,
                                            TVorEntity* parent2, const std::vector<std::string>& childCodes,
                                            int childCodeSize) {
  return unionLevel(outputFolder, parent1, parent2, childCodes, childCodeSize, false);
}

std::vector<std::string> mergeEntity(const std::string& outputFolder, TVorEntity* entity1, TVorEntity* entity2,
                                     std::vector<std::string> childCodes, int childCodeSize) {
  return unionLevel(outputFolder, entity1, entity2, childCodes, childCodeSize, true);
}

// Unlike unionLevel, this keeps the stored pointers and refits them to the merged rows, because
// the children of both databases remain below the pivot as separate entities.
std::vector<std::string> mergePivotEntity(const std::string& outputFolder, TVorEntity* pivot1, TVorEntity* pivot2) {
  const ColumnPairing pairing = checkEntityFiles(pivot1, pivot2, true);
  const EntityFile file1(pivot1->fullFileName());
  const EntityFile file2(pivot2->fullFileName());
  printLine(fmt::format("--Merging pivot entity: {}", pivot1->name()));
  printLine(fmt::format("  db1_{}: {} records", pivot1->name(), file1.rows()));
  printLine(fmt::format("  db2_{}: {} records", pivot2->name(), file2.rows()));
  const std::vector<std::string> codes1 = levelCodes(pivot1, file1);
  const std::vector<std::string> codes2 = levelCodes(pivot2, file2);
  const MergePlan plan = buildMergePlan(codes1, codes2);

  // db1's pointers, db2's own pointers, one "@row_type", db1's values.
  std::vector<std::pair<int, int>> pointers;  // (side, column index)
  // Lower-case names of the first file's pointers. A pointer column found in both files is taken
  // from the first only: with a, b in the first and B, c in the second, the output has a, b, c,
  // and only c is read from side 2.
  std::set<std::string> names1;
  for (int i = 0; i < file1.columns(); ++i) {
    if (isPointerColumn(file1.column(i)->name())) {
      pointers.emplace_back(1, i);
      names1.insert(toLowerCopy(file1.column(i)->name()));
    }
  }
  for (int j = 0; j < file2.columns(); ++j) {
    const std::string& name = file2.column(j)->name();
    if (isPointerColumn(name) && !names1.contains(toLowerCopy(name))) pointers.emplace_back(2, j);
  }
  pq::schema::NodeVector fields;
  for (const auto& [side, index] : pointers) {
    const EntityFile& file = side == 1 ? file1 : file2;
    fields.push_back(file.schema()->group_node()->field(index));
  }
  // Field order is fixed here as pointers, row type, values. The writes below repeat that order
  // and must change together with it.
  fields.push_back(pq::schema::PrimitiveNode::Make(kRowType, pq::Repetition::REQUIRED, pq::Type::INT32));
  std::vector<int> values;
  for (int i = 0; i < file1.columns(); ++i) {
    const std::string& name = file1.column(i)->name();
    // The same two tests as ignoredAtPivot, so each index kept here has a real partner in the
    // pairing and not -1. An old row type column is left out, which keeps the name unique when an
    // input was itself merged before.
    if (!isPointerColumn(name) && name != kRowType) {
      values.push_back(i);
      fields.push_back(file1.schema()->group_node()->field(i));
    }
  }
  const auto schema = std::static_pointer_cast<pq::schema::GroupNode>(
      pq::schema::GroupNode::Make(file1.schema()->group_node()->name(), pq::Repetition::REQUIRED, fields));

  auto writer = openParquetFileWriter(outputEncrypted(pivot1, pivot2), combinedFilePath(outputFolder, pivot1), schema);
  auto* group = writer->AppendRowGroup();
  for (const auto& [side, index] : pointers) {
    const EntityFile& file = side == 1 ? file1 : file2;
    const pq::ColumnDescriptor& column = *file.column(index);
    const ColumnData data = file.read(index);
    const auto* pointerValues = std::get_if<std::vector<std::int32_t>>(&data);
    if (pointerValues == nullptr) {
      throw vor::exception(
          fmt::format("ERROR: pointer column [{}] of file [{}] is not int32", column.name(), file.path()));
    }
    printLine(fmt::format("  Merging pointer db{}={}[{}] input size={}, output size={}", side, column.name(),
                          columnTypeText(column), pointerValues->size(), plan.size()));
    writeColumn(*group, mergePointerColumn(plan, *pointerValues, side));
  }
  // The plan itself is the row type: one entry per output row, such as 0 for a code found in both
  // files.
  writeColumn(*group, ColumnData(std::vector<std::int32_t>(plan.begin(), plan.end())));
  for (const int i : values) {
    const pq::ColumnDescriptor& column = *file1.column(i);
    const ColumnData values1 = file1.read(i);
    const ColumnData values2 = file2.read(pairing.second[static_cast<std::size_t>(i)]);
    printLine(fmt::format("  Merging column {}[{}] input size1={}, size2={}, output size={}", column.name(),
                          columnTypeText(column), columnLength(values1), columnLength(values2), plan.size()));
    writeColumn(*group, mergeColumnValues(plan, values1, values2));
  }
  writer->Close();
  return mergedCodes(plan, codes1, codes2);
}

}  // namespace vor
