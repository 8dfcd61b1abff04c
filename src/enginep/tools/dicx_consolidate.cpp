/*
 * Rewrites a container database into another folder, turning external variables into ordinary
 * columns of their entity's file. A run opens the source, refuses an output folder that would
 * touch it, then writes one new file per non-virtual entity into a staging folder. After that the
 * changed dictionary is saved as a container, sealed and committed. The steps share the staging
 * folder path, the list of written files that the commit takes, and a map telling which entities
 * gained columns.
 */
#include "tools/dicx_consolidate.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "storage/database_name.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/parquet_settings.h"
#include "storage/staged_database.h"
#include "storage/vxdb_operations.h"
#include "tools/column_copy.h"
#include "tools/container_seal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable_internal.h"

namespace fs = std::filesystem;
namespace pq = vor::pq;

namespace {

// Flushes at once, so the last step logged is visible even when the process dies in the next one.
void debugFlushed(const std::string& line) {
  spdlog::debug(line);
  spdlog::default_logger()->flush();
}

// A schema as the log shows it, one leaf a line.
std::string schemaText(const pq::schema::GroupNode& group, int indent) {
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  std::string text = fmt::format("message {} {{\n", group.name());
  for (int i = 0; i < group.field_count(); ++i) {
    const auto& node = group.field(i);
    const auto* leaf = dynamic_cast<const pq::schema::PrimitiveNode*>(node.get());
    text += fmt::format("{}{} {} {};\n", pad, node->is_required() ? "required" : "optional",
                        leaf != nullptr ? pq::TypeToString(leaf->physical_type()) : "group", node->name());
  }
  return text + "}";
}

// Brings two spellings of a path to one form for comparing. The path need not exist, and an empty
// one stands for the current folder.
fs::path canonical(const std::string& path) { return fs::weakly_canonical(fs::absolute(path.empty() ? "." : path)); }

}  // namespace

TVorDicxConsolidate::TVorDicxConsolidate(Callback callback) : callback(std::move(callback)) {}

// The callback may be empty, and the bool it returns is not read; the message is logged either
// way.
void TVorDicxConsolidate::report(const std::string& message) {
  if (callback) callback(userData, message, 0);
  debugFlushed(message);
}

// Compares whole folders first and then single files, because an entity file may lie apart from
// the container. If one lies in folder b and the output is b, the file would land on itself, and
// the run is refused even when b is neither of the folders tested first.
void TVorDicxConsolidate::refuseOwnFolder(TVorDictionary& dictionary, const std::string& source,
                                          const std::string& output) {
  // Entity files would be rewritten while they are read and the container overwritten.
  if (output.empty()) {
    throw vor::exception(
        fmt::format("ERROR: no output folder for [{}]: a database is never consolidated in place", source));
  }
  const fs::path target = canonical(output);
  const auto refuse = [&] {
    return vor::exception(
        fmt::format("ERROR: output folder [{}] holds the files of database [{}]: choose another folder", output, source));
  };
  if (target == canonical(vor::dirnameOf(source)) || target == canonical(dictionary.filePath())) throw refuse();
  bool shared = false;
  dictionary.forEachEntity([&](TVorEntity* entity) {
    if (entity->isVirtual()) return;
    const std::string file = entity->fullFileName();
    if (canonical((target / fs::path(file).filename()).string()) == canonical(file)) shared = true;
  });
  if (shared) throw refuse();
}

std::shared_ptr<TVorDictionary> TVorDicxConsolidate::run(const std::string& source, const std::string& output) {
  try {
    outputFolder = output;
    spdlog::debug("Opening dictionary [{}]", source);
    std::shared_ptr<TVorDictionary> dictionary = vor::openVxdb(source, nullptr, true);
    // Comes before the stage is created, so that a refused output folder is left untouched.
    refuseOwnFolder(*dictionary, source, output);
    vor::TStagedDatabase stage(output);
    // From here on the member names the staging folder, which is where consolidateEntity writes.
    outputFolder = stage.stagingFolder();
    written.clear();
    dictionary->forEachEntity([](TVorEntity* entity) { entity->setActive(true); });
    dictionary->forEachVariable([](TVorVariable* variable) { variable->setActive(true); });
    report("Consolidating database");
    dictionary->forEachEntity([&](TVorEntity* entity) {
      if (!entity->isVirtual()) consolidateEntity(*dictionary, entity);
    });
    report("Saving new dictionary");
    const std::string containerName = fs::path(source).filename().string();
    vor::requirePlainDatabaseName(fs::path(source).stem().string());
    const std::string container = (fs::path(outputFolder) / containerName).string();
    // The order matters: the dictionary is saved after the entities because consolidateEntity
    // changes its variables, sealing needs the saved container and the finished entity files, and
    // the commit comes last so that it takes a sealed database.
    vor::saveVxdbDictionary(dictionary, container);
    vor::sealContainer(container, outputFolder);
    stage.commit(containerName, written);
    return dictionary;
  } catch (const std::exception& e) {
    spdlog::error("ERROR: {}", e.what());
    throw;
  }
}

