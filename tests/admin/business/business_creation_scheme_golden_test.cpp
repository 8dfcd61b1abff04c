// The creation scheme: the reviewed file, what the engine reads from it, and the reader that also
// takes download configurations and older schemes.

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest/QtTest>

#include "business/run_creation_business.h"
#include "command.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "model/config.h"
#include "release_tree.h"
#include "scratch_dir.h"
#include "vorengine/creation_info.h"

using namespace vortest::admin;

namespace {

// Builds creation schemes as Config trees, exports them to JSON and checks the result from three
// sides: against a stored file, through the engine's own parser, and through the tool's reader
// that turns the JSON back into a Config. The first tests share one sample scheme, built anew for
// each use and released by the test that asked for it. The later tests skip the export and feed
// hand-written JSON to the reader, to pin down how it treats download configurations, older keys
// and odd value types.
ConfigEntities* addEntity(Config* config, const QString& name) {
  auto* entity = new ConfigEntities();
  entity->setName(name);
  config->addEntities(entity);
  return entity;
}

// The census scheme: every flag both ways, a record type and a variable list.
Config* censusScheme() {
  auto* config = new Config();
  config->getDataBase()->setName("census");
  config->getDataBase()->setFolder("out");
  config->getDataBase()->setSourceFile("data/census.csv");
  // Set here although the export leaves it out; the round trip checks that it comes back empty.
  config->getDataBase()->setProject("census project");
  config->getOptions()->setCreateNoRanges(true);
  ConfigEntities* root = addEntity(config, "CENSUS");
  root->setAllVariables(true);
  ConfigEntities* province = addEntity(config, "PROVINCE");
  province->setAllVariables(true);
  province->setCreateCompound(true);
  // PROVINCE is the entity with the sequence check on; HOUSEHOLD leaves it unset, so both states
  // reach the JSON.
  province->setCheckSequence(true);
  ConfigEntities* household = addEntity(config, "HOUSEHOLD");
  household->setAllVariables(true);
  household->setCreateSDC(true);
  household->setRecType("H");
  // A download mark inside a creation scheme: the export must drop it, and the round trip relies
  // on it being set here.
  household->setCheckDelete(true);
  ConfigEntities* person = addEntity(config, "PERSON");
  // PERSON does not ask for all variables, so its list is what names them.
  person->addVariables("AGE");
  person->addVariables("SEX");
  return config;
}

// Text that does not parse, or whose top level is not an object, gives an empty map and no error,
// so a typo in a test's JSON shows up as missing values.
QVariantMap mapOf(const QByteArray& json) { return QJsonDocument::fromJson(json).object().toVariantMap(); }

// The folder comes from the environment when the test runs; with the variable unset the path would
// start at "/admin".
QString goldenPath() { return qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/admin/business/scheme.json"; }

}  // namespace

class BusinessCreationSchemeGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void writesTheReviewedScheme() {
    Config* config = censusScheme();
    const QByteArray bytes = RunCreationBusiness().exportConfigToJson(config).toJson();
    // Released before the checks, because a failing QCOMPARE and a QSKIP both return from the slot
    // at once.
    releaseTree(config);
    if (vortest::updatingGoldens()) {
      ScratchDir::writeTo(goldenPath().toStdString(), bytes.toStdString());
      // Leaves the slot here, so a run that rewrites the file is reported as skipped and does not
      // compare the file with itself.
      QSKIP("golden rewritten");
    }
    // Compares bytes, so a change in indentation or key order fails as well as a changed value.
    QCOMPARE(bytes, QByteArray::fromStdString(vortest::readFile(goldenPath().toStdString())));
  }

