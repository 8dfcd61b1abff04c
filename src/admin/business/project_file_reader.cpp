/*
 * Checks that a file is a project and then loads it into the state held by AdminGlobals. Nothing
 * is stored until the refusal tests have passed. After that the order matters: the metadata
 * installs a new dictionary, the "general" block and the data-source question work on that
 * dictionary, and the entity tree and the file name come last. Objects built here pass to the
 * state, and the default objects they replace are deleted first.
 */
#include "business/project_file_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

#include "business/admin_globals.h"
#include "business/process_dictionary_business.h"
#include "forms/util_forms.h"
#include "model/dictionary.h"
#include "prompt/ui_prompter.h"

namespace {

// The objects a new Dictionary, MetadataDictionary or Datasource makes for itself, which the
// reader replaces before anybody saw them.
void dropDatasource(Datasource* datasource) {
  // The CSV settings are reached through the data source, so they must go before it.
  if (datasource == nullptr) return;
  delete datasource->getMetadataDataSource();
  delete datasource;
}

void dropMetadata(MetadataDictionary* metadata) {
  if (metadata == nullptr) return;
  dropDatasource(metadata->getDatasource());
  // qDeleteAll frees the lookups but not the list that held them, hence the separate delete.
  qDeleteAll(*metadata->getLookUp());
  delete metadata->getLookUp();
  delete metadata;
}

// A tree read from the file that nobody takes: a project has one root entity.
void discardTree(TVpEntity* entity) {
  // Goes depth first and frees each list's elements before the list, and the lists before their
  // owner. The lists must exist; only a variable's metadata may be null.
  for (TVpEntity* child : *entity->getChildren()) discardTree(child);
  delete entity->getChildren();
  for (TVpVariable* variable : *entity->getVariables()) {
    qDeleteAll(*variable->getValueLabelElementList());
    delete variable->getValueLabelElementList();
    if (MetadataVariables* metadata = variable->getMetadataVariables()) {
      qDeleteAll(*metadata->getRange());
      delete metadata->getRange();
      delete metadata;
    }
    delete variable;
  }
  delete entity->getVariables();
  delete entity;
}

}  // namespace

bool ProjectFileReader::readProject(const QString& path) {
  QFile file(path);
  QByteArray bytes;
  // A file that cannot be opened leaves the bytes empty, which do not parse and so end in the
  // first refusal below.
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  // The trip through QString turns invalid UTF-8 into replacement characters, so a stray byte in a
  // label does not make the parser reject the whole file.
  const QJsonDocument document = QJsonDocument::fromJson(QString::fromUtf8(bytes).toUtf8());
  // The first test that fails sets the text; if it is still empty after them, the file is
  // accepted.
  QString refusal;
  if (document.isNull()) {
    refusal = tr("Failed to create JSON doc.");
  } else if (!document.isObject()) {
    refusal = tr("JSON is not an object.");
  } else if (document.object().isEmpty()) {
    refusal = tr("JSON object is empty.");
  } else if (!document.object().contains("type") ||
             document.object().value("type").toVariant().toString().trimmed() != "scheme") {
    refusal = tr("The file does not correspond to a schema");
    // The engine's own dictionary is a project without the marker: say so and how to mend it.
    const QJsonObject top = document.object();
    // The hint is given only when "type" is absent. A file whose type is "config" gets the plain
    // refusal.
    if (!top.contains("type") && top.value("root").isObject() && top.value("metadata").isObject())
      refusal += "\n" + tr("It is an engine dictionary. A project is the same file with the member "
                           "\"type\": \"scheme\" in its top-level object: add that member to open it as a project.");
  }
  if (!refusal.isEmpty()) {
    UtilForms::showErrorMessage(refusal);
    return false;
  }

  const QVariantMap map = document.object().toVariantMap();
  // Must run before the "general" block is stored: it puts a new Dictionary in the state, and a
  // block set earlier would stay with the old one.
  readProjectMetadata(map);
  if (Dictionary* dictionary = AdminGlobals::getDictionary()) dictionary->setGeneral(map.value("general").toMap());
  checkDatasourceFile();
  if (QList<TVpEntity*>* entities = ProcessDictionaryBusiness().recorrerNodosJsonYCargaEstructuraEntidades(map, 0)) {
    // takeFirst removes the root from the list, so the loop below frees only the rest. Of three
    // entities read, the first becomes the root and two are discarded.
    if (!entities->isEmpty()) AdminGlobals::setRootEntity(entities->takeFirst());
    for (TVpEntity* entity : *entities) discardTree(entity);
    delete entities;
  }
  AdminGlobals::setProjectFileName(path);
  return true;
}

