/*
 * Turns in-memory columns and rows into a STATA file by driving the ReadStat writer. The calls
 * follow a fixed order: set the byte callback, declare the variables, begin the file with its row
 * count, insert the rows cell by cell, then end the writing. Bytes flow from the library through
 * the callback into a stdio file that the function owns. A library result other than READSTAT_OK
 * becomes an exception naming the step, which ends the writing there.
 */
#include "dta_writer.h"

#include <readstat.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace vortest {
namespace {

// The context is the FILE pointer handed to readstat_begin_writing_dta. With an element size of 1,
// fwrite returns a byte count, so a short write shows up as a smaller number.
ssize_t writeBytes(const void* data, size_t length, void* context) {
  return static_cast<ssize_t>(std::fwrite(data, 1, length, static_cast<std::FILE*>(context)));
}

void check(readstat_error_t result, const char* step) {
  if (result != READSTAT_OK) throw std::runtime_error(std::string(step) + ": " + readstat_error_message(result));
}

readstat_type_t libraryType(DtaColumn::Type type) {
  switch (type) {
    case DtaColumn::Type::int8: return READSTAT_TYPE_INT8;
    case DtaColumn::Type::int16: return READSTAT_TYPE_INT16;
    case DtaColumn::Type::int32: return READSTAT_TYPE_INT32;
    case DtaColumn::Type::float32: return READSTAT_TYPE_FLOAT;
    case DtaColumn::Type::float64: return READSTAT_TYPE_DOUBLE;
    case DtaColumn::Type::text: break;
  }
  return READSTAT_TYPE_STRING;
}

}  // namespace

void writeDta(const std::string& path, const std::vector<DtaColumn>& columns,
              const std::vector<std::vector<DtaCell>>& rows) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot create " + path);
  // Declared after the file so that it is destroyed first: the writer is gone before its output
  // closes, also when a check throws.
  std::unique_ptr<readstat_writer_t, void (*)(readstat_writer_t*)> writer(readstat_writer_init(), &readstat_writer_free);
  check(readstat_set_data_writer(writer.get(), &writeBytes), "data writer");
  // Kept in the order of the columns, so one index serves the column, its handle and its cell. The
  // handles belong to the writer and must not be freed here.
  std::vector<readstat_variable_t*> variables;
  for (const auto& column : columns) {
    // Text columns get a storage width of 20; the numeric types bring their own width, so 0 is
    // passed.
    variables.push_back(readstat_add_variable(writer.get(), column.name.c_str(), libraryType(column.type),
                                              column.type == DtaColumn::Type::text ? 20 : 0));
  }
  check(readstat_begin_writing_dta(writer.get(), file.get(), static_cast<long>(rows.size())), "begin");
  for (const auto& row : rows) {
    check(readstat_begin_row(writer.get()), "row");
    for (std::size_t i = 0; i < columns.size(); ++i) {
      readstat_variable_t* v = variables[i];
      // A row shorter than the column list throws std::out_of_range here; surplus cells are
      // ignored.
      const DtaCell& cell = row.at(i);
      if (std::holds_alternative<DtaMissing>(cell)) {
        check(readstat_insert_missing_value(writer.get(), v), "missing");
      } else if (const auto* tagged = std::get_if<DtaTagged>(&cell)) {
        check(readstat_insert_tagged_missing_value(writer.get(), v, tagged->tag), "tagged");
      } else if (const auto* text = std::get_if<std::string>(&cell)) {
        check(readstat_insert_string_value(writer.get(), v, text->c_str()), "text");
      } else {
        // The other three alternatives are ruled out above, so std::get cannot throw. The column,
        // not the cell, picks the stored width: -300.0 in an int16 column is written as -300. The
        // number must fit that type, and a fraction is cut off for integers.
        const double number = std::get<double>(cell);
        switch (columns[i].type) {
          case DtaColumn::Type::int8: check(readstat_insert_int8_value(writer.get(), v, static_cast<std::int8_t>(number)), "int8"); break;
          case DtaColumn::Type::int16: check(readstat_insert_int16_value(writer.get(), v, static_cast<std::int16_t>(number)), "int16"); break;
          case DtaColumn::Type::int32: check(readstat_insert_int32_value(writer.get(), v, static_cast<std::int32_t>(number)), "int32"); break;
          case DtaColumn::Type::float32: check(readstat_insert_float_value(writer.get(), v, static_cast<float>(number)), "float"); break;
          default: check(readstat_insert_double_value(writer.get(), v, number), "double"); break;
        }
      }
    }
    check(readstat_end_row(writer.get()), "end row");
  }
  check(readstat_end_writing(writer.get()), "end");
}

}  // namespace vortest