  void theEngineReadsTheSchemeAsWritten() {
    vortest::gui::ensureEngine();
    Config* config = censusScheme();
    const std::string text = RunCreationBusiness().exportConfigToJson(config).toJson().toStdString();
    releaseTree(config);
    _validation_context context;
    const auto info = vor::parseCreationInfo(text, &context);
    // The message is picked with a guard, since front() on an empty error list would be undefined.
    QVERIFY2(context.valid(), context.errors().empty() ? "" : context.errors().front().c_str());
    QVERIFY(info);
    QCOMPARE(info->database.name, std::string("census"));
    QCOMPARE(info->database.folder, std::string("out"));
    QCOMPARE(info->database.sourceFile, std::string("data/census.csv"));
    QVERIFY(info->options.createNoRanges);
    // This option was left unset in the sample, so it has to arrive as off and not follow its
    // neighbour.
    QVERIFY(!info->options.createNotAppMissingInRange);
    QCOMPARE(info->entities.size(), std::size_t{4});
    // The entities are looked up by name; at() throws when the name is absent, which also fails
    // the test.
    const auto& province = info->entities.at("PROVINCE");
    QVERIFY(province.allVariables && province.createCompound && province.checkSequence && !province.createSDC);
    // Switched off by the user, it must not come back on.
    const auto& household = info->entities.at("HOUSEHOLD");
    QVERIFY(!household.checkSequence);
    QVERIFY(household.createSDC && !household.createCompound);
    QCOMPARE(household.recType, std::string("H"));
    const auto& person = info->entities.at("PERSON");
    QVERIFY(!person.allVariables && !person.checkSequence);
    // Compared as a set, so the order in which the variables were added does not matter.
    QCOMPARE(person.variables, (std::set<std::string>{"AGE", "SEX"}));
  }

  void anEmptySchemeStillCarriesTheKeysTheEngineRequires() {
    Config* config = new Config();
    // A null name and no flags: whatever keys appear now are written without regard to content.
    addEntity(config, QString());
    const QJsonObject json = RunCreationBusiness().exportConfigToJson(config).object();
    releaseTree(config);
    // QJsonObject gives its keys in sorted order, so the expected lists are alphabetical, and an
    // extra key fails as much as a missing one.
    QCOMPARE(json.value("database").toObject().keys(), (QStringList{"folder", "name", "sourceFile"}));
    QCOMPARE(json.value("entities").toArray().at(0).toObject().keys(),
             (QStringList{"allVariables", "checkSequence", "createCompound", "createSDC", "name"}));
    QCOMPARE(json.value("type").toString(), QString("config"));
  }

  void readingBackRestoresWhatWasWritten() {
    RunCreationBusiness business;
    Config* written = censusScheme();
    Config* read = business.recorrerNodosEntitiesJsonYCargaEstructuraConfig(
        business.exportConfigToJson(written).object().toVariantMap());
    QCOMPARE(read->getDataBase()->getName(), QString("census"));
    QCOMPARE(read->getDataBase()->getFolder(), QString("out"));
    QCOMPARE(read->getDataBase()->getSourceFile(), QString("data/census.csv"));
    // Never written: the project, the filters and the download marks.
    QCOMPARE(read->getDataBase()->getProject(), QString());
    QCOMPARE(read->getDataBase()->getFilter(), QString());
    QVERIFY(read->getOptions()->getCreateNoRanges());
    // Must hold before the loop, which indexes both lists with the same i.
    QCOMPARE(read->getEntities()->size(), written->getEntities()->size());
    for (int i = 0; i < read->getEntities()->size(); ++i) {
      const ConfigEntities* a = written->getEntities()->at(i);
      const ConfigEntities* b = read->getEntities()->at(i);
      QCOMPARE(b->getName(), a->getName());
      QCOMPARE(b->getRecType(), a->getRecType());
      QCOMPARE(b->getAllVariables(), a->getAllVariables());
      QCOMPARE(b->getCheckSequence(), a->getCheckSequence());
      QCOMPARE(b->getCreateCompound(), a->getCreateCompound());
      QCOMPARE(b->getCreateSDC(), a->getCreateSDC());
      QCOMPARE(*b->getVariables(), *a->getVariables());
      // HOUSEHOLD had this mark set in the written tree, so false here shows that it did not pass
      // through the JSON.
      QVERIFY(!b->getCheckDelete());
    }
    releaseTree(written);
    releaseTree(read);
  }

