// Reading a project file: the files it refuses and how it says so, the question about a data
// source whose file is gone, and what a file leaves of the project the main window prepared.

#include <QtTest/QtTest>

#include "business/admin_globals.h"
#include "business/project_file_reader.h"
#include "gui_test_main.h"
#include "model/dictionary.h"
#include "model/tvp_entity.h"
#include "project_fixture.h"
#include "scratch_dir.h"

using namespace vortest::admin;
using vortest::gui::prompter;

namespace {

// Shared by the four rows whose JSON is a filled object but whose type is absent, wrong or no
// string.
const char* const kNotASchema = "The file does not correspond to a schema";

// Valid only once a dictionary is in the global state, that is after reading a file with a
// metadata block or installing a project.
Datasource* stateSource() { return AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource(); }

}  // namespace

class BusinessProjectReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  void cleanup() {
    // Also runs after a failed test. Releasing first matters, because the comparison returns when
    // it fails.
    releaseProjectState();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  // The rows follow the stages of the reading: text that does not parse, JSON that is no object,
  // an object without keys, and finally the type. Each stage has its own message except that an
  // empty file counts as one that does not parse.
  void filesThatAreNoProjectAreRefusedAndChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << QByteArray() << "Failed to create JSON doc.";
    QTest::newRow("not JSON") << QByteArray("type: scheme") << "Failed to create JSON doc.";
    QTest::newRow("array") << QByteArray(R"([{"type": "scheme"}])") << "JSON is not an object.";
    QTest::newRow("empty object") << QByteArray("{ }") << "JSON object is empty.";
    QTest::newRow("no type") << QByteArray(R"({"root": {"name": "R"}})") << kNotASchema;
    // The type is compared with case, so "Scheme" is not "scheme".
    QTest::newRow("type in another case") << QByteArray(R"({"type": "Scheme"})") << kNotASchema;
    QTest::newRow("type of a creation scheme") << QByteArray(R"({"type": "config"})") << kNotASchema;
    QTest::newRow("type that is a number") << QByteArray(R"({"type": 5})") << kNotASchema;
  }
  void filesThatAreNoProjectAreRefusedAndChangeNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.write("p.json", bytes.toStdString()));
    // The refusal is shown in a message box, which needs its answer queued before the read.
    prompter().answer(QMessageBox::Ok);
    QVERIFY(!ProjectFileReader().readProject(path));
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Critical);
    QCOMPARE(prompter().prompts()[0].text, message);
    // No project was installed before, so null pointers and an empty file name show that the
    // refused file left nothing behind.
    QVERIFY(AdminGlobals::getDictionary() == nullptr);
    QVERIFY(AdminGlobals::getRootEntity() == nullptr);
    QVERIFY(AdminGlobals::getProjectFileName().isEmpty());
  }

  void aMissingFileCannotBeParsed() {
    prompter().answer(QMessageBox::Ok);
    QVERIFY(!ProjectFileReader().readProject("/nonexistent/folder/p.json"));
    // A file that cannot be opened gives the same message as one that cannot be parsed.
    QCOMPARE(prompter().prompts()[0].text, QString("Failed to create JSON doc."));
  }

  void aFileOfOnlyTheTypeLeavesThePreparedProject() {
    ScratchDir scratch;
    // A data file that exists, so that nothing is asked about it.
    installCensusProject(QString::fromStdString(scratch.write("census.csv", "PROV\n")));
    // The pointers are kept to compare identity below: the reader must leave the same objects in
    // place, not replace them by equal ones.
    Dictionary* dictionary = AdminGlobals::getDictionary();
    QList<LookupDictionary*>* lookups = AdminGlobals::getLookups();
    TVpEntity* root = AdminGlobals::getRootEntity();
    // Blanks around the type are allowed.
    const QString path = QString::fromStdString(scratch.write("p.json", R"({"type": " scheme "})"));
    QVERIFY(ProjectFileReader().readProject(path));
    QCOMPARE(AdminGlobals::getDictionary(), dictionary);
    QCOMPARE(AdminGlobals::getLookups(), lookups);
    QCOMPARE(AdminGlobals::getRootEntity(), root);
    // The file name is the one thing that does change, as the read succeeded.
    QCOMPARE(AdminGlobals::getProjectFileName(), path);
    QVERIFY(prompter().prompts().isEmpty());
  }

  void theFirstEntityOfARootArrayBecomesTheRoot() {
    ScratchDir scratch;
    // Entity B is dropped with its children. The file also gives "entities" as a single object
    // instead of an array, a range with only a minimum and a value label without text, and none of
    // these stops the read.
    const QString path = QString::fromStdString(scratch.write(
        "p.json", R"({"type": "scheme", "root": [{"name": "A", "variables": [{"name": "V", "metadata": {"range": [{"min": 1}]},
                      "valueLabels": [{"value": 1}]}], "entities": {"name": "A1"}}, {"name": "B", "entities": [{"name": "B1"}]}]})"));
    QVERIFY(ProjectFileReader().readProject(path));
    QCOMPARE(AdminGlobals::getRootEntity()->getName(), QString("A"));
    QCOMPARE(AdminGlobals::getRootEntity()->getChildren()->at(0)->getName(), QString("A1"));
    // Without a metadata block no dictionary is made, in contrast to the empty block in the next
    // test.
    QVERIFY(AdminGlobals::getDictionary() == nullptr);
  }

  void metadataWithoutDataSourceOrLookupsGivesAnEmptySourceAndKeepsTheLookups() {
    // A list with one entry, so that a list replaced by the reader could be told from the one set
    // here.
    auto* lookups = new QList<LookupDictionary*>{new LookupDictionary()};
    AdminGlobals::setLookups(lookups);
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.write("p.json", R"({"type": "scheme", "metadata": {}})"));
    QVERIFY(ProjectFileReader().readProject(path));
    // Even an empty metadata block creates the dictionary and a data source whose texts are empty
    // and whose header flag is off.
    QVERIFY(AdminGlobals::getDictionary() != nullptr);
    QCOMPARE(stateSource()->getType(), QString());
    QCOMPARE(stateSource()->getFile(), QString());
    QVERIFY(!stateSource()->getMetadataDataSource()->getCsvHasHeader());
    QCOMPARE(AdminGlobals::getLookups(), lookups);
  }

  // An object with content counts as a list of one; an empty object gives an empty list, not one
  // nameless lookup.
  void lookupsComeFromAnArrayOrOneObject_data() {
    QTest::addColumn<QByteArray>("lookup");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one object") << QByteArray(R"({"name": "A", "file": "a.txt", "separator": ";"})") << QStringList{"A"};
    QTest::newRow("array") << QByteArray(R"([{"name": "A"}, {"name": "B", "label": "Bees"}])") << QStringList{"A", "B"};
    QTest::newRow("empty object") << QByteArray("{}") << QStringList{};
  }
  void lookupsComeFromAnArrayOrOneObject() {
    QFETCH(QByteArray, lookup);
    QFETCH(QStringList, names);
    ScratchDir scratch;
    const QByteArray json = R"({"type": "scheme", "metadata": {"lookup": )" + lookup + "}}";
    const QString path = QString::fromStdString(scratch.write("p.json", json.toStdString()));
    QVERIFY(ProjectFileReader().readProject(path));
    QStringList read;
    // The list is dereferenced in every row, so the reader has to provide one for the empty object
    // too.
    for (const LookupDictionary* entry : *AdminGlobals::getLookups()) read << entry->getName();
    QCOMPARE(read, names);
  }

  // In the first row both spellings are present and disagree: "header" false wins over
  // "csvHasHeader" true, and "|" over ";". The number 2 among the fields becomes the text "2". The
  // second row has only the older keys, which then count. Fields that are no list give none.
  void thePluginsCsvKeysComeBeforeTheOlderOnes_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("written now") << QByteArray(R"({"header": false, "csvHasHeader": true, "separator": "|",
                                                   "csvSeparator": ";", "csvFields": ["A", 2]})")
                                 << false << "|" << QStringList{"A", "2"};
    QTest::newRow("written before") << QByteArray(R"({"csvHasHeader": true, "csvSeparator": ";"})") << true << ";"
                                    << QStringList{};
    QTest::newRow("fields that are no list") << QByteArray(R"({"csvFields": "A"})") << false << "" << QStringList{};
  }
  void thePluginsCsvKeysComeBeforeTheOlderOnes() {
    QFETCH(QByteArray, csv);
    QFETCH(bool, header);
    QFETCH(QString, separator);
    QFETCH(QStringList, fields);
    ScratchDir scratch;
    // The file name is empty and no answer is queued, so the read has to get by without the
    // question about a missing file.
    const QByteArray json =
        R"({"type": "scheme", "metadata": {"datasource": {"type": "SPSS", "file": "", "metadata": )" + csv + "}}}";
    const QString path = QString::fromStdString(scratch.write("p.json", json.toStdString()));
    QVERIFY(ProjectFileReader().readProject(path));
    const MetadataDataSource* read = stateSource()->getMetadataDataSource();
    QCOMPARE(read->getCsvHasHeader(), header);
    QCOMPARE(read->getCsvSeparator(), separator);
    QCOMPARE(read->getCsvFields(), fields);
    QCOMPARE(stateSource()->getType(), QString("SPSS"));
  }

  void aMissingDataFileIsAskedAbout_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("connected");
    QTest::addColumn<QString>("keptFile");
    QTest::addColumn<QString>("keptType");
    const QString gone = "/nonexistent/data/";
    QTest::newRow("csv, yes") << gone + "x.csv" << int(QMessageBox::Yes) << "-" << gone + "x.csv" << "CSV";
    QTest::newRow("old data, yes") << gone + "x.sdata????" << int(QMessageBox::Yes) << "-" << gone + "x.sdata????"
                                   << "CSV";
    QTest::newRow("other suffix, yes") << gone + "x.sav" << int(QMessageBox::Yes) << "-" << "" << "";
    QTest::newRow("suffix in capitals, yes") << gone + "x.CSV" << int(QMessageBox::Yes) << "-" << "" << "";
    // No keeps file and type, even for a suffix that Yes would clear.
    QTest::newRow("no") << gone + "x.sav" << int(QMessageBox::No) << "-" << gone + "x.sav" << "CSV";
    QTest::newRow("dcf, yes, connected") << gone + "x.dcf" << int(QMessageBox::Yes) << "/data/new.dcf"
                                         << "/data/new.dcf" << "CSV";
    // If the connector leaves the file empty, the type is cleared along with it.
    QTest::newRow("dcf, yes, nothing connected") << gone + "x.dcf" << int(QMessageBox::Yes) << "" << "" << "";
  }
  void aMissingDataFileIsAskedAbout() {
    QFETCH(QString, file);
    QFETCH(int, answer);
    QFETCH(QString, connected);
    QFETCH(QString, keptFile);
    QFETCH(QString, keptType);
    ScratchDir scratch;
    const QString json = QString(R"({"type": "scheme", "metadata": {"datasource": {"type": "CSV", "file": "%1"}}})").arg(file);
    const QString path = QString::fromStdString(scratch.write("p.json", json.toStdString()));
    prompter().answer(answer);
    ProjectFileReader reader;
    int connections = 0;
    // The connector has to be set before readProject, which calls it during the read. This one
    // counts its calls and puts the row's file into the state, as a finished connection would.
    reader.setCsproConnector([&connections, connected] {
      ++connections;
      stateSource()->setFile(connected);
    });
    // The read succeeds whatever the answer; only the data source differs.
    QVERIFY(reader.readProject(path));
    QCOMPARE(prompter().prompts().size(), 1);
    const auto& question = prompter().prompts()[0];
    QCOMPARE(question.title, QString("Informative blog"));
    QCOMPARE(question.text, QString("Wrong DataSet definition file. Do you want to select a new file?\n"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::Yes);
    // Exactly one call for the two .dcf rows, none for the others.
    QCOMPARE(connections, connected == "-" ? 0 : 1);
    QCOMPARE(stateSource()->getFile(), keptFile);
    QCOMPARE(stateSource()->getType(), keptType);
  }

  void anExistingDataFileIsNotAskedAbout() {
    ScratchDir scratch;
    // The suffix .sav is one whose source is cleared when the file is missing and the answer is
    // Yes. Here the file exists, so no question may come and the name must stay.
    const std::string data = scratch.write("d.sav", "x");
    const QString json =
        QString(R"({"type": "scheme", "metadata": {"datasource": {"type": "SPSS", "file": "%1"}}})").arg(QString::fromStdString(data));
    const QString path = QString::fromStdString(scratch.write("p.json", json.toStdString()));
    QVERIFY(ProjectFileReader().readProject(path));
    QVERIFY(prompter().prompts().isEmpty());
    QCOMPARE(stateSource()->getFile(), QString::fromStdString(data));
  }
};

VORX_GUI_TEST_MAIN(BusinessProjectReaderTest)
#include "business_project_reader_test.moc"
