// The project file as the engine reads it: the saved census reads back as the administration
// tree, the CSV plug-in opens its source with the written settings, and every fault the save
// report lists is one the engine refuses, while what it does not list the engine accepts.

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

#include "business/admin_globals.h"
#include "business/dictionary_json_kinds.h"
#include "business/project_file_reader.h"
#include "business/project_file_writer.h"
#include "gui_test_main.h"
#include "model/dictionary.h"
#include "model/tvp_entity.h"
#include "project_fixture.h"
#include "scratch_dir.h"
#include "vorengine/config.h"
#include "vorengine/datasource.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

using namespace vortest::admin;
using vortest::gui::prompter;

namespace {

// Logs off, plug-ins on: the CSV source comes from the build tree's plug-in folder.
class PluginConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
};

// Does nothing when a configuration already exists, so calling it again leaves the running engine
// as it is.
void startEngine() {
  if (!vor::config()) vor::init(std::make_shared<PluginConfig>());
}

// The outcome of one save and read. When errors is empty, dictionary is set: saveAndRead turns a
// failed write and a null dictionary into an error. Check errors first; the dictionary may be null
// otherwise.
struct EngineRead {
  std::shared_ptr<TVorDictionary> dictionary;
  QStringList errors;
};

// Saves the project of the application state and reads it with the engine.
EngineRead saveAndRead(const ScratchDir& scratch) {
  const QString path = QString::fromStdString(scratch.path("project.json"));
  EngineRead read;
  // A failed save is returned as an error of its own, so that it cannot pass for a project the
  // engine accepted.
  if (!ProjectFileWriter().writeProjectFile(path)) {
    read.errors << "not written";
    return read;
  }
  _validation_context context;
  read.dictionary = vor::readDictionary(path.toStdString(), &context, true);
  for (const std::string& error : context.errors()) read.errors << QString::fromStdString(error);
  // A null dictionary without any message in the context still has to count as a refusal.
  if (!read.dictionary && read.errors.isEmpty()) read.errors << "no dictionary";
  return read;
}

// Takes the first child, which must exist. Applied to the census root once, twice and three times
// it gives the province, the household and the person.
TVpEntity* child(TVpEntity* entity) { return entity->getChildren()->at(0); }
// Picks a variable by position, so the fault table further down depends on the order in which the
// fixture adds the variables.
TVpVariable* variableAt(TVpEntity* entity, int index) { return entity->getVariables()->at(index); }

// Goes through the JSON type word, so different spellings of an admin type meet in one engine
// type. Any word other than real, string or boolean ends as an integer.
eVarType engineType(const QString& type) {
  const QString json = DictionaryJsonKinds::jsonType(type);
  if (json == "real") return VAR_TYPE_REAL;
  if (json == "string") return VAR_TYPE_STRING;
  if (json == "boolean") return VAR_TYPE_BOOLEAN;
  return VAR_TYPE_INTEGER;
}

// QCOMPARE wants the same type on both sides, and the engine's names are std::string.
std::string text(const QString& value) { return value.toStdString(); }

// A variable that is not set becomes a null QString, which compares equal to an empty one. An
// entity without code, label or weight variable thus matches an empty name in the admin tree.
QString nameOf(const TVorVariable* variable) {
  return variable == nullptr ? QString() : QString::fromStdString(variable->name());
}

// A failing QCOMPARE leaves only this function: the test is marked as failed, but the caller goes
// on with its next variable. Sizes and metadata are not compared here.
void compareVariable(TVpVariable* admin, TVorVariable* engine) {
  QCOMPARE(engine->name(), text(admin->getName()));
  QCOMPARE(engine->label(), text(admin->getLabel()));
  QCOMPARE(engine->alias(), text(admin->getAlias()));
  QCOMPARE(engine->type(), engineType(admin->getVarType()));
  const auto& labels = engine->valueLabels();
  // Compared before the loop, because a difference returns here and the loop indexes the engine's
  // list by the length of the admin list.
  QCOMPARE(int(labels.size()), admin->getValueLabelElementList()->size());
  for (int i = 0; i < admin->getValueLabelElementList()->size(); ++i) {
    const ValueLabelElement* element = admin->getValueLabelElementList()->at(i);
    QCOMPARE(labels[std::size_t(i)]->label, text(element->getLabel()));
    const QString value = QString::fromStdString(labels[std::size_t(i)]->value);
    // String codes are compared as text, so "05" and "5" differ. Other codes are compared as
    // numbers, because the engine may spell the same number in another way: "05" and "5" are both
    // 5.
    if (engine->type() == VAR_TYPE_STRING) QCOMPARE(value, element->getValue());
    else QCOMPARE(value.toDouble(), element->getValue().toDouble());
  }
}