  void aDownloadConfigurationFillsTheFiltersAndMarks() {
    Config* read = RunCreationBusiness().recorrerNodosEntitiesJsonYCargaEstructuraConfig(mapOf(R"({
        "type": "configDownload",
        "database": {"name": "part", "filter": "PERSON.AGE > 10", "folder": "/tmp/x",
                     "selectFilter": "sel.json", "fileFilter": "filter.txt"},
        "entities": [{"name": "PROVINCE", "selectable": true, "allVariables": true},
                     {"name": "PERSON", "delete": true, "allVariables": false, "variables": ["AGE", 7]}]})"));
    QCOMPARE(read->getDataBase()->getName(), QString("part"));
    QCOMPARE(read->getDataBase()->getFilter(), QString("PERSON.AGE > 10"));
    QCOMPARE(read->getDataBase()->getSelectFilter(), QString("sel.json"));
    QCOMPARE(read->getDataBase()->getFileFilter(), QString("filter.txt"));
    QCOMPARE(read->getEntities()->size(), 2);
    QVERIFY(read->getEntities()->at(0)->getCheckSelectable());
    QVERIFY(!read->getEntities()->at(0)->getCheckDelete());
    QVERIFY(read->getEntities()->at(1)->getCheckDelete());
    // The list in the JSON mixes a string with the number 7; the number is kept as the text "7".
    QCOMPARE(*read->getEntities()->at(1)->getVariables(), (QStringList{"AGE", "7"}));
    releaseTree(read);
  }

  void theReaderToleratesOtherShapes_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("project");
    QTest::addColumn<int>("entities");
    QTest::newRow("the engine's project key") << QByteArray(R"({"database": {"project": "P"}})") << "P" << 0;
    QTest::newRow("the older project key") << QByteArray(R"({"database": {"XXXproject": "X"}})") << "X" << 0;
    // A lone object under "entities" is not taken as a list of one: the count stays 0. The
    // dictionary reader treats its own lists differently.
    QTest::newRow("one entity object") << QByteArray(R"({"entities": {"name": "A"}})") << "" << 0;
    QTest::newRow("empty entity array") << QByteArray(R"({"entities": []})") << "" << 0;
    // The number 3 still yields an entity, so the count follows the length of the array and not
    // the kind of its elements.
    QTest::newRow("an element that is no object") << QByteArray(R"({"entities": [3]})") << "" << 1;
  }
  void theReaderToleratesOtherShapes() {
    QFETCH(QByteArray, json);
    QFETCH(QString, project);
    QFETCH(int, entities);
    Config* read = RunCreationBusiness().recorrerNodosEntitiesJsonYCargaEstructuraConfig(mapOf(json));
    // Rows without a project expect "", which also equals a null QString, so either form passes.
    QCOMPARE(read->getDataBase()->getProject(), project);
    QCOMPARE(read->getEntities()->size(), entities);
    releaseTree(read);
  }

  void truthValuesConvertAsQtConvertsThem() {
    Config* read = RunCreationBusiness().recorrerNodosEntitiesJsonYCargaEstructuraConfig(mapOf(R"({
        "options": {"createNoRanges": "yes", "createNotAppMissingInRange": "FALSE"},
        "entities": [{"checkSequence": "0", "createSDC": 1, "variables": "AGE"}]})"));
    // QVariant turns a string into false when it is empty, "0" or "false" in either letter case,
    // and into true otherwise. So "yes" is true, while "FALSE" and "0" are false.
    QVERIFY(read->getOptions()->getCreateNoRanges());
    QVERIFY(!read->getOptions()->getCreateNotAppMissingInRange());
    QVERIFY(!read->getEntities()->at(0)->getCheckSequence());
    // The number 1 counts as true, as a nonzero number does in QVariant.
    QVERIFY(read->getEntities()->at(0)->getCreateSDC());
    // A bare string is not a list, so "AGE" gives no variables instead of a list of one.
    QVERIFY(read->getEntities()->at(0)->getVariables()->isEmpty());
    releaseTree(read);
  }
};

VORX_GUI_TEST_MAIN(BusinessCreationSchemeGoldenTest)
#include "business_creation_scheme_golden_test.moc"
