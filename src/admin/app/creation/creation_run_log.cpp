/*
 * Writes the inputs and the result of a creation run as debug messages, all under the category
 * lcAdminCreation. The entity tree, the tool's configuration and the engine's description are only
 * read, so the configuration and the description made from it can be compared in the log. Printing
 * the report is different: it moves the report's row position.
 */
#include "creation_run_log.h"

#include <QDebug>
#include <QString>

#include "admin_logging.h"
#include "creation_run_times.h"
#include "model/config.h"
#include "model/tvp_entity.h"
#include "vorengine/creation_info.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/variant.h"

namespace {

// Engine texts are std::string and are read as UTF-8.
QString text(const std::string& value) { return QString::fromStdString(value); }

// A key the report does not carry is logged as "0", so that text can mean either a missing value
// or a real zero.
QString property(const std::unordered_map<std::string, vor::vor_variant>& values, const std::string& key) {
  const auto it = values.find(key);
  return it == values.end() ? QString::number(0) : text(vor::variant_to_string(it->second));
}

// For cells that may be null; they are logged as an empty text.
QString textOrEmpty(TVorDatasetField& field) { return field.isNull() ? QString() : text(field.asString()); }

}  // namespace

// Recurses through the children, so the log shows a parent's variables before any child. Both the
// variable list and the child list must exist on each entity, even if empty.
void printEntitiesAndVariable(TVpEntity* entidad) {
  qCDebug(lcAdminCreation) << "entidad->getName()--->" << entidad->getName();
  for (const TVpVariable* variable : *entidad->getVariables())
    qCDebug(lcAdminCreation) << "itemVarEntity->getName()--->" << variable->getName();
  for (TVpEntity* child : *entidad->getChildren()) printEntitiesAndVariable(child);
}

// Entities appear in the order of the engine's container, which need not be the order of the
// configuration's list. The sequence and SDC flags are not logged here.
void printConfigParameterInCore(const TVorDatabaseCreationInfo& info) {
  qCDebug(lcAdminCreation) << "\n";
  qCDebug(lcAdminCreation) << "****CORE***\n";
  qCDebug(lcAdminCreation) << "***datBase\n";
  qCDebug(lcAdminCreation) << "config->get()->database.folder--->" << text(info.database.folder);
  qCDebug(lcAdminCreation) << "config->get()->database.name--->" << text(info.database.name);
  qCDebug(lcAdminCreation) << "config->get()->database.sourceFile--->" << text(info.database.sourceFile);
  qCDebug(lcAdminCreation) << "***options\n";
  qCDebug(lcAdminCreation) << "config.get()->options.createNoRanges--->" << info.options.createNoRanges;
  qCDebug(lcAdminCreation) << "config.get()->options.createNotAppMissingInRange--->"
                           << info.options.createNotAppMissingInRange;
  qCDebug(lcAdminCreation) << "\n";
  qCDebug(lcAdminCreation) << "***Entidades\n";
  for (const auto& [key, entity] : info.entities) {
    qCDebug(lcAdminCreation) << "itemEntity->second.allVariables--->" << entity.allVariables;
    qCDebug(lcAdminCreation) << "itemEntity->second.createCompound--->" << entity.createCompound;
    qCDebug(lcAdminCreation) << "QString::fromStdString(itemEntity->second.name)--->" << text(entity.name);
    qCDebug(lcAdminCreation) << "QString::fromStdString(itemEntity->second.recType)--->" << text(entity.recType);
    // An entity without listed variables ends its block here, without the closing blank message.
    // For one that takes all variables, an empty list is normal, and the flag logged above tells
    // the two cases apart.
    if (entity.variables.empty()) continue;
    qCDebug(lcAdminCreation) << "***Variables\n";
    for (const std::string& name : entity.variables) {
      qCDebug(lcAdminCreation) << "itemVariables--->" << text(name);
      qCDebug(lcAdminCreation) << "\n";
    }
    qCDebug(lcAdminCreation) << "\n";
  }
}

