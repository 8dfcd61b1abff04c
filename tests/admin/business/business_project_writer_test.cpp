// Saving a project: the file is written whole or not at all, the metadata always carries what the
// engine requires, and one box after the save lists what database creation will refuse.

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest/QtTest>

#include "business/admin_globals.h"
#include "business/project_file_writer.h"
#include "command.h"
#include "gui_test_main.h"
#include "model/dictionary.h"
#include "model/tvp_entity.h"
#include "project_fixture.h"
#include "scratch_dir.h"

using namespace vortest::admin;
using vortest::gui::prompter;

namespace {

// Points into the installed dictionary, so a change made through it is what the writer sees next.
// It needs installCensusProject() first: releaseProjectState() leaves the dictionary null.
Datasource* stateSource() { return AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource(); }

// A missing key reads as an empty object at each step, so an absent data source shows up as an
// empty result and not as a crash.
QJsonObject sourceJson() {
  return ProjectFileWriter().projectJson().value("metadata").toObject().value("datasource").toObject();
}

}  // namespace

class BusinessProjectWriterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  void cleanup() {
    // Runs before the check because a failing QCOMPARE returns at once, and the project would then
    // stay installed for the next test.
    releaseProjectState();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void aFailedWriteAnswersFalseAndLeavesWhatWasThere() {
    installCensusProject();
    ScratchDir scratch;
    const std::string old = scratch.write("old.json", "old project");
    // old.json is a plain file, so a path below it cannot be created.
    QVERIFY(!ProjectFileWriter().writeProjectFile(QString::fromStdString(old) + "/p.json"));
    QCOMPARE(vortest::readFile(old), std::string("old project"));
    // Here the target is an existing directory, which a file cannot replace. No box appears for
    // either failure: the report belongs to a save that worked.
    QVERIFY(!ProjectFileWriter().saveProjectFile(QString::fromStdString(scratch.path())));
    QVERIFY(QFileInfo(QString::fromStdString(scratch.path())).isDir());
    QVERIFY(prompter().prompts().isEmpty());
  }

  void aSaveReplacesTheOldFileWhole() {
    installCensusProject();
    ScratchDir scratch;
    // The old content is far longer than the new project, so a write without truncation would
    // leave a tail of x and differ from projectBytes().
    const std::string path = scratch.write("p.json", std::string(100000, 'x'));
    QVERIFY(ProjectFileWriter().saveProjectFile(QString::fromStdString(path)));
    QCOMPARE(QByteArray::fromStdString(vortest::readFile(path)), ProjectFileWriter().projectBytes());
    // The census project holds nothing that creation refuses: no box.
    QVERIFY(prompter().prompts().isEmpty());
    // Hidden files are listed too, so a temporary file left beside the target fails the test even
    // under a dot name.
    QCOMPARE(QDir(QString::fromStdString(scratch.path())).entryList(QDir::Files | QDir::Hidden), QStringList{"p.json"});
  }

  void anEmptyStateStillWritesTheMetadataTheEngineRequires() {
    const QJsonObject json = ProjectFileWriter().projectJson();
    // QJsonObject keeps its keys sorted, which makes the compact text stable enough to compare
    // byte for byte.
    QCOMPARE(QJsonDocument(json).toJson(QJsonDocument::Compact),
             QByteArray(R"({"metadata":{"datasource":{"file":"","type":""}},"root":{},"type":"scheme"})"));
    QCOMPARE(ProjectFileWriter().saveReport(), QStringList{"The dictionary has no root entity"});
  }

  void csvSettingsGoWithACsvSourceOnly_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("CSV") << "CSV" << ";"
                         << QStringList{"csvFields", "csvHasHeader", "csvSeparator", "header", "separator"};
    QTest::newRow("csv in lower case") << "csv" << "," << QStringList{"csvFields", "csvHasHeader", "csvSeparator", "header", "separator"};
    // The plug-in keeps its own comma when no separator is given.
    QTest::newRow("CSV without a separator") << "CSV" << "" << QStringList{"csvFields", "csvHasHeader", "csvSeparator", "header"};
    QTest::newRow("SPSS") << "SPSS" << ";" << QStringList{};
  }
  void csvSettingsGoWithACsvSourceOnly() {
    QFETCH(QString, type);
    QFETCH(QString, separator);
    QFETCH(QStringList, keys);
    installCensusProject();
    // The type is expected back exactly as set, so "csv" stays in lower case although it is
    // treated as CSV.
    stateSource()->setType(type);
    stateSource()->getMetadataDataSource()->setCsvSeparator(separator);
    const QJsonObject source = sourceJson();
    QCOMPARE(source.value("type").toString(), type);
    QCOMPARE(source.contains("metadata"), !keys.isEmpty());
    QCOMPARE(source.value("metadata").toObject().keys(), keys);
    // Both conditions matter: SPSS has a separator but no metadata object, and the row without a
    // separator has the object but neither separator key.
    if (!separator.isEmpty() && !keys.isEmpty()) {
      QCOMPARE(source.value("metadata").toObject().value("separator").toString(), separator);
      QCOMPARE(source.value("metadata").toObject().value("csvSeparator").toString(), separator);
    }
  }

  void theSaveReportListsWhatCreationRefusesInOneBox() {
    installCensusProject();
    TVpEntity* root = AdminGlobals::getRootEntity();
    addVariable(root, "STRAY", "INTEGER");
    // Follows the first child three times: CENSUS to PROVINCE to HOUSEHOLD to PERSON.
    TVpEntity* person = root->getChildren()->at(0)->getChildren()->at(0)->getChildren()->at(0);
    // Lands at index 4, behind AGE, SEX, INCOME and NAME. The repeated name is reported, while the
    // mixed-case type "Integer" is accepted.
    addVariable(person, "AGE", "Integer");
    addLabel(person->getVariables()->at(0), "A", "Letter");
    // Index 3 is NAME. The blanks around the type must survive into the message.
    person->getVariables()->at(3)->setVarType(" date ");
    stateSource()->getMetadataDataSource()->setCsvHasHeader(false);
    ScratchDir scratch;
    // Queued before the save because the box opens inside saveProjectFile(); cleanup() then checks
    // that the answer was used.
    prompter().answer(QMessageBox::Ok);
    QVERIFY(ProjectFileWriter().saveProjectFile(QString::fromStdString(scratch.path("p.json"))));
    QCOMPARE(prompter().prompts().size(), 1);
    const auto& box = prompter().prompts()[0];
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The comparison covers the order as well: the heading, then what is refused, and the ignored
    // root variable STRAY last.
    QCOMPARE(box.text.split('\n'),
             (QStringList{"The project was saved. Creating a database from it will refuse or ignore:",
                          "Entity PERSON, variable AGE: code \"A\" does not fit the type integer",
                          "Entity PERSON, variable NAME: type \" date \" is unknown",
                          "Entity PERSON: variable name AGE is repeated",
                          "The CSV data source has no header line, so its fields have no names",
                          "Ignored: the 1 variable(s) of the root entity CENSUS"}));
  }
};

VORX_GUI_TEST_MAIN(BusinessProjectWriterTest)
#include "business_project_writer_test.moc"
