// The creation road from each kind of source of the generated census: its engine dictionary made a
// project, opened in the running window and taken through the four pages of the wizard, gives the
// database the console runner creates from the same sources, table for table.

#include <QtTest/QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>

#include "admin_started_window.h"
#include "business/admin_globals.h"
#include "command.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "model/config.h"
#include "report_create_bdd.h"
#include "road_fixture.h"
#include "run_create_finish_page.h"
#include "runcreation.h"

using vortest::gui::prompter;

using roadtest::clickNext;
using roadtest::find;
using roadtest::kBin;
using roadtest::run;
using roadtest::settle;

namespace {

// Every kind of table the engine makes over the census, weighted ones included.
const char* const kProgram =
    "TABLE sex AS FREQUENCY OF PERSON.SEX\n"
    "TABLE education AS FREQUENCY OF PROVINCE.PROV BY PERSON.EDUCATION\n"
    "TABLE literate AS FREQUENCY OF MUNICIPALITY.MUNI BY PERSON.LITERATE\n"
    "TABLE incomes AS AVERAGE OF PERSON.INCOME BY PROVINCE.PROV DECIMALS 2\n"
    "TABLE medians AS MEDIAN OF PERSON.INCOME BY PROVINCE.PROV DECIMALS 2\n"
    "TABLE rooms AS FREQUENCY OF HOUSEHOLD.ROOMS\n"
    "DEFINE PROVINCE.POPULATION AS COUNT PERSON\n"
    "TABLE provinces AS AREALIST OF PROVINCE, PROVINCE.PROVNAME, PROVINCE.POPULATION\n";

// Binds the one table program, so the console's database and the wizard's are read by the same
// requests and the two texts can be compared directly.
QString tables(const QString& database) { return roadtest::tables(database, kProgram); }


// The generated census of 600 persons, with its SPSS file when PSPP is there; made once.
QString census() {
  // Filled only after the generator commands have returned; later rows then get the same folder at
  // once and share its files.
  static QString folder;
  if (!folder.isEmpty()) return folder;
  const QString dir = vortest::gui::privateFolder() + "/census";
  run("'" + kBin + "censusgen' --persons 600 --seed 11 --out '" + dir + "'");
  // Without PSPP the folder is still kept, just with no persons.sav, and the SPSS row skips itself
  // on that missing file.
  if (!QStandardPaths::findExecutable("pspp").isEmpty()) run("cd '" + dir + "' && pspp census.sps");
  folder = dir;
  return folder;
}

}  // namespace

