/*
 * Turns the application state into the project document, its bytes and the file, and reports what
 * database creation will object to. The methods build on one another: the root entity goes into
 * the document, the document into the bytes, the bytes into the file. Saving adds the report after
 * a successful write. The object has no data of its own, so each call reads AdminGlobals afresh.
 */
#include "business/project_file_writer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include "business/admin_globals.h"
#include "business/process_dictionary_business.h"
#include "business/project_creation_check.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "model/dictionary.h"

namespace {

QJsonObject csvJson(const MetadataDataSource& csv) {
  // "header" repeats "csvHasHeader" and must stay equal to it, because readCsvMetadata prefers
  // "header" when both are present.
  QJsonObject json{{"csvHasHeader", csv.getCsvHasHeader()},
                   {"csvSeparator", csv.getCsvSeparator()},
                   {"header", csv.getCsvHasHeader()}};
  if (!csv.getCsvFields().isEmpty()) json.insert("csvFields", QJsonArray::fromStringList(csv.getCsvFields()));
  // The plug-in takes the first character; without one it keeps its own comma.
  if (!csv.getCsvSeparator().isEmpty()) json.insert("separator", csv.getCsvSeparator());
  return json;
}

// Serves both the document and the save report, so the report judges the same data source that was
// written. Null when the state has no dictionary or no metadata.
const Datasource* datasourceOfState() {
  const Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return nullptr;
  return dictionary->getMetadataDictionary()->getDatasource();
}

}  // namespace

QJsonObject ProjectFileWriter::rootEntityJson() const {
  QJsonObject json;
  if (TVpEntity* root = AdminGlobals::getRootEntity()) ProcessDictionaryBusiness().getStructuraTreeRootToJson(root, &json);
  return json;
}

QJsonObject ProjectFileWriter::projectJson() const {
  // The empty texts stay when the state has no data source; otherwise the inserts below replace
  // them.
  QJsonObject datasourceJson{{"file", QString("")}, {"type", QString("")}};
  if (const Datasource* datasource = datasourceOfState()) {
    datasourceJson.insert("file", datasource->getFile());
    datasourceJson.insert("type", datasource->getType());
    if (datasource->getType().toUpper() == "CSV" && datasource->getMetadataDataSource()) {
      datasourceJson.insert("metadata", csvJson(*datasource->getMetadataDataSource()));
    }
  }
  QJsonObject metadata{{"datasource", datasourceJson}};
  QJsonArray lookups;
  if (const QList<LookupDictionary*>* list = AdminGlobals::getLookups()) {
    for (const LookupDictionary* lookup : *list) {
      lookups.append(QJsonObject{{"file", lookup->getFile()},
                                 {"label", lookup->getLabel()},
                                 {"name", lookup->getName()},
                                 {"separator", lookup->getSeparator()}});
    }
  }
  if (!lookups.isEmpty()) metadata.insert("lookup", lookups);
  // readProject refuses a file without this "type". "root" is present even without a root entity,
  // then as an empty object.
  QJsonObject project{{"type", "scheme"}, {"metadata", metadata}, {"root", rootEntityJson()}};
  const Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary != nullptr && !dictionary->getGeneral().isEmpty())
    project.insert("general", QJsonObject::fromVariantMap(dictionary->getGeneral()));
  return project;
}

// QJsonObject keeps its keys sorted, so the order of the inserts above does not affect the bytes.
QByteArray ProjectFileWriter::projectBytes() const { return QJsonDocument(projectJson()).toJson(QJsonDocument::Indented); }

bool ProjectFileWriter::writeProjectFile(const QString& path) const {
  return UtilFile::replaceFile(path, projectBytes());
}

bool ProjectFileWriter::saveProjectFile(const QString& path) const {
  // A failed write returns before the report, so no box claims that the project was saved.
  if (!writeProjectFile(path)) return false;
  const QStringList lines = saveReport();
  if (!lines.isEmpty()) {
    UtilForms::showWarningMessage(
        QCoreApplication::translate("ProjectFileWriter",
                                    "The project was saved. Creating a database from it will refuse or ignore:") +
        "\n" + lines.join("\n"));
  }
  return true;
}

// Looks at the state and not at the file, so it describes the saved project only while the state
// is unchanged since the write.
QStringList ProjectFileWriter::saveReport() const {
  return ProjectCreationCheck().problems(AdminGlobals::getRootEntity(), datasourceOfState());
}
