/*
 * Turns column, label and cell descriptions into a STATA or SPSS file with the ReadStat writer.
 * Both public functions end in one write(), where the format decides the storage types and the
 * begin call. The steps run in a set order: label sets first, because columns refer to them, then
 * columns, then long texts, and only then the rows. Library results passed to check() become
 * exceptions that name the step, and the file and writer are released on every way out.
 */
#include "dta_writer.h"

#include <readstat.h>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>

namespace vortest {
namespace {

// 2024-01-01 00:00:00 UTC: every fixture carries this timestamp.
constexpr std::time_t fixedTimestamp = 1704067200;

enum class Format { dta, sav };

// ReadStat calls this for each piece of output; context is the FILE pointer given to the begin
// call. A short write returns fewer bytes than asked.
ssize_t writeBytes(const void* data, size_t length, void* context) {
  return static_cast<ssize_t>(std::fwrite(data, 1, length, static_cast<std::FILE*>(context)));
}

void check(readstat_error_t result, const char* step) {
  if (result != READSTAT_OK) throw std::runtime_error(std::string(step) + ": " + readstat_error_message(result));
}

// For SPSS a longText column becomes an ordinary string, so it uses the column width and never
// takes the string-reference path. For STATA the text case leaves the switch to reach the final
// return.
readstat_type_t libraryType(DtaColumn::Type type, Format format) {
  if (format == Format::sav) {
    return type == DtaColumn::Type::text || type == DtaColumn::Type::longText ? READSTAT_TYPE_STRING
                                                                              : READSTAT_TYPE_DOUBLE;
  }
  switch (type) {
    case DtaColumn::Type::int8: return READSTAT_TYPE_INT8;
    case DtaColumn::Type::int16: return READSTAT_TYPE_INT16;
    case DtaColumn::Type::int32: return READSTAT_TYPE_INT32;
    case DtaColumn::Type::float32: return READSTAT_TYPE_FLOAT;
    case DtaColumn::Type::float64: return READSTAT_TYPE_DOUBLE;
    case DtaColumn::Type::longText: return READSTAT_TYPE_STRING_REF;
    case DtaColumn::Type::text: break;
  }
  return READSTAT_TYPE_STRING;
}

// type must be the one the column was declared with. The casts cut fractions, so 2.7 in an int16
// column is stored as 2, and the number must fit the target type.
void insertNumber(readstat_writer_t* writer, readstat_variable_t* v, readstat_type_t type, double number) {
  switch (type) {
    case READSTAT_TYPE_INT8: check(readstat_insert_int8_value(writer, v, static_cast<std::int8_t>(number)), "int8"); break;
    case READSTAT_TYPE_INT16: check(readstat_insert_int16_value(writer, v, static_cast<std::int16_t>(number)), "int16"); break;
    case READSTAT_TYPE_INT32: check(readstat_insert_int32_value(writer, v, static_cast<std::int32_t>(number)), "int32"); break;
    case READSTAT_TYPE_FLOAT: check(readstat_insert_float_value(writer, v, static_cast<float>(number)), "float"); break;
    default: check(readstat_insert_double_value(writer, v, number), "double"); break;
  }
}

void write(Format format, const std::string& path, const std::vector<DtaColumn>& columns,
           const std::vector<std::vector<DtaCell>>& rows, const std::vector<LabelSet>& labelSets) {
  // Declared before the writer, so it is destroyed after it: the writer is freed first, then the
  // file is closed, also when a step throws.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot create " + path);
  std::unique_ptr<readstat_writer_t, void (*)(readstat_writer_t*)> writer(readstat_writer_init(), &readstat_writer_free);
  readstat_writer_t* w = writer.get();
  check(readstat_set_data_writer(w, &writeBytes), "data writer");
  check(readstat_writer_set_file_timestamp(w, fixedTimestamp), "timestamp");

  std::map<std::string, readstat_label_set_t*> sets;
  for (const LabelSet& set : labelSets) {
    // A set has one value type, and a single text value makes it a string set. Numeric values
    // therefore must not share a set with texts.
    const bool text = !set.texts.empty();
    const readstat_type_t type = text ? READSTAT_TYPE_STRING
                                 : format == Format::dta ? READSTAT_TYPE_INT32
                                                         : READSTAT_TYPE_DOUBLE;
    readstat_label_set_t* made = readstat_add_label_set(w, type, set.name.c_str());
    for (const auto& [value, label] : set.numbers) {
      if (format == Format::dta) {
        // The cast drops fractions: a label for 2.7 lands on 2 in a STATA file, while an SPSS file
        // keeps 2.7.
        readstat_label_int32_value(made, static_cast<std::int32_t>(value), label.c_str());
      } else {
        readstat_label_double_value(made, value, label.c_str());
      }
    }
    for (const auto& [value, label] : set.texts) readstat_label_string_value(made, value.c_str(), label.c_str());
    sets[set.name] = made;
  }

  std::vector<readstat_variable_t*> variables;
  std::vector<readstat_type_t> types;
  for (const auto& column : columns) {
    const readstat_type_t type = libraryType(column.type, format);
    // Only plain strings pass a width; numbers and string references pass 0.
    readstat_variable_t* v =
        readstat_add_variable(w, column.name.c_str(), type, type == READSTAT_TYPE_STRING ? column.width : 0);
    if (!column.label.empty()) readstat_variable_set_label(v, column.label.c_str());
    if (!column.format.empty()) readstat_variable_set_format(v, column.format.c_str());
    if (!column.labelSet.empty()) {
      auto found = sets.find(column.labelSet);
      // A set the call does not describe is written empty, so the column names a set without labels.
      if (found == sets.end()) {
        // Stored in sets as well, so a second column naming the same set reuses it instead of
        // adding another.
        found = sets.emplace(column.labelSet, readstat_add_label_set(w, READSTAT_TYPE_INT32, column.labelSet.c_str()))
                    .first;
      }
      readstat_variable_set_label_set(v, found->second);
    }
    variables.push_back(v);
    types.push_back(type);
  }

  // Long texts are kept apart from the rows: the writer needs every one before the first row.
  std::vector<std::vector<readstat_string_ref_t*>> refs(rows.size(), std::vector<readstat_string_ref_t*>(columns.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // at() throws std::out_of_range when a row has fewer cells than there are columns; surplus
      // cells are ignored.
      const auto* text = std::get_if<std::string>(&rows[r].at(i));
      // Other cells leave a null entry, which is never used, because the row loop looks up a
      // reference only for text cells.
      if (types[i] == READSTAT_TYPE_STRING_REF && text) refs[r][i] = readstat_add_string_ref(w, text->c_str());
    }
  }

  // The begin calls take the row count up front, so all rows must be at hand before writing
  // starts.
  const long count = static_cast<long>(rows.size());
  if (format == Format::dta) {
    check(readstat_begin_writing_dta(w, file.get(), count), "begin");
  } else {
    check(readstat_begin_writing_sav(w, file.get(), count), "begin");
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    check(readstat_begin_row(w), "row");
    for (std::size_t i = 0; i < columns.size(); ++i) {
      readstat_variable_t* v = variables[i];
      const DtaCell& cell = row.at(i);
      // The cell's own kind is tested before the column type, so a missing value can stand in any
      // column. After the three tests only double is left, which makes the std::get below certain
      // to succeed.
      if (std::holds_alternative<DtaMissing>(cell)) {
        check(readstat_insert_missing_value(w, v), "missing");
      } else if (const auto* tagged = std::get_if<DtaTagged>(&cell)) {
        check(readstat_insert_tagged_missing_value(w, v, tagged->tag), "tagged");
      } else if (const auto* text = std::get_if<std::string>(&cell)) {
        if (types[i] == READSTAT_TYPE_STRING_REF) {
          // The same row and column indexes as in the first pass find the reference made for this
          // text.
          check(readstat_insert_string_ref(w, v, refs[r][i]), "long text");
        } else {
          check(readstat_insert_string_value(w, v, text->c_str()), "text");
        }
      } else {
        insertNumber(w, v, types[i], std::get<double>(cell));
      }
    }
    check(readstat_end_row(w), "end row");
  }
  // Completes the file after the last row; in a STATA file the value labels follow the data, so
  // the file is not usable without this call.
  check(readstat_end_writing(w), "end");
}

}  // namespace

void writeDta(const std::string& path, const std::vector<DtaColumn>& columns,
              const std::vector<std::vector<DtaCell>>& rows, const std::vector<LabelSet>& labelSets) {
  write(Format::dta, path, columns, rows, labelSets);
}

void writeSav(const std::string& path, const std::vector<DtaColumn>& columns,
              const std::vector<std::vector<DtaCell>>& rows, const std::vector<LabelSet>& labelSets) {
  write(Format::sav, path, columns, rows, labelSets);
}

}  // namespace vortest
