// The legacy census saved as .dicx after edits: accepted by our schema, by xmllint and by the
// engine's own check, read back with the edits, its storage facts and its counts unchanged.
#include <QtTest/QtTest>
#include <cstdlib>
#include <map>
#include <memory>

#include "collecting_listener.h"
#include "dictionary_util.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "res/schemas/qrc_schema.h"
#include "scratch_dir.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/dicx.h"
#include "vorengine/entity.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/validation_context.h"
#include "vorengine/variable.h"
#include "vorengine/variant.h"

using namespace vortest::gui;

namespace {

QString scratchPath(const ScratchDir& scratch, const QString& name) {
  return QString::fromStdString(scratch.path()) + "/" + name;
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The legacy census with its data files, copied into `scratch`: the dictionary's path.
QString copyLegacyCensus(const ScratchDir& scratch) {
  const QDir from(guiFixtureFolder() + "/legacy");
  // Takes the whole folder, not just the dictionary, because sexCounts() needs the data files
  // beside it. The tests save over their copy, so the fixture itself stays as it was.
  for (const QString& name : from.entryList(QDir::Files)) QFile::copy(from.filePath(name), scratchPath(scratch, name));
  return scratchPath(scratch, "census.dicx");
}

// Calls ensureEngine() before the read, so the helpers and tests that go through here need no
// engine setup of their own.
std::shared_ptr<TVorDictionary> readEngine(const QString& path) {
  ensureEngine();
  return vor::readDictionary(path.toStdString(), nullptr, true);
}

// The cells of "TABLE T FREQ PERSON.SEX" over the dictionary at `path`.
std::map<std::string, double> sexCounts(const QString& path) {
  std::shared_ptr<TVorDictionary> dictionary = readEngine(path);
  std::shared_ptr<TVorSession> session = vor::makeDefaultSession(dictionary);
  vortest::CollectingListener listener;
  session->setErrorsListener(&listener);
  session->executeText("TABLE T FREQ PERSON.SEX", nullptr);
  std::map<std::string, double> cells;
  // Without exactly one output the map stays empty, and the at() lookup in the test then throws
  // instead of comparing against an invented zero.
  if (session->outputs().size() != 1) return cells;
  session->outputs().front()->forEachCell([&cells](const TVorCellKey& key, double value, bool total) {
    // Builds a text key from the cell key: its parts are joined with "|" and totals get a leading
    // "*". A total cell whose single part is "$tot$" becomes "*$tot$", the key the test looks up.
    std::string text = total ? "*" : "";
    for (std::size_t i = 0; i < key.size(); ++i) text += (i ? "|" : "") + vor::variant_to_string(key[i]);
    cells[text] = value;
  });
  return cells;
}

// Every element that holds a storage fact, as written, in document order.
QStringList storageFacts(const QByteArray& document) {
  // The lazy match with the back-reference ends at the first closing tag of the same name, and the
  // dot option lets it span lines. Scanning goes on after a match, so a listed element nested in
  // another is reported as part of the outer one. Elements that the test edits, such as label,
  // alias and tag, are not listed by themselves.
  static const QRegularExpression facts(
      "<(general|filename|varDicChoice|notappl|missing|isVirtual|refCode|refLabel|weightVar|selectable)>.*?</\\1>",
      QRegularExpression::DotMatchesEverythingOption);
  QStringList found;
  auto matches = facts.globalMatch(QString::fromUtf8(document));
  while (matches.hasNext()) found << matches.next().captured(0);
  return found;
}

TVpEntity* entityNamed(TVpEntity* root, const QString& name) { return DictionaryUtil().findEntityByName(name, root); }

// Searches the entity's own variables, not those of its children, and gives null when the name is
// missing. The test uses the result unchecked, so the name must exist in the census.
TVpVariable* variableNamed(TVpEntity* entity, const QString& name) {
  for (TVpVariable* variable : *entity->getVariables())
    if (variable->getName() == name) return variable;
  return nullptr;
}

// Hands over only the raw root pointer, so nothing here keeps the dictionary alive; the caller has
// to hold it while using the entity.
TVorEntity* engineEntity(const std::shared_ptr<TVorDictionary>& dictionary, const QString& name) {
  return DictionaryUtil().getEngineEntityByName(name, dictionary->root().get());
}

TVorVariable* engineVariable(TVorEntity* entity, const std::string& name) {
  for (TVorVariable* variable : entity->variables())
    if (variable->name() == name) return variable;
  return nullptr;
}

// Joins the pairs in stored order, as in "1=Male;2=Woman", so a comparison also catches categories
// that changed places.
QString valueLabelsOf(TVorVariable* variable) {
  QStringList pairs;
  for (const TVorVariableValueLabelData* label : variable->valueLabels())
    pairs << QString::fromStdString(label->value + "=" + label->label);
  return pairs.join(";");
}

// Gives the raw status of std::system, where 0 means the file validated; a missing xmllint gives a
// non-zero status too. The quotes keep paths with spaces whole, and --nonet stops it from fetching
// anything over the network.
int xmllint(const QString& schema, const QString& file) {
  const QString command = "xmllint --noout --nonet --schema '" + schema + "' '" + file + "' 2>/dev/null";
  return std::system(command.toLocal8Bit().constData());
}

}  // namespace

// Both tests work on a fresh copy of the census: they read it into an engine dictionary, load that
// into a tree of records, edit the records and save them with the dictionary. What reached the
// disk is then judged from the file itself.
class DicxRoundTripTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test function, so the checks for an empty prompt list see only
  // prompts of the current test.
  void init() { prompter().reset(); }

