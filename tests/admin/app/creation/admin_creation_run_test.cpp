// The finish page of the create-database wizard against the real engine: Run makes the database of
// The finish page of the create-database wizard against the real engine: Run makes the database of
// the project with the variables ticked, opens its report without writing a copy of it, and leaves
// a new empty configuration behind; a cancel or a failed check creates nothing, and a failure says
// what failed, where and what to do. Save Scheme writes the configuration rebuilt from the tree.

#include <QtTest/QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <clocale>
#include <locale>

#include "admin_creation_fixture.h"
#include "command.h"
#include "gui_test_main.h"
#include "preferences.h"
#include "report_create_bdd.h"
#include "run_create_finish_page.h"
#include "vorengine/config.h"
#include "vorengine/creation_info.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/entity.h"
#include "vorengine/tools.h"

using namespace vortest::creation;
using vortest::gui::prompter;

namespace {

// Logs off, plug-ins on: the CSV source is read by the build tree's plug-in.
class PluginConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
};

QString golden(const QString& name) { return QStringLiteral(VOR_TEST_DATA_DIR "/admin/creation/") + name; }

// The texts of the files that differ from run to run replaced by fixed marks.
QString masked(QString text, const ScratchDir& scratch) {
  return text.replace(QString::fromStdString(scratch.path()), "<scratch>");
}

void compareWithGolden(const QString& actual, const QString& name) {
  if (vortest::updatingGoldens()) {
    QFile out(golden(name));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(actual.toUtf8());
    return;
  }
  QFile in(golden(name));
  QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(golden(name)));
  QCOMPARE(actual, QString::fromUtf8(in.readAll()));
}

QProgressDialog* creationDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

}  // namespace

class AdminCreationRunTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (!vor::config()) vor::init(std::make_shared<PluginConfig>());
  }
  void init() { prompter().reset(); }
  void cleanup() {
    releaseCreationState();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void runMakesTheDatabaseOfTheTickedVariablesAndOpensItsReport() {
    ScratchDir scratch;
    installCreationProject(scratch);
    // The engine names the files after the database lower-cased: the page and the report say so.
    AdminGlobals::getConfigCreation()->getDataBase()->setName("Mini");
    const Config* before = AdminGlobals::getConfigCreation();
    const std::string numericLocale = std::setlocale(LC_NUMERIC, nullptr);
    const std::string globalLocale = std::locale().name();
    RunCreateFinishPage page;
    page.initializePage();
    QCOMPARE(page.findChild<QLabel*>("lblDatabaseFile")->text(),
             "The database will be written to " + qpath(scratch, "out/mini.vxdb"));
    // The run asks nothing more and writes no copy of its report.
    emit page.callRunShema();
    QCOMPARE(vortest::gui::shownMessages(), QStringList());

    std::shared_ptr<TVorDictionary> database = vor::readDictionary(scratch.path("out/mini.vxdb"), nullptr, true);
    QCOMPARE(database->findEntity("PERSON")->recordCount(false), std::int64_t(5));
    QCOMPARE(database->findEntity("HOUSEHOLD")->recordCount(false), std::int64_t(3));
    const QString schema = QString::fromStdString(vor::tools::db_dumpSchema(database->findEntity("PERSON")));
    QVERIFY2(schema.contains("age:") && schema.contains("income:"), qPrintable(schema));
    QVERIFY2(!schema.contains("name:"), qPrintable(schema));
    QVERIFY(!QFileInfo::exists(qpath(scratch, "out/Reporte.xlsx")));

    ReportCreateBdd* report = page.lastReport();
    QVERIFY(report != nullptr);
    QVERIFY(report->isVisible());
    QCOMPARE(report->windowModality(), Qt::ApplicationModal);
    QCOMPARE(report->shownText(1, 1), QString("VorX database creation - Creation report"));
    QCOMPARE(report->shownText(11, 5), qpath(scratch, "out"));
    QCOMPARE(report->shownText(13, 5), QString("Mini"));
    QCOMPARE(report->shownText(14, 0), QString("VorX database file"));
    QCOMPARE(report->shownText(14, 5), qpath(scratch, "out/mini.vxdb"));
    QStringList shownRows;
    for (int row = ReportCreateBdd::kFirstDatasetRow; !report->shownText(row, 0).isEmpty(); ++row)
      shownRows << report->shownText(row, 1).trimmed() + "=" + report->shownText(row, 2);
    // PERSON.NAME was not ticked; INCOME has one empty value.
    QCOMPARE(shownRows, (QStringList{"COUNTRY=0", "PROV=2", "PROV=2", "PNAME=2", "HOUSEHOLD=3", "HH=3", "FACTOR=3",
                                     "PERSON=5", "AGE=5", "SEX=5", "INCOME=4"}));

    // The run's configuration is gone; its report still names what it made.
    const Config* after = AdminGlobals::getConfigCreation();
    QVERIFY(after != nullptr && after != before);
    QVERIFY(after->getEntities()->isEmpty());
    QVERIFY(after->getDataBase()->getName().isEmpty());
    report->rebuildReport();
    QCOMPARE(report->shownText(13, 5), QString("Mini"));
    QCOMPARE(report->shownText(14, 5), qpath(scratch, "out/mini.vxdb"));
    QCOMPARE(page.creationInfo()->database.name, std::string("Mini"));
    QVERIFY(page.runDictionary() != nullptr);

    QCOMPARE(std::string(std::setlocale(LC_NUMERIC, nullptr)), numericLocale);
    QCOMPARE(std::locale().name(), globalLocale);
    QVERIFY(page.findChild<QPushButton*>("btnFinishRun")->isEnabled());
    delete report;
  }

  void aCancelAtTheFirstCallbackCreatesNothing() {
    ScratchDir scratch;
    installCreationProject(scratch);
    const Config* before = AdminGlobals::getConfigCreation();
    RunCreateFinishPage page;
    bool clicked = false;
    QTimer::singleShot(0, [&clicked] {
      if (QProgressDialog* dialog = creationDialog()) {
        QVERIFY(!dialog->findChild<QPushButton*>()->isHidden());
        dialog->findChild<QPushButton*>()->click();
        clicked = true;
      }
    });
    prompter().answer(QMessageBox::Ok);
    emit page.callRunShema();
    QVERIFY(clicked);
    // A cancel is the user's: said as such, with what it left behind.
    QCOMPARE(prompter().prompts().size(), 1);
    const vortest::gui::RecordedPrompt told = prompter().prompts()[0];
    QCOMPARE(told.icon, QMessageBox::Information);
    QCOMPARE(told.text, "The creation of the database " + qpath(scratch, "out/mini.vxdb") + " was cancelled.");
    QVERIFY2(told.informativeText.startsWith("No database was written"), qPrintable(told.informativeText));
    prompter().reset();
    QVERIFY(!QFileInfo::exists(qpath(scratch, "out/mini.vxdb")));
    QVERIFY(!QFileInfo::exists(qpath(scratch, "out/Reporte.xlsx")));
    QVERIFY(page.lastReport() == nullptr);
    QCOMPARE(AdminGlobals::getConfigCreation(), before);
    QVERIFY(creationDialog() == nullptr);
  }

  void aFailedCheckStopsBeforeTheEngine() {
    ScratchDir scratch;
    installCreationProject(scratch);
    AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource()->getMetadataDataSource()->setCsvHasHeader(
        false);
    RunCreateFinishPage page;
    prompter().answer(QMessageBox::Ok);
    emit page.callRunShema();
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].text, QString("Validation errors"));
    QCOMPARE(prompter().prompts()[0].informativeText,
             QString("The CSV data source has no header line, so its fields have no names"));
    QVERIFY(!QFileInfo::exists(qpath(scratch, "out/mini.vxdb")));
    // The check rebuilt the configuration's entities, and that is all.
    QCOMPARE(AdminGlobals::getConfigCreation()->getEntities()->size(), 4);
    QVERIFY(page.creationInfo() == nullptr);
  }

  void anUnsavedProjectIsNotRunFromAnOlderFile() {
    ScratchDir scratch;
    installCreationProject(scratch);
    // Nothing answers the save request here, so the pending change stays and nothing is created.
    AdminGlobals::setFlagSaveDictionary(true);
    RunCreateFinishPage page;
    emit page.callRunShema();
    QVERIFY(prompter().prompts().isEmpty());
    QVERIFY(page.creationInfo() == nullptr);
    QVERIFY(!QFileInfo::exists(qpath(scratch, "out/mini.vxdb")));
  }

  void theEnginesRefusalIsShownAndNothingIsWritten() {
    ScratchDir scratch;
    installCreationProject(scratch);
    // The engine takes no code variable that is not fixed-width text.
    entityNamed("HOUSEHOLD")->getVariables()->at(0)->setVarType("INTEGER");
    ProjectFileWriter().writeProjectFile(qpath(scratch, "project.json"));
    RunCreateFinishPage page;
    prompter().answer(QMessageBox::Ok);
    emit page.callRunShema();
    // What failed, where, in the engine's words, and what to do.
    QCOMPARE(prompter().prompts().size(), 1);
    const vortest::gui::RecordedPrompt told = prompter().prompts()[0];
    QCOMPARE(told.icon, QMessageBox::Critical);
    QCOMPARE(told.text, "The database " + qpath(scratch, "out/mini.vxdb") + " was not created.");
    const QString details = told.informativeText;
    QVERIFY2(details.startsWith("Creating it from the source data " + qpath(scratch, "persons.csv") + " failed: "),
             qPrintable(details));
    QVERIFY2(details.contains("HH") && details.contains("run the creation again") &&
                 details.contains("No database was written") && !details.contains("sending event"),
             qPrintable(details));
    prompter().reset();
    QVERIFY(!QFileInfo::exists(qpath(scratch, "out/mini.vxdb")));
    QVERIFY(page.lastReport() == nullptr);
  }

  // A project file the engine cannot read is named, with the place of the variable at fault.
  void aProjectTheEngineCannotReadIsNamedWithItsVariable() {
    ScratchDir scratch;
    installCreationProject(scratch);
    QFile project(qpath(scratch, "project.json"));
    QVERIFY(project.open(QIODevice::ReadOnly));
    QJsonDocument document = QJsonDocument::fromJson(project.readAll());
    project.close();
    QString text = QString::fromUtf8(document.toJson());
    const int age = text.indexOf("\"AGE\"");
    QVERIFY(age > 0);
    const QRegularExpression type("\"type\": \"[a-zA-Z]+\"");
    const QRegularExpressionMatch found = type.match(text, age);
    QVERIFY(found.hasMatch());
    text.replace(found.capturedStart(), found.capturedLength(), "\"type\": \"date\"");
    QVERIFY(project.open(QIODevice::WriteOnly | QIODevice::Truncate));
    project.write(text.toUtf8());
    project.close();
    RunCreateFinishPage page;
    prompter().answer(QMessageBox::Ok);
    emit page.callRunShema();
    QCOMPARE(prompter().prompts().size(), 1);
    const vortest::gui::RecordedPrompt told = prompter().prompts()[0];
    QCOMPARE(told.text, "The database " + qpath(scratch, "out/mini.vxdb") + " was not created.");
    QVERIFY2(told.informativeText.startsWith("The project file " + qpath(scratch, "project.json") +
                                             " could not be read as a dictionary: "),
             qPrintable(told.informativeText));
    QVERIFY2(told.informativeText.contains("entities/0/variables/0/type") &&
                 told.informativeText.contains("run the creation again"),
             qPrintable(told.informativeText));
    prompter().reset();
    QVERIFY(!QFileInfo::exists(qpath(scratch, "out/mini.vxdb")));
  }

  // A report the window cannot show (here one short of its columns) is told to the user, and
  // the wizard is not closed behind a window that never opened.
  void aReportThatCannotBeShownIsTold() {
    ScratchDir scratch;
    installCreationProject(scratch, false);
    std::shared_ptr<TVorDataset> report = vor::createDatasetPtr();
    report->open({});
    for (const char* name : {"num", "ent_var"}) report->addField(report->createField(name, "", "", VAR_TYPE_STRING, 2));
    report->prepare();
    report->newRow();
    report->field(0)->setString("1");
    report->field(1)->setString("PERSON");
    report->appendRow();
    report->build();
    const Config* config = AdminGlobals::getConfigCreation();
    RunCreateFinishPage page;
    vortest::gui::expectMessageHolding("its report could not be opened");
    page.openReport(report);
    QCOMPARE(prompter().prompts().last().title, QString("Error"));
    QVERIFY(page.lastReport() == nullptr);
    QCOMPARE(AdminGlobals::getConfigCreation(), config);
  }

  void saveSchemeWritesTheConfigurationRebuiltFromTheTree() {
    ScratchDir scratch;
    installCreationProject(scratch);
    RunCreateFinishPage page;
    page.initializePage();
    page.findChild<QCheckBox*>("chkNoRange")->click();
    QVERIFY(AdminGlobals::getConfigCreation()->getOptions()->getCreateNoRanges());
    const QString path = qpath(scratch, "schemes/mini.json");
    QDir().mkpath(qpath(scratch, "schemes"));
    prompter().answer(path, [](const vortest::gui::RecordedPrompt& prompt) { QCOMPARE(prompt.title, QString("Save json")); });
    QTest::mouseClick(page.findChild<QPushButton*>("btnFinalSaveScheme"), Qt::LeftButton);
    QVERIFY(prompter().prompts().size() == 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    compareWithGolden(masked(QString::fromUtf8(file.readAll()), scratch), "scheme.json");
    QCOMPARE(Preferences::instance()->getLastDirectoryDefault(), qpath(scratch, "schemes"));
  }

  void aCancelledSchemeDialogSaysSoAndChangesNothing() {
    ScratchDir scratch;
    installCreationProject(scratch);
    RunCreateFinishPage page;
    prompter().answer(QString());
    prompter().answer(QMessageBox::Ok);
    QTest::mouseClick(page.findChild<QPushButton*>("btnFinalSaveScheme"), Qt::LeftButton);
    QCOMPARE(vortest::gui::shownMessages(), QStringList{"Error saving json file"});
    QVERIFY(AdminGlobals::getConfigCreation()->getEntities()->isEmpty());
  }
};

VORX_GUI_TEST_MAIN(AdminCreationRunTest)
#include "admin_creation_run_test.moc"
