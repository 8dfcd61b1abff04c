#pragma once

#include <ostream>
#include <string>

#include "columnar/table.h"

namespace vor::col::csv {

// The one layout written: a header of the quoted column names; fields separated by commas; text
// and binary values always quoted, with '"' doubled; numbers and true/false bare; nulls empty;
// doubles in their shortest form that reads back exactly; every line ended by a line feed.
struct WriteOptions {
  static WriteOptions Defaults() { return {}; }
};

// Writes the table; a table without columns writes nothing. Exception when the stream fails.
void WriteCSV(const Table& table, const WriteOptions& options, std::ostream* output);

// Creates or replaces the file at path; Exception naming the file when it cannot be written.
void WriteCSV(const Table& table, const WriteOptions& options, const std::string& path);

}  // namespace vor::col::csv