// Walks both trees in step, from the entity down to its last descendant. For the root only name,
// label, selectable and children are compared; the recursive calls pass false and so compare
// everything else too.
void compareEntity(TVpEntity* admin, TVorEntity* engine, bool isRoot) {
  QCOMPARE(engine->name(), text(admin->getName()));
  QCOMPARE(engine->label(), text(admin->getLabel()));
  QCOMPARE(engine->selectable(), admin->getSelectable());
  if (!isRoot) {
    QCOMPARE(engine->alias(), text(admin->getAlias()));
    QCOMPARE(engine->documentation(), text(admin->getDocumentationEntity()));
    QCOMPARE(engine->isVirtual(), admin->getIsvirtual());
    QCOMPARE(nameOf(engine->codeVar()), admin->getRefCode());
    QCOMPARE(nameOf(engine->labelVar()), admin->getRefLabel());
    // The engine gives the variable's own name, while the admin weight may be written with its
    // entity in front, as in PERSON.INCOME. bareWeight brings it to the same form before the
    // comparison.
    QCOMPARE(nameOf(engine->weightVar()),
             DictionaryJsonKinds::bareWeight(admin->getWeightVariable(), admin->getName()));
    // As with the labels, the count comes first so that the loop cannot run past the engine's
    // list. Comparing by index also requires the same order.
    QCOMPARE(int(engine->variables().size()), admin->getVariables()->size());
    for (int i = 0; i < admin->getVariables()->size(); ++i) {
      compareVariable(admin->getVariables()->at(i), engine->variables()[std::size_t(i)]);
    }
  }
  // A child lost or added on the engine's side stops the walk here, before the children are paired
  // by index.
  QCOMPARE(int(engine->children().size()), admin->getChildren()->size());
  for (int i = 0; i < admin->getChildren()->size(); ++i) {
    compareEntity(admin->getChildren()->at(i), engine->children()[std::size_t(i)], false);
  }
}

// An engine dictionary over a CSPro source of two record types, with its "general" block.
const char* const kTwoRecordTypes = R"({
  "type": "scheme",
  "general": {"name": "survey", "label": "Two record types", "author": "someone", "created": "2026-01-02"},
  "metadata": {"datasource": {"type": "CSPRO", "file": "@DCF@"}},
  "root": {"name": "COUNTRY", "entities": [{
    "name": "HOUSEHOLD", "selectable": true, "codeVar": "HH",
    "variables": [
      {"name": "HH", "type": "string", "size": 5, "metadata": {"field": "HH"}},
      {"name": "ROOMS", "type": "integer", "metadata": {"record": "HOUSEHOLD", "field": "ROOMS"}}],
    "entities": [{
      "name": "PERSON", "selectable": true, "codeVar": "PERSNO",
      "variables": [
        {"name": "PERSNO", "type": "string", "size": 2, "metadata": {"record": "PERSON", "field": "PERSNO"}},
        {"name": "AGE", "type": "integer", "notapp": -1, "metadata": {"record": "PERSON", "field": "YEARS",
         "start": 3, "length": 2}}]}]}]}
})";

// What the engine's data-source binding reads of a variable's metadata, its defaults applied.
QString binding(TVorVariable* variable) {
  // Builds one line per variable out of record, field, lookup, start and length. HH of the
  // dictionary above, which names only its field, gives "common HH 0 -1 -1".
  const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(variable->metadata())).object();
  // The defaults make a key that is left out equal to one written with its default value, so the
  // writer is free to do either. A missing field falls back to the variable's name.
  return QStringList{json.value("record").toString("common"), json.value("field").toString(QString::fromStdString(variable->name())),
                     QString::number(json.value("lookup").toBool()), QString::number(json.value("start").toInt(-1)),
                     QString::number(json.value("length").toInt(-1))}
      .join(" ");
}