// Builds the new file by copying the existing columns and then adding the external variables as
// further columns. An entity without such variables is still rewritten, since the output has to
// hold its file too.
void TVorDicxConsolidate::consolidateEntity(TVorDictionary& dictionary, TVorEntity* entity) {
  const std::string sourceFile = entity->fullFileName();
  debugFlushed(fmt::format("[{}] opening '{}'", entity->name(), sourceFile));
  const std::string targetFile = (fs::path(outputFolder) / fs::path(sourceFile).filename()).string();
  report(fmt::format("{} consolidating", entity->name()));

  // External variables of the entity and of its virtual children: their rows are the entity's.
  std::vector<TVorVariableInternal*> added;
  for (TVorVariable* variable : entity->allVariables()) {
    if (!variable->local()) continue;
    auto* internal = dynamic_cast<TVorVariableInternal*>(variable);
    if (internal == nullptr) throw vor::exception(fmt::format("Variable {} cannot be read", variable->fullName()));
    added.push_back(internal);
  }

  const bool encrypted = dictionary.encrypted();
  const auto failed = [&](const std::exception& e) {
    return vor::exception(
        fmt::format("Entity [{}] cannot be consolidated from [{}]: {}", entity->name(), sourceFile, e.what()));
  };
  std::unique_ptr<pq::FileReader> reader;
  try {
    reader = vor::openParquetFileReader(encrypted, sourceFile);
  } catch (const pq::ParquetException& e) {
    throw failed(e);
  }
  // The storage writes one row group; reading only the first of several would drop records.
  if (reader->num_row_groups() != 1) {
    // This also refuses a file with no row group, for which RowGroup(0) below would have nothing
    // to open.
    throw vor::exception(fmt::format("ERROR: entity file [{}] of entity {} has {} row groups; one is expected",
                                     sourceFile, entity->name(), reader->num_row_groups()));
  }
  const auto rowGroup = reader->parquet_reader()->RowGroup(0);
  const std::int64_t rows = rowGroup->metadata()->num_rows();
  const int columns = rowGroup->metadata()->num_columns();
  const pq::SchemaDescriptor* schema = reader->parquet_reader()->metadata()->schema();

  pq::schema::NodeVector fields;
  // Old columns first, then the new ones: NextColumn hands out columns in schema order, so the
  // writing loops below have to follow the same order. With 3 old columns and 2 added, the copies
  // fill 0 to 2 and the variables 3 and 4.
  for (int i = 0; i < schema->group_node()->field_count(); ++i) fields.push_back(schema->group_node()->field(i));
  for (auto* variable : added) {
    auto column = vor::makeParquetColumn(variable);
    // ColumnIndex gives a negative number for an unknown name, so 0 or more means the file already
    // has such a column.
    if (schema->ColumnIndex(column->name()) >= 0) {
      throw vor::exception(fmt::format("ERROR: external variable {} has the name of column [{}] of file [{}]",
                                       variable->fullName(), column->name(), sourceFile));
    }
    fields.push_back(std::move(column));
  }
  const auto newSchema = std::static_pointer_cast<pq::schema::GroupNode>(
      pq::schema::GroupNode::Make(vor::toLowerCopy(entity->name()), pq::Repetition::REQUIRED, fields));
  const bool changed = !added.empty();
  if (changed) {
    debugFlushed(fmt::format("{} schema==>\n{}", entity->name(), reader->schema()->ToString()));
    debugFlushed(fmt::format("{} newSchema==>\n{}", entity->name(), schemaText(*newSchema, 2)));
    report(fmt::format("{} entity has changed", entity->name()));
  } else {
    debugFlushed(fmt::format("{} schema==>no changes detected", entity->name()));
  }

  try {
    auto writer = vor::openParquetFileWriter(encrypted, targetFile, newSchema);
    auto* group = writer->AppendRowGroup();
    report(fmt::format("{} copying unchanged variables", entity->name()));
    for (int i = 0; i < columns; ++i) {
      const auto column = rowGroup->Column(i);
      report(fmt::format("{} copying unchanged variable [{}]", entity->name(), column->descr()->name()));
      const std::int64_t copied = vor::copyColumnBatches(*column, *group->NextColumn());
      if (copied != rows) {
        throw vor::exception(fmt::format("ERROR: column [{}] of file [{}] holds {} values for {} rows",
                                         column->descr()->name(), sourceFile, copied, rows));
      }
    }
    updated[entity->name()] = false;
    if (changed) {
      updated[entity->name()] = true;
      for (auto* variable : added) {
        report(fmt::format("{} copying new variable [{}]", entity->name(), variable->fullName()));
        vor::writeVariableColumn(*variable, *group->NextColumn(), rows);
      }
    }
    // Closed explicitly so that the footer is written, and a failure to write it caught, before
    // the file is listed and later digested.
    writer->Close();
  } catch (const pq::ParquetException& e) {
    throw failed(e);
  }
  reader.reset();
  written.push_back(fs::path(targetFile).filename().string());
  // The values are in the entity file now: the variables become ordinary columns.
  for (auto* variable : added) {
    // Runs only once the file is closed, so a failure above leaves the variables as they were. The
    // new file name is the lower-case stem: Age.bin becomes age.
    variable->setFileName(vor::toLowerCopy(fs::path(variable->fileName()).stem().string()));
    variable->setLocal(false);
  }
}
