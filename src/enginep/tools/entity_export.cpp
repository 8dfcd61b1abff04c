// The two looks inside one entity file: its columns as text, and its rows as CSV.
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "columnar/csv.h"
#include "columnar/table.h"
#include "tools/column_selection.h"
#include "tools/parquet_probe.h"
#include "tools/temporary_file.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/tools.h"

namespace fs = std::filesystem;

namespace vor::tools {
namespace {

// The export would replace the file it reads: refused before anything is opened for writing.
void refuseSourceAsOutput(const std::string& path, const std::string& output) {
  // An output that does not exist yet passes at once. An existing one is compared as a file and
  // not by spelling, so a relative path or a link that leads to the entity file is refused too.
  // With the error code given, a path that cannot be examined counts as different instead of
  // throwing.
  std::error_code ec;
  if (fs::exists(output, ec) && fs::equivalent(output, path, ec)) {
    throw vor::exception(fmt::format("Output [{}] is the entity file [{}] itself", output, path));
  }
}

}  // namespace

namespace {

std::string schemaText(const std::shared_ptr<pq::FileReader>& reader) {
  std::shared_ptr<col::Schema> schema;
  try {
    schema = reader->schema();
  } catch (const pq::ParquetException& e) {
    throw vor::exception(e.what());
  }
  std::string text;
  for (const auto& field : schema->fields()) {
    // A nullable field leaves the space before the empty word: field A of type T gives "A: T "
    // when nullable and "A: T not null" otherwise.
    text += fmt::format("{}: {} {}\n", field->name(), field->type()->name(), field->nullable() ? "" : "not null");
  }
  return text;
}

}  // namespace

std::string db_dumpSchema(const std::string& path) { return schemaText(openProbedWithContainerKey(path)); }

// Both parameters are strings and the key comes first, so swapped arguments compile without a
// warning.
std::string db_dumpSchema(const std::string& key, const std::string& path) {
  return schemaText(openProbedWithKey(path, key));
}

std::string db_dumpSchema(TVorEntity* entity) { return db_dumpSchema(entity->fullFileName()); }

void db_entityToCvs(const std::string& key, const std::string& path, const std::string& output,
                    const std::string& columns) {
  spdlog::debug("Exporting [{}] to [{}]", path, output);
  const auto reader = openProbedWithKey(path, key);
  std::shared_ptr<col::Table> table;
  try {
    const auto schema = reader->schema();
    col::FieldVector fields;
    std::vector<std::shared_ptr<col::ChunkedArray>> data;
    // Fields and data grow in step, so entry k of one describes entry k of the other, and the CSV
    // columns follow the order of the selection.
    for (const int i : selectExportColumns(*schema, columns)) {
      fields.push_back(schema->field(i));
      data.push_back(reader->ReadColumn(i));
    }
    table = col::Table::Make(col::schema(std::move(fields)), std::move(data));
  } catch (const col::Exception& e) {
    throw vor::exception(e.what());
  }
  // The selected columns are in memory by now, so a wrong key or a bad selection has failed
  // without touching the output. The check must precede the commit, which renames over whatever
  // stands at the output path.
  refuseSourceAsOutput(path, output);
  TemporaryFileBeside file(output);
  try {
    col::csv::WriteCSV(*table, col::csv::WriteOptions::Defaults(), file.path());
  } catch (const col::Exception& e) {
    throw vor::exception(e.what());
  }
  // Reached only after the whole CSV was written; an exception before it lets the destructor
  // remove the temporary file and leaves an earlier output as it was.
  file.commit();
}

void db_entityToCvs(const std::string& key, TVorEntity* entity, const std::string& output,
                    const std::string& columns) {
  db_entityToCvs(key, entity->fullFileName(), output, columns);
}

}  // namespace vor::tools