void ProjectFileReader::readProjectMetadata(const QVariantMap& map) {
  if (!map.contains("metadata")) return;
  auto* metadata = new MetadataDictionary();
  const QVariantMap object = map.value("metadata").toMap();
  for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
    if (it.key() == "datasource") {
      auto* datasource = new Datasource();
      const QVariantMap source = it.value().toMap();
      for (auto item = source.constBegin(); item != source.constEnd(); ++item) {
        if (item.key() == "type") {
          datasource->setType(item.value().toString());
        } else if (item.key() == "file") {
          datasource->setFile(item.value().toString());
        } else if (item.key() == "metadata") {
          // The delete has to come before the set; afterwards the getter would hand back the new
          // settings.
          delete datasource->getMetadataDataSource();
          datasource->setMetadataDataSource(readCsvMetadata(item.value()));
        }
      }
      dropDatasource(metadata->getDatasource());
      metadata->setDatasource(datasource);
    } else if (it.key() == "lookup") {
      // The lookups go to the application state and not into the metadata object being built, and
      // the writer takes them from there.
      AdminGlobals::setLookups(readLookups(it.value()));
    }
  }
  auto* dictionary = new Dictionary();
  dropMetadata(dictionary->getMetadataDictionary());
  // The dictionary is complete before it is put in the state, so nobody finds it with its default
  // metadata.
  dictionary->setMetadataDictionary(metadata);
  AdminGlobals::setDictionary(dictionary);
}

MetadataDataSource* ProjectFileReader::readCsvMetadata(const QVariant& value) {
  auto* csv = new MetadataDataSource();
  const QVariantMap object = value.toMap();
  // The presence of the key decides, not its value: "header" false beside "csvHasHeader" true
  // gives false. With neither key the object keeps its own default.
  if (object.contains("header")) csv->setCsvHasHeader(object.value("header").toBool());
  else if (object.contains("csvHasHeader")) csv->setCsvHasHeader(object.value("csvHasHeader").toBool());
  if (object.contains("separator")) csv->setCsvSeparator(object.value("separator").toString());
  else if (object.contains("csvSeparator")) csv->setCsvSeparator(object.value("csvSeparator").toString());
  for (const QString& field : variantToStringList(object.value("csvFields"))) csv->addCsvFields(field);
  return csv;
}

QList<LookupDictionary*>* ProjectFileReader::readLookups(const QVariant& value) {
  auto* lookups = new QList<LookupDictionary*>();
  // Keys that are absent leave the new lookup's defaults in place.
  auto read = [lookups](const QVariantMap& object) {
    auto* lookup = new LookupDictionary();
    if (object.contains("name")) lookup->setName(object.value("name").toString());
    if (object.contains("label")) lookup->setLabel(object.value("label").toString());
    if (object.contains("file")) lookup->setFile(object.value("file").toString());
    if (object.contains("separator")) lookup->setSeparator(object.value("separator").toString());
    lookups->append(lookup);
  };
  // An empty object in an array still adds a lookup, while an empty object standing alone adds
  // none. Any other kind of value gives an empty list, never null.
  if (value.userType() == QMetaType::QVariantList) {
    for (const QVariant& element : value.toList()) read(element.toMap());
  } else if (value.userType() == QMetaType::QVariantMap && !value.toMap().isEmpty()) {
    read(value.toMap());
  }
  return lookups;
}

QStringList ProjectFileReader::variantToStringList(const QVariant& value) {
  QStringList texts;
  // A single text is not taken as a list of one; it gives an empty list.
  if (value.userType() != QMetaType::QVariantList) return texts;
  for (const QVariant& element : value.toList()) texts.append(element.toString());
  return texts;
}

void ProjectFileReader::checkDatasourceFile() {
  const Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return;
  Datasource* datasource = dictionary->getMetadataDictionary()->getDatasource();
  // Without a file name there is nothing to ask about, and a file that exists needs no question.
  if (datasource == nullptr || datasource->getFile().isEmpty() || QFileInfo::exists(datasource->getFile())) return;

  PromptMessage question;
  question.icon = QMessageBox::Question;
  question.title = tr("Informative blog");
  question.text = tr("Wrong DataSet definition file. Do you want to select a new file?\n");
  question.buttons = QMessageBox::Yes | QMessageBox::No;
  question.defaultButton = QMessageBox::Yes;
  // Any answer but Yes keeps the missing file and its type, with the path in the platform's
  // separators.
  if (uiPrompter().message(question) != QMessageBox::Yes) {
    datasource->setFile(QDir::toNativeSeparators(datasource->getFile()));
    return;
  }
  // Taken before the connector runs, because the connector may change the data source's file.
  const QString name = datasource->getFile().trimmed();
  if (name.endsWith(".dcf")) {
    if (connectCspro_) connectCspro_();
    // Reached with or without a connector. A file name that is not empty, new or old, is kept; an
    // emptied one falls through to the clearing below.
    if (!datasource->getFile().isEmpty()) return;
  } else if (name.endsWith(".csv") || name.endsWith(".sdata????")) {
    return;
  }
  // File and type are cleared together, so the project opens without a data source instead of with
  // a type that has no file.
  datasource->setFile(QString());
  datasource->setType(QString());
}