// Runs one data-driven test per kind of source against a single main window shared by all rows.
// Each row first has the console create its database, then drives the window and wizard by clicks
// and queued prompter answers, and finally compares the table texts of both databases. The cleanup
// after each row closes the report and the wizard and resets the global save flag, so that the
// next row can open its own project.
class AdminCreationSourcesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { window_ = startAdminInEnglish(); }
  void cleanupTestCase() { window_.reset(); }
  void init() { prompter().reset(); }
  void cleanup() {
    if (report_ != nullptr) report_->close();
    window_->closeRunCreationForm();
    settle();
    AdminGlobals::setFlagSaveDictionary(false);
    // A queued answer that no dialog took fails the row, so a prompt that silently stopped
    // appearing is noticed.
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void theWizardMakesTheConsolesDatabase_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("dataFile");
    // The second column serves twice: as the file that must exist for the row to run, and as the
    // path the wizard's source page must show.
    QTest::newRow("CSPro, two record types") << "cspro" << "census.dat";
    QTest::newRow("CSV") << "csv" << "persons.csv";
    QTest::newRow("SPSS") << "spss" << "persons.sav";
  }
  void theWizardMakesTheConsolesDatabase() {
    QFETCH(QString, kind);
    QFETCH(QString, dataFile);
    const QString dir = census();
    if (!QFileInfo::exists(dir + "/" + dataFile)) QSKIP("PSPP is not installed: no SPSS file");
    // The kind picks every file name: for "csv" the runner reads dictionary-csv.json and
    // create-csv.json, and its result is looked for in census_csv.vxdb.
    run("'" + kBin + "vxapp' -l en create -s '" + dir + "/dictionary-" + kind + ".json' -c '" + dir + "/create-" +
        kind + ".json'");
    const QString expected = tables(dir + "/census_" + kind + ".vxdb");
    // Makes sure the console side really produced tables, since two empty texts would also compare
    // equal.
    QVERIFY(expected.contains("AREALIST, provinces"));

    // The engine's dictionary made a project as the refusal of Open tells: the member "type".
    QFile source(dir + "/dictionary-" + kind + ".json");
    QVERIFY(source.open(QIODevice::ReadOnly));
    QJsonObject document = QJsonDocument::fromJson(source.readAll()).object();
    document.insert("type", "scheme");
    const QString project = dir + "/project-" + kind + ".json";
    QFile file(project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(document).toJson());
    // Closing flushes the JSON to disk before the window reads the project by its path.
    file.close();
    const QString out = dir + "/out-" + kind;
    QVERIFY(QDir().mkpath(out));

    // The answer is queued before the call, because the file prompt comes up and is answered
    // inside readingProject().
    prompter().answer(project);
    window_->readingProject();
    QCOMPARE(AdminGlobals::getProjectFileName(), project);

    window_->runCreationForm();
    QPointer<Runcreation> wizard = window_->creationWizard();
    QVERIFY(wizard != nullptr);
    prompter().answer(out);
    QTest::mouseClick(wizard->currentPage()->findChild<QPushButton*>("btnFindLocation"), Qt::LeftButton);
    clickNext(wizard);

    // The page asks for the data file of the source's own kind.
    auto* field = wizard->currentPage()->findChild<QLineEdit*>("txtFileDataSource");
    // Only the CSPro row picks its file through the dialog; for CSV and SPSS the field must
    // already hold the path when the page opens, which the comparison below checks for all three.
    if (kind == "cspro") {
      prompter().answer(dir + "/" + dataFile);
      QTest::mouseClick(wizard->currentPage()->findChild<QPushButton*>("btnOpenDataSource"), Qt::LeftButton);
    }
    QCOMPARE(QDir::fromNativeSeparators(field->text()), dir + "/" + dataFile);
    clickNext(wizard);

    // The marks of the console's creation configuration.
    QWizardPage* variables = wizard->currentPage();
    // Registered before the click, since the message appears while the click is still being
    // handled.
    vortest::gui::expectMessageHolding("All checked");
    QTest::mouseClick(variables->findChild<QPushButton*>("btnCheckAll"), Qt::LeftButton);
    auto* tree = variables->findChild<QTreeView*>("treeViewEntities");
    for (const char* entity : {"PROVINCE", "MUNICIPALITY", "HOUSEHOLD", "PERSON"}) {
      // The option boxes act on the tree's current entity, so it has to be selected before they
      // are read or clicked.
      tree->setCurrentIndex(find(tree->model(), entity));
      for (const char* mark : {"chkCompound", "chkSequence"}) {
        auto* box = variables->findChild<QCheckBox*>(mark);
        // A click toggles, so a box that is already checked is left alone; clicking it would clear
        // the mark.
        if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY2(box->isChecked(), entity);
      }
    }
    clickNext(wizard);

    auto* finish = static_cast<RunCreateFinishPage*>(wizard->currentPage());
    QTest::mouseClick(finish->findChild<QPushButton*>("btnFinishRun"), Qt::LeftButton);
    report_ = finish->lastReport();
    // The prompts shown so far become the failure text, so a run that ended in a message instead
    // of a report says why.
    QStringList prompts;
    for (const auto& prompt : prompter().prompts()) prompts << prompt.kind + ": " + prompt.text;
    QVERIFY2(report_ != nullptr && report_->isVisible(), qPrintable(prompts.join("\n")));
    // The two files have different names, census_csv.vxdb and country.vxdb for instance; only the
    // tables computed from them have to agree.
    QCOMPARE(tables(out + "/country.vxdb"), expected);
  }

 private:
  std::unique_ptr<MainWindow> window_;
  // A QPointer turns null when the report window is deleted elsewhere, so cleanup() can test it
  // before closing; it also stays null when a row stops before the finish page.
  QPointer<ReportCreateBdd> report_;
};

VORX_GUI_TEST_MAIN(AdminCreationSourcesRoadTest)
#include "admin_creation_sources_road_test.moc"
