/*
 * Writes the input and the outcome of a database creation to Qt's debug output. Its printers are
 * independent of each other: one walks the entity tree, two print the settings, one prints the
 * finished report. printConfig and printConfigParameterInCore show largely the same settings, once
 * in the application's types and once in the engine's, so their outputs can be compared. The
 * report is the one argument with a reading position, and printing moves it.
 */
#include "creation_run_log.h"

#include <QDebug>
#include <QString>

#include "creation_run_times.h"
#include "model/config.h"
#include "model/tvp_entity.h"
#include "vorengine/creation_info.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/variant.h"

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

// A key that is absent prints as 0: a report without source.file shows 0 as its database data, not
// an empty place.
QString property(const std::unordered_map<std::string, vor::vor_variant>& values, const std::string& key) {
  const auto it = values.find(key);
  return it == values.end() ? QString::number(0) : text(vor::variant_to_string(it->second));
}

// The null test comes first, so asString is called only on a field that holds a value.
QString textOrEmpty(TVorDatasetField& field) { return field.isNull() ? QString() : text(field.asString()); }

}  // namespace

// Prints the parent first, then each child's whole subtree: a root with children A and B gives
// root, A, everything below A, then B. The entity and both its lists are dereferenced untested, so
// the lists must exist even when they are empty.
void printEntitiesAndVariable(TVpEntity* entidad) {
  qDebug() << "entidad->getName()--->" << entidad->getName();
  for (const TVpVariable* variable : *entidad->getVariables())
    qDebug() << "itemVarEntity->getName()--->" << variable->getName();
  for (TVpEntity* child : *entidad->getChildren()) printEntitiesAndVariable(child);
}

// qDebug ends each statement with a line break of its own, so a streamed "\n" adds a blank line.
void printConfigParameterInCore(const TVorDatabaseCreationInfo& info) {
  qDebug() << "\n";
  qDebug() << "****CORE***\n";
  qDebug() << "***datBase\n";
  qDebug() << "config->get()->database.folder--->" << text(info.database.folder);
  qDebug() << "config->get()->database.name--->" << text(info.database.name);
  qDebug() << "config->get()->database.sourceFile--->" << text(info.database.sourceFile);
  qDebug() << "***options\n";
  qDebug() << "config.get()->options.createNoRanges--->" << info.options.createNoRanges;
  qDebug() << "config.get()->options.createNotAppMissingInRange--->" << info.options.createNotAppMissingInRange;
  qDebug() << "\n";
  qDebug() << "***Entidades\n";
  for (const auto& [key, entity] : info.entities) {
    qDebug() << "itemEntity->second.allVariables--->" << entity.allVariables;
    qDebug() << "itemEntity->second.createCompound--->" << entity.createCompound;
    qDebug() << "QString::fromStdString(itemEntity->second.name)--->" << text(entity.name);
    qDebug() << "QString::fromStdString(itemEntity->second.recType)--->" << text(entity.recType);
    // An entity that names no variables ends here, without the heading and the closing blank line.
    if (entity.variables.empty()) continue;
    qDebug() << "***Variables\n";
    for (const std::string& name : entity.variables) {
      qDebug() << "itemVariables--->" << text(name);
      qDebug() << "\n";
    }
    qDebug() << "\n";
  }
}

// The database, the options and the entity list must all be there; of the lists, only an entity's
// variables may be null.
void printConfig(Config* config) {
  const ConfigDb* database = config->getDataBase();
  const ConfigOptions* options = config->getOptions();
  qDebug() << "\n";
  qDebug() << "***datBase\n";
  qDebug() << "dataBase->getFolder()--->" << database->getFolder();
  qDebug() << "dataBase->getGenerationType()--->" << database->getGenerationType();
  qDebug() << "dataBase->getName()--->" << database->getName();
  qDebug() << "dataBase->getProject()--->" << database->getProject();
  qDebug() << "dataBase->getSourceFile()--->" << database->getSourceFile();
  qDebug() << "***options\n";
  qDebug() << "options->getCreateNoRanges()--->" << options->getCreateNoRanges();
  qDebug() << "options->getCreateNotAppMissingInRange()--->" << options->getCreateNotAppMissingInRange();
  qDebug() << "\n";
  qDebug() << "***Entidades\n";
  for (const ConfigEntities* entity : *config->getEntities()) {
    qDebug() << "itemEntity->getAllVariables()--->" << entity->getAllVariables();
    qDebug() << "itemEntity->getCheckSequence()--->" << entity->getCheckSequence();
    qDebug() << "itemEntity->getCreateCompound()--->" << entity->getCreateCompound();
    qDebug() << "itemEntity->getName()--->" << entity->getName();
    qDebug() << "itemEntity->getRecType()--->" << entity->getRecType();
    qDebug() << "\n";
    if (entity->getVariables() != nullptr && !entity->getVariables()->isEmpty()) {
      qDebug() << "***Variables\n";
      for (const QString& name : *entity->getVariables()) {
        qDebug() << "itemVariables--->" << name;
        qDebug() << "\n";
      }
    }
    qDebug() << "\n";
  }
}

void printCreationReport(TVorDataset& report, const TVorDictionary& dictionary, const TVorDatabaseCreationInfo& info) {
  qDebug() << "\n\nCreation report\n\n";
  qDebug() << "----------------CEBECERA-----------------------------------------\n";
  qDebug() << "\n";
  const CreationRunTimes times = CreationRunTimes::of(report);
  const auto values = report.metadata();
  const QString start = CreationRunTimes::localText(times.start, "%Y-%m-%d %H:%M:%S");
  // Joining the label to the value makes one QString, which qDebug prints in quotation marks. An
  // empty time drops its line, while the duration is printed in every case.
  if (!start.isEmpty()) qDebug() << "Start   : " + start << "\n";
  const QString end = CreationRunTimes::localText(times.end, "%Y-%m-%d %H:%M:%S");
  if (!end.isEmpty()) qDebug() << "End   : " + end << "\n";
  qDebug() << "Duration: seconds" << times.durationSeconds << "\n";
  qDebug() << "\nInput: \n";
  qDebug() << "  Datasource     :" + property(values, "source.type") << "\n";
  qDebug() << "  Database schema:" + text(dictionary.name()) << "\n";
  qDebug() << "  Database config:" + text(info.database.name) << "\n";
  qDebug() << "  Database data  :" + property(values, "source.file") << "\n";
  qDebug() << "\nOutput: \n";
  qDebug() << "  Database folder:" + property(values, "database.directory") << "\n";
  qDebug() << "  Database name  :" + property(values, "database.dictionary") << "\n";
  qDebug() << "\n";
  qDebug() << "------------VARIABLES---------------------------------------------\n";
  qDebug() << "\n";
  // Earlier reading may have left the cursor anywhere, and rows already passed would be missing
  // without the rewind. The loop runs to the end, so a later reader has to rewind too.
  report.rewind();
  while (report.next()) {
    // Columns are taken by position, so the report needs at least six in this order. The first
    // three are read directly; the last three may be null and then print as empty text.
    qDebug() << "Nro ->" << text(report.field(0)->asString());
    qDebug() << "Entidad/Variable ->" << text(report.field(1)->asString());
    qDebug() << "Entidad total->" << static_cast<qlonglong>(report.field(2)->asInteger());
    qDebug() << "Variable No aplica ->" << textOrEmpty(*report.field(3));
    qDebug() << "Variable inválido->" << textOrEmpty(*report.field(4));
    qDebug() << "Entidad file->" << textOrEmpty(*report.field(5));
  }
}