// Also logs the project and the generation type, which the engine's description is not shown with.
// Database, options and entity list must all exist. The SDC flag of an entity is not among the
// logged values.
void printConfig(Config* config) {
  const ConfigDb* database = config->getDataBase();
  const ConfigOptions* options = config->getOptions();
  qCDebug(lcAdminCreation) << "\n";
  qCDebug(lcAdminCreation) << "***datBase\n";
  qCDebug(lcAdminCreation) << "dataBase->getFolder()--->" << database->getFolder();
  qCDebug(lcAdminCreation) << "dataBase->getGenerationType()--->" << database->getGenerationType();
  qCDebug(lcAdminCreation) << "dataBase->getName()--->" << database->getName();
  qCDebug(lcAdminCreation) << "dataBase->getProject()--->" << database->getProject();
  qCDebug(lcAdminCreation) << "dataBase->getSourceFile()--->" << database->getSourceFile();
  qCDebug(lcAdminCreation) << "***options\n";
  qCDebug(lcAdminCreation) << "options->getCreateNoRanges()--->" << options->getCreateNoRanges();
  qCDebug(lcAdminCreation) << "options->getCreateNotAppMissingInRange()--->"
                           << options->getCreateNotAppMissingInRange();
  qCDebug(lcAdminCreation) << "\n";
  qCDebug(lcAdminCreation) << "***Entidades\n";
  for (const ConfigEntities* entity : *config->getEntities()) {
    qCDebug(lcAdminCreation) << "itemEntity->getAllVariables()--->" << entity->getAllVariables();
    qCDebug(lcAdminCreation) << "itemEntity->getCheckSequence()--->" << entity->getCheckSequence();
    qCDebug(lcAdminCreation) << "itemEntity->getCreateCompound()--->" << entity->getCreateCompound();
    qCDebug(lcAdminCreation) << "itemEntity->getName()--->" << entity->getName();
    qCDebug(lcAdminCreation) << "itemEntity->getRecType()--->" << entity->getRecType();
    qCDebug(lcAdminCreation) << "\n";
    // Unlike the entity list, an entry's variable list may be null.
    if (entity->getVariables() != nullptr && !entity->getVariables()->isEmpty()) {
      qCDebug(lcAdminCreation) << "***Variables\n";
      for (const QString& name : *entity->getVariables()) {
        qCDebug(lcAdminCreation) << "itemVariables--->" << name;
        qCDebug(lcAdminCreation) << "\n";
      }
    }
    qCDebug(lcAdminCreation) << "\n";
  }
}

// The header mixes three sources: the report's own metadata, the engine's dictionary and the
// creation info. The rows then come from the report, read by column position.
void printCreationReport(TVorDataset& report, const TVorDictionary& dictionary, const TVorDatabaseCreationInfo& info) {
  qCDebug(lcAdminCreation) << "\n\nCreation report\n\n";
  qCDebug(lcAdminCreation) << "----------------CEBECERA-----------------------------------------\n";
  qCDebug(lcAdminCreation) << "\n";
  const CreationRunTimes times = CreationRunTimes::of(report);
  // Kept in a local, so all the look-ups below work on one set of values.
  const auto values = report.metadata();
  // A missing start time reads as 0 and is still logged, as a date around the start of 1970. The
  // line is left out only when the time cannot be converted or formatted.
  const QString start = CreationRunTimes::localText(times.start, "%Y-%m-%d %H:%M:%S");
  if (!start.isEmpty()) qCDebug(lcAdminCreation) << "Start   : " + start << "\n";
  const QString end = CreationRunTimes::localText(times.end, "%Y-%m-%d %H:%M:%S");
  if (!end.isEmpty()) qCDebug(lcAdminCreation) << "End   : " + end << "\n";
  qCDebug(lcAdminCreation) << "Duration: seconds" << times.durationSeconds << "\n";
  qCDebug(lcAdminCreation) << "\nInput: \n";
  // Label and value are joined into one QString first, so QDebug puts both inside the same quotes.
  qCDebug(lcAdminCreation) << "  Datasource     :" + property(values, "source.type") << "\n";
  qCDebug(lcAdminCreation) << "  Database schema:" + text(dictionary.name()) << "\n";
  // The name as it was requested; the name under "Output" is the one the report states, so a
  // difference between them shows up in the log.
  qCDebug(lcAdminCreation) << "  Database config:" + text(info.database.name) << "\n";
  qCDebug(lcAdminCreation) << "  Database data  :" + property(values, "source.file") << "\n";
  qCDebug(lcAdminCreation) << "\nOutput: \n";
  qCDebug(lcAdminCreation) << "  Database folder:" + property(values, "database.directory") << "\n";
  qCDebug(lcAdminCreation) << "  Database name  :" + property(values, "database.dictionary") << "\n";
  qCDebug(lcAdminCreation) << "\n";
  qCDebug(lcAdminCreation) << "------------VARIABLES---------------------------------------------\n";
  qCDebug(lcAdminCreation) << "\n";
  // Goes back to the first row, whatever was read before. The loop ends only when no row is left,
  // so a later reader has to rewind as well.
  report.rewind();
  while (report.next()) {
    // Number, name and total are read without a null test, whereas the next three columns may be
    // null and then give an empty text.
    qCDebug(lcAdminCreation) << "Nro ->" << text(report.field(0)->asString());
    qCDebug(lcAdminCreation) << "Entidad/Variable ->" << text(report.field(1)->asString());
    qCDebug(lcAdminCreation) << "Entidad total->" << static_cast<qlonglong>(report.field(2)->asInteger());
    qCDebug(lcAdminCreation) << "Variable No aplica ->" << textOrEmpty(*report.field(3));
    qCDebug(lcAdminCreation) << "Variable inválido->" << textOrEmpty(*report.field(4));
    qCDebug(lcAdminCreation) << "Entidad file->" << textOrEmpty(*report.field(5));
  }
}
