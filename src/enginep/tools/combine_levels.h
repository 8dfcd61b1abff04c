#pragma once

// The entity files of an append or a merge, one level at a time. Each operation reads the two
// input files of a level (one column of each at a time), writes the combined file into the output
// folder under the first database's file name, encrypted when either database is, and prints its
// progress lines. Levels above the appended entity or the pivot are the union of both levels by
// compound code, their pointers recomputed from the merged rows of the level below.

#include <cstdint>
#include <string>
#include <vector>

class TVorEntity;

namespace vor {

// How the columns of two files of one entity pair up: for each column of the first file, the
// index of the column of the same lower-case name in the second (-1 for a column that is not
// paired: the pointer columns at a pivot, an old "@row_type").
struct ColumnPairing {
  std::vector<int> second;
};

// Checks that the two entity files can be combined and answers how their columns pair up: the
// same columns by lower-case name (else an error naming the file and the column), the same types
// ("Invalid column type at index {}: type1={}, type2={}"), and the "@cmpcode" column in both unless
// the entity is the root. At a pivot the pointer columns may differ and "@row_type" is ignored.
ColumnPairing checkEntityFiles(TVorEntity* entity1, TVorEntity* entity2, bool pivot);

// The entity's compound codes, in row order.
std::vector<std::string> readCompoundCodes(TVorEntity* entity);
// The codes of both entities, the first's followed by the second's; printed as "@cmpcodes=[...]".
std::vector<std::string> collectCmpcodes(TVorEntity* entity1, TVorEntity* entity2);

// The appended file of an entity: the first file's rows, then the second's with every pointer
// shifted by the first file's last pointer. Answers the rows written.
std::int64_t appendEntityColumns(const std::string& outputFolder, TVorEntity* entity1, TVorEntity* entity2);
// An ancestor of the appended entity: the union of both files by code (the first file's values for a
// code in both), pointers the running totals of the merged child rows (`childCodes`, cut by
// `childCodeSize`). The root keeps the first file's one row. Answers the codes written.
std::vector<std::string> appendParentEntity(const std::string& outputFolder, TVorEntity* parent1,
                                            TVorEntity* parent2, const std::vector<std::string>& childCodes,
                                            int childCodeSize);
// The merged pivot: the union by code with "@row_type", the first file's pointer columns and the
// second's own, each rebuilt for the merged rows. Answers the codes written.
std::vector<std::string> mergePivotEntity(const std::string& outputFolder, TVorEntity* pivot1, TVorEntity* pivot2);
// A level above the pivot, the root included: as appendParentEntity, with the merge's lines.
std::vector<std::string> mergeEntity(const std::string& outputFolder, TVorEntity* entity1, TVorEntity* entity2,
                                     std::vector<std::string> childCodes, int childCodeSize);

// The code column's name of an entity file: "{entity in lower case}@cmpcode".
std::string cmpcodeColumn(TVorEntity* entity);
// The path of the entity's combined file in the output folder.
std::string combinedFilePath(const std::string& outputFolder, TVorEntity* entity);

}  // namespace vor