  void theLegacyCensusSavesItsEdits() {
    const ScratchDir scratch;
    const QString path = copyLegacyCensus(scratch);
    const QByteArray original = bytesOf(path);
    // Bytes and counts are taken first because the saves below overwrite this path. The expected
    // total is 2 × 1.5 + 1 × 0.25 + 2 × 3 = 9.25, which holds only if the household weights are
    // applied.
    const std::map<std::string, double> countsBefore = sexCounts(path);
    // Five persons in households weighing 1.5 (2 persons), 0.25 (1) and 3 (2).
    QCOMPARE(countsBefore.at("*$tot$"), 9.25);

    // Saved without an edit, the document stays byte for byte.
    std::shared_ptr<TVorDictionary> dictionary = readEngine(path);
    TVpEntity root;
    DictionaryUtil util;
    util.loadTreeViewNewStructure(dictionary->root().get(), &root, path, 1);
    QVERIFY(util.saveDicxFile(path, dictionary, &root));
    QCOMPARE(bytesOf(path), original);

    TVpEntity* person = entityNamed(&root, "PERSON");
    person->setAlias("PER");
    // The ampersand has to be escaped in the XML and must come back as a plain character when the
    // file is reread.
    person->setLabel("Persons & people");
    person->setDocumentation("first line\nsecond line");
    person->setSensitive(true);
    entityNamed(&root, "PROVINCE")->setTag(7);
    variableNamed(person, "AGE")->setLabel("Age in years");
    variableNamed(person, "AGE")->setAlias("EDAD");
    TVpVariable* sex = variableNamed(person, "SEX");
    // Index 1 is the second category, value 2; its label changes in place while the value stays.
    sex->getValueLabelElementList()->at(1)->setLabel("Woman");
    sex->addValueLabelElement(new ValueLabelElement("3", "Other"));
    // The second save reuses the dictionary and records of the first, so it also shows that a save
    // leaves them fit for another one.
    QVERIFY(util.saveDicxFile(path, dictionary, &root));
    QVERIFY(prompter().prompts().isEmpty());

    const QByteArray saved = bytesOf(path);
    QString error;
    QVERIFY2(QrcSchema("qrc:/schemas/vor7dicwip.xsd").validateFile(path, &error), qPrintable(error));
    QFile schema(":/schemas/vor7dicwip.xsd");
    QVERIFY(schema.open(QIODevice::ReadOnly));
    // xmllint is a separate process and cannot open a Qt resource path, so the embedded schema is
    // written out as a real file.
    const QString schemaCopy = QString::fromStdString(scratch.write("vor7dicwip.xsd", schema.readAll().toStdString()));
    QCOMPARE(xmllint(schemaCopy, path), 0);
    // The engine has a schema path of its own, and the saved file must satisfy that one as well as
    // the embedded one.
    QCOMPARE(xmllint(QString::fromStdString(vor::dicxSchemaPath()), path), 0);
    _validation_context context;
    QVERIFY(vor::readDictionaryXml(path.toStdString(), &context, true) != nullptr);
    QVERIFY(context.valid());

    std::shared_ptr<TVorDictionary> reread = readEngine(path);
    TVorEntity* enginePerson = engineEntity(reread, "PERSON");
    QCOMPARE(enginePerson->alias(), std::string("PER"));
    QCOMPARE(enginePerson->label(), std::string("Persons & people"));
    // The engine returns documentation in its stored form, where a line break is the four
    // characters #\#n.
    QCOMPARE(enginePerson->documentation(), std::string("first line#\\#nsecond line"));
    QCOMPARE(engineVariable(enginePerson, "AGE")->label(), std::string("Age in years"));
    QCOMPARE(engineVariable(enginePerson, "AGE")->alias(), std::string("EDAD"));
    QCOMPARE(valueLabelsOf(engineVariable(enginePerson, "SEX")), QString("1=Male;2=Woman;3=Other"));
    // Sensitivity and tag are checked through a new tree loaded from the reread dictionary, not
    // the edited one, which would hold the values anyway. HOUSEHOLD shows that the flag did not
    // spread to another entity.
    TVpEntity records;
    util.loadTreeViewNewStructure(reread->root().get(), &records, path, 1);
    QVERIFY(entityNamed(&records, "PERSON")->getSensitive());
    QVERIFY(!entityNamed(&records, "HOUSEHOLD")->getSensitive());
    QCOMPARE(entityNamed(&records, "PROVINCE")->getTag(), 7);
    QVERIFY(saved.contains("<sensitive>1</sensitive>"));

    QCOMPARE(storageFacts(saved), storageFacts(original));
    // Map equality compares keys as well as values, so a lost, added or changed cell fails here.
    QCOMPARE(sexCounts(path), countsBefore);
  }

  void aFailedSaveKeepsTheOldFile() {
    const ScratchDir scratch;
    const QString path = copyLegacyCensus(scratch);
    const QByteArray original = bytesOf(path);
    std::shared_ptr<TVorDictionary> dictionary = readEngine(path);
    TVpEntity root;
    DictionaryUtil util;
    util.loadTreeViewNewStructure(dictionary->root().get(), &root, path, 1);
    // Gives the save a real change to write, so an untouched file cannot be explained by there
    // being nothing to do.
    root.setLabel("changed");
    // The folder of the target is a file.
    QVERIFY(!util.saveDicxFile(path + "/census.dicx", dictionary, &root));
    QCOMPARE(bytesOf(path), original);
    // The failure is told by the return value alone; no message box is raised.
    QVERIFY(prompter().prompts().isEmpty());
  }

};

VORX_GUI_TEST_MAIN(DicxRoundTripTest)
#include "dicx_round_trip_interop_test.moc"
