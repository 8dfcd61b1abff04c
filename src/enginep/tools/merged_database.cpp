/*
 * Turns a dictionary and a set of already written entity files into one database. The dictionary
 * goes into the container metadata as JSON, then each file is opened, its row count compared with
 * the map, and its record added. The container is saved and sealed in the staging folder, and only
 * then does the stage commit it together with the entity files. The result is read back from the
 * final folder, so the caller gets the database as stored and not the dictionary it passed in.
 */
#include "tools/merged_database.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <filesystem>

#include "dictionary/json_dictionary.h"
#include "storage/staged_database.h"
#include "storage/vxdb_container.h"
#include "storage/vxdb_operations.h"
#include "tools/combine_columns.h"
#include "tools/container_seal.h"
#include "vorengine/exception.h"

namespace fs = std::filesystem;

namespace vor {
namespace {

constexpr std::int64_t kContainerVersion = 100;

}  // namespace

std::shared_ptr<TVorDictionary> saveMergedDatabase(TStagedDatabase& stage, const std::string& name,
                                                   std::shared_ptr<TVorDictionary> dictionary,
                                                   const EntityFileMap& files, const CombinedProtection& protection) {
  try {
    spdlog::debug("MERGE: Converting dictionary to JSON");
    vxdb::Vxdb metadata;
    metadata.set_dictionary(dictionaryToJson(dictionary));
    const std::string& outputFolder = stage.stagingFolder();
    // Folder and last extension are dropped: "out/survey.final.db" has the stem "survey.final" and
    // gives "survey.final.vxdb".
    const std::string containerName = fs::path(name).filename().stem().string() + ".vxdb";
    const std::string container = (fs::path(outputFolder) / containerName).string();
    metadata.set_version(kContainerVersion);
    metadata.set_password(protection.passwordRecord);
    metadata.set_encrypted(protection.encrypted);
    for (const auto& [key, info] : files) {
      const std::string path = (fs::path(outputFolder) / info.fileName).string();
      // A file that does not open, or holds other rows than recorded, would make a database that
      // fails later: nothing is written for it.
      const EntityFile file(path);
      // The message names the final folder, although the file checked still lies in the staging
      // folder.
      if (file.rows() != info.population) {
        throw vor::exception(fmt::format("ERROR: entity file [{}] holds {} rows, {} were written",
                                         (fs::path(stage.folder()) / info.fileName).string(), file.rows(),
                                         info.population));
      }
      vxdb::EntityMetadata entry;
      entry.set_name(key);
      entry.set_path(info.fileName);
      spdlog::debug("calculating SHA256 for {}=>{}", key, path);
      // The record describes the bytes as they are now, so the entity file must not be written
      // again after this call.
      recordEntityFile(entry, path);
      entry.set_population(info.population);
      // The answer is a column index and 0 is a valid one, hence the comparison with 0; for the
      // key "person" the column looked for is "person@sdc".
      entry.set_hassdc(file.find(key + "@sdc") >= 0);
      entry.set_hascmpcode(file.find(key + "@cmpcode") >= 0);
      (*metadata.mutable_entities())[key] = entry;
    }
    spdlog::debug("writing dictionary {}", container);
    saveVxdb(container, metadata);
    // Sealing works on the container file, so it comes after the save, and before the commit so
    // that the database is switched in already sealed.
    sealContainer(container, outputFolder);
    std::vector<std::string> entityFiles;
    // Bare file names, as the commit moves them from one folder to the other.
    for (const auto& [key, info] : files) entityFiles.push_back(info.fileName);
    stage.commit(containerName, entityFiles);
    const std::string final = (fs::path(stage.folder()) / containerName).string();
    printLine(fmt::format("New dictionary saved to {}", final));
    spdlog::debug("Loading new dictionary [{}]", final);
    return openVxdb(final, nullptr, true);
  } catch (const std::exception& e) {
    printLine(fmt::format("Runtime error: {}", e.what()));
    // Rethrows the caught exception itself, so its concrete type reaches the caller.
    throw;
  }
}

}  // namespace vor