// Reaches into the global project state, so a project with a dictionary has to be installed first.
Datasource* stateSource() { return AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource(); }

// One row of the fault table: a change made to a fresh census tree and what must follow. With both
// flags false the report must be empty and the engine must accept the file; no row sets both.
struct FaultyTree {
  const char* name;
  std::function<void(TVpEntity* root)> change;
  // The save report lists it and reading the saved project refuses it.
  bool refusedOnReading;
  // Listed, and refused only when a database is made (the creation test shows it).
  bool refusedByCreation;
};

}  // namespace

class BusinessProjectEngineTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before all tests, since the dictionary reading and the CSV source below need a
  // started engine.
  void initTestCase() { startEngine(); }
  void init() { prompter().reset(); }
  // Qt Test calls this after a failed test too, so the global project never reaches the next one.
  // The release comes first because a failing QCOMPARE returns at once. An answer left over means
  // that an expected question was not asked.
  void cleanup() {
    releaseProjectState();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void theSavedProjectReadsBackAsTheAdministrationTree() {
    installCensusProject();
    ScratchDir scratch;
    const EngineRead read = saveAndRead(scratch);
    // Has to stay ahead of the comparisons: it returns on any error, and only an empty list
    // guarantees a dictionary to dereference.
    QVERIFY2(read.errors.isEmpty(), qPrintable(read.errors.join("\n")));
    compareEntity(AdminGlobals::getRootEntity(), read.dictionary->root().get(), true);
    // The size is checked apart, because compareVariable does not look at it.
    QCOMPARE(read.dictionary->root()->findVariable("HH", true)->size(), 1);

    // The data source and the lookups are not part of the entity tree; the engine hands them out
    // as JSON text, which is parsed again here.
    const QJsonObject metadata =
        QJsonDocument::fromJson(QByteArray::fromStdString(read.dictionary->metadata())).object();
    const QJsonObject source = metadata.value("datasource").toObject();
    QCOMPARE(source.value("type").toString(), QString("CSV"));
    QCOMPARE(source.value("file").toString(), QString("data/census.csv"));
    // The lookups are read by index, so their order in the file counts as well.
    const QJsonArray lookups = metadata.value("lookup").toArray();
    QCOMPARE(lookups.size(), 2);
    QCOMPARE(lookups.at(0).toObject().value("name").toString(), QString("PROVNAMES"));
    QCOMPARE(lookups.at(1).toObject().value("separator").toString(), QString(","));
  }

  // Read by the tool and saved unchanged, an engine dictionary is the same dictionary for the
  // engine: the record type of each field and the "general" block included.
  void aDictionaryReadAndSavedUnchangedIsTheSameForTheEngine() {
    ScratchDir scratch;
    // The file may be empty but has to exist: the reader asks about a data file that is gone, and
    // this test queues no answer.
    const std::string dcf = scratch.write("survey.dcf", "");
    const QString original = QString::fromStdString(
        scratch.write("original.json", QString(kTwoRecordTypes).replace("@DCF@", QString::fromStdString(dcf)).toStdString()));
    QVERIFY(ProjectFileReader().readProject(original));
    const EngineRead saved = saveAndRead(scratch);
    QVERIFY2(saved.errors.isEmpty(), qPrintable(saved.errors.join("\n")));
    // The original goes straight to the engine, without the tool in between, and is the measure
    // for the saved copy.
    std::shared_ptr<TVorDictionary> read = vor::readDictionary(original.toStdString(), nullptr, true);

    QCOMPARE(saved.dictionary->name(), std::string("survey"));
    QCOMPARE(saved.dictionary->label(), read->label());
    QCOMPARE(saved.dictionary->author(), read->author());
    QCOMPARE(saved.dictionary->created(), read->created());
    // One line per variable in the order of the engine's walk, so comparing the two lists finds
    // lost, added and moved variables as well as changed bindings.
    QStringList expected;
    read->forEachVariable([&](TVorVariable* variable) { expected << QString::fromStdString(variable->fullName()) + " " + binding(variable); });
    QStringList written;
    saved.dictionary->forEachVariable([&](TVorVariable* variable) { written << QString::fromStdString(variable->fullName()) + " " + binding(variable); });
    QCOMPARE(written, expected);
    // Two lists that were empty or held only defaults would be equal too. This line proves that
    // the record, a field named unlike its variable, and the position 3 with length 2 were really
    // read.
    QVERIFY(expected.contains("PERSON.AGE PERSON YEARS 0 3 2"));
    // The not-applicable value is not part of the binding line, so it needs its own comparison.
    QCOMPARE(saved.dictionary->findVariable("PERSON.AGE")->notapp(), read->findVariable("PERSON.AGE")->notapp());
  }

  void theCsvPluginOpensTheSourceWithTheWrittenSettings() {
    ScratchDir scratch;
    const std::string data = scratch.write("census.csv", "PROV;HH_ID;AGE\n01;0001;34\n");
    installCensusProject(QString::fromStdString(data));
    // Takes just the inner settings object, metadata.datasource.metadata, from the JSON the writer
    // would save; no project file is written here.
    const QJsonObject settings = ProjectFileWriter()
                                     .projectJson()
                                     .value("metadata").toObject()
                                     .value("datasource").toObject()
                                     .value("metadata").toObject();
    std::shared_ptr<TVorDatasource> source = vor::createDatasource("CSV");
    // The settings have to be parsed before open, which needs the separator and the header flag to
    // split the first line into names.
    source->parseMetadata(QJsonDocument(settings).toJson().toStdString());
    QVERIFY(source->open(data));
    for (const char* field : {"PROV", "HH_ID", "AGE"}) QVERIFY2(source->fieldByName(field) != nullptr, field);
    // With the wrong separator the whole header line would be a single field of this name.
    QVERIFY(source->fieldByName("PROV;HH_ID;AGE") == nullptr);
    source->release();
  }

  void faultsAreListedWhenAndOnlyWhenTheEngineRefusesThem() {
    // Several rows stand on either side of a limit. A length of 512 passes and 513 does not. The
    // code 3000000000 passes although it exceeds 2147483647, while 9007199254740993 is 2^53 + 1,
    // which a double cannot hold exactly. The name "age" repeats AGE in another case, which the
    // report must still notice.
    const std::vector<FaultyTree> trees{
        {"the census as it is", [](TVpEntity*) {}, false, false},
        {"a BOOL variable", [](TVpEntity* root) { variableAt(child(child(child(root))), 1)->setVarType("BOOL"); }, false, false},
        {"a blank-padded real", [](TVpEntity* root) { variableAt(child(child(root)), 1)->setVarType(" real "); }, false, false},
        {"an unknown type", [](TVpEntity* root) { variableAt(child(child(root)), 1)->setVarType("date"); }, true, false},
        {"a letter code in an integer",
         [](TVpEntity* root) { addLabel(variableAt(child(child(child(root))), 0), "A", "Letter"); }, true, false},
        {"a code beyond 32 bits",
         [](TVpEntity* root) { addLabel(variableAt(child(child(child(root))), 1), "3000000000", "Big"); }, false, false},
        {"a code beyond exact doubles",
         [](TVpEntity* root) { addLabel(variableAt(child(child(child(root))), 1), "9007199254740993", "Huge"); }, true, false},
        {"a word code in a boolean",
         [](TVpEntity* root) { addLabel(variableAt(child(child(root)), 2), "yes", "Yes"); }, true, false},
        {"a letter code in a real",
         [](TVpEntity* root) { addLabel(variableAt(child(child(child(root))), 2), "x", "Ex"); }, true, false},
        {"an empty label",
         [](TVpEntity* root) { addLabel(variableAt(child(child(child(root))), 1), "3", ""); }, false, false},
        {"an empty variable name", [](TVpEntity* root) { variableAt(child(root), 1)->setName(""); }, true, false},
        {"an empty entity name", [](TVpEntity* root) { child(child(child(root)))->setName(""); }, true, false},
        {"a field length above 512",
         [](TVpEntity* root) { variableAt(child(child(child(root))), 3)->setFieldSize(513); }, true, false},
        {"a field length of 512",
         [](TVpEntity* root) { variableAt(child(child(child(root))), 3)->setFieldSize(512); }, false, false},
        {"a weight named with its entity",
         [](TVpEntity* root) { child(child(child(root)))->setWeightVariable("PERSON.INCOME"); }, false, false},
        {"a weight named with another entity",
         [](TVpEntity* root) { child(child(root))->setWeightVariable("PERSON.INCOME"); }, true, false},
        {"a label variable missing from its entity",
         [](TVpEntity* root) { child(root)->setRefLabel("NOPE"); }, true, false},
        {"a code variable missing from its entity", [](TVpEntity* root) { child(root)->setRefCode("HH"); }, true, false},
        {"a selectable entity without code variable",
         [](TVpEntity* root) { child(child(child(root)))->setSelectable(true); }, true, false},
        {"a selectable root without code variable", [](TVpEntity* root) { root->setSelectable(true); }, false, false},
        {"an INTEGER code variable", [](TVpEntity* root) { variableAt(child(child(root)), 0)->setVarType("INTEGER"); },
         false, true},
        {"a repeated variable name", [](TVpEntity* root) { addVariable(child(child(child(root))), "age", "INTEGER"); },
         false, true},
        {"a repeated entity name", [](TVpEntity* root) { addEntity(child(child(root)), "Province"); }, false, true},
    };
    // Each row starts from a newly installed census, so no change adds to the one before it.
    for (const FaultyTree& tree : trees) {
      installCensusProject();
      tree.change(AdminGlobals::getRootEntity());
      // The report is made from the state in memory, before the same state is saved and read.
      const QStringList report = ProjectFileWriter().saveReport();
      ScratchDir scratch;
      const EngineRead read = saveAndRead(scratch);
      // The rows are not Qt data rows, so the message has to name the row and show both lists.
      const QString context = QString("%1\nreport: %2\nengine: %3").arg(tree.name, report.join(" | "), read.errors.join(" | "));
      // Both sides are booleans and must differ: a refused row needs at least one error, an
      // accepted row none.
      QVERIFY2(read.errors.isEmpty() != tree.refusedOnReading, qPrintable(context));
      // The report must have entries for either kind of refusal. A repeated variable name, for
      // example, reads without error and still has to be listed.
      QVERIFY2(report.isEmpty() != (tree.refusedOnReading || tree.refusedByCreation), qPrintable(context));
      // cleanup runs only once after the whole loop, so every row releases its own project. If a
      // check fails earlier, cleanup does it.
      releaseProjectState();
    }
  }

  void metadataFaultsOfTheProject() {
    installCensusProject();
    // No data source and a lookup without label: the engine reads both.
    stateSource()->setType(QString());
    stateSource()->setFile(QString());
    // Three changes are made together, so the empty report below speaks for all of them at once.
    AdminGlobals::getLookups()->at(0)->setLabel(QString());
    ScratchDir scratch;
    EngineRead read = saveAndRead(scratch);
    QVERIFY2(read.errors.isEmpty(), qPrintable(read.errors.join("\n")));
    QVERIFY(ProjectFileWriter().saveReport().isEmpty());
    // A CSV source without a header line reads too, and is listed: creation finds no field.
    stateSource()->setType("CSV");
    // Builds on the state left above: the file name is still empty and the lookup still has no
    // label. The single entry expected below therefore comes from the CSV source.
    stateSource()->getMetadataDataSource()->setCsvHasHeader(false);
    read = saveAndRead(scratch);
    QVERIFY2(read.errors.isEmpty(), qPrintable(read.errors.join("\n")));
    QCOMPARE(ProjectFileWriter().saveReport().size(), 1);
  }
};

VORX_GUI_TEST_MAIN(BusinessProjectEngineTest)
#include "business_project_engine_test.moc"
