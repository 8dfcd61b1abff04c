// The legacy-to-container conversion window against the engine: a run on a copy of the legacy
// census with its text report, the options for encryption and disclosure-control columns, the
// cancel, and the scheme files that keep its two paths.

#include <QtTest/QtTest>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <clocale>
#include <exception>
#include <map>

#include "admin_conversions_debug_lines.h"
#include "admin_conversions_legacy.h"
#include "base_report.h"
#include "command.h"
#include "convert_dicx_to_vxdb.h"
#include "dicx_conversion_report.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "preferences.h"
#include "scratch_dir.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/tools.h"

using adminconversions::copyLegacy;
using adminconversions::filesIn;
using vortest::gui::prompter;
using vortest::gui::shownMessages;

namespace {

// Drives ConvertDicxToVxdb through its widgets and judges it by what it leaves: message boxes,
// tabs, report text and tables, and files on disk. The helpers choose() and run() queue answers on
// the prompter before they click, because the dialogs take them during the click. Tests that
// convert work on a scratch copy of the census, so each starts from the same files. The scheme
// tests only fill in the two paths and convert nothing, and the report test feeds a hand-made
// dataset straight to the report builder.
void click(QWidget* window, const char* button) { window->findChild<QPushButton*>(button)->click(); }

QLineEdit* edit(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(name); }

QTabWidget* tabs(QWidget* window) { return window->findChild<QTabWidget*>("tabWidget"); }

QString logText(QWidget* window) { return window->findChild<QTextEdit*>("textEdit")->toPlainText(); }

// Chooses the ".dicx" file and, when one is given, the output folder.
void choose(QWidget* window, const QString& dicx, const QString& folder = QString()) {
  // Each answer goes in just before the click that uses it, input first, so the file and the
  // folder cannot reach the wrong chooser.
  prompter().answer(dicx);
  click(window, "inputBtn");
  // With no folder given the output chooser is not opened at all, which leaves the window to write
  // beside the ".dicx".
  if (folder.isEmpty()) return;
  prompter().answer(folder);
  click(window, "outputBtn");
}

// Runs the conversion and answers its one message box; answers the messages shown.
QStringList run(QWidget* window) {
  prompter().answer(QMessageBox::Ok);
  // The click returns once the conversion has ended and its box is answered, so the messages read
  // next are complete.
  click(window, "runBtn");
  return shownMessages();
}

// The records of each real entity of a database.
std::map<std::string, std::int64_t> recordCounts(const QString& database) {
  std::map<std::string, std::int64_t> counts;
  std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(database.toStdString(), nullptr, true);
  dictionary->forEachEntity([&counts](TVorEntity* entity) {
    // Virtual entities are left out of the counts: DWELLING is listed in the reports but has no
    // entry in the expected map.
    if (entity->isVirtual()) return;
    // Each entity is opened just for its count and closed again before the next one is visited.
    entity->open();
    counts[entity->name()] = entity->recordCount(false);
    entity->close();
  });
  return counts;
}

// The text report with its folder, times and durations masked.
QString maskedLog(QString text, const QString& folder) {
  // The folder goes first, while its path is still whole; a part of it that looked like a time
  // would otherwise be masked and the path no longer found.
  text.replace(folder, "<folder>");
  // The pattern with milliseconds has to run before the shorter one. "10:15:30 250" becomes
  // "hh:mm:ss zzz" here; the other way round it would turn into "hh:mm:ss 250" and this pattern
  // could no longer match it.
  text.replace(QRegularExpression("\\d\\d:\\d\\d:\\d\\d \\d\\d\\d"), "hh:mm:ss zzz");
  text.replace(QRegularExpression("\\d\\d:\\d\\d:\\d\\d"), "hh:mm:ss");
  return text;
}

// The same path is written when goldens are updated and read for the comparison. An unset variable
// reads as empty, which leaves a path starting at "/admin".
QString goldenPath() { return qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/admin/app/dicx_conversion_log.txt"; }

// A null argument makes setlocale() report the current locale without changing it. The C library's
// and Qt's locales are joined, so a change to either one shows.
QString locale() { return QString::fromLatin1(std::setlocale(LC_ALL, nullptr)) + "|" + QLocale().name(); }

// Reads downward from the given first row; a cell without an item counts as an empty text, so the
// list keeps its length and positions.
QStringList column(QTableWidget* table, int column, int from, int count) {
  QStringList texts;
  for (int row = from; row < from + count; ++row) texts << (table->item(row, column) ? table->item(row, column)->text() : "");
  return texts;
}

// The order counts, since the report columns are compared as lists. Both the log table and the
// entity table are expected to follow it.
const QStringList kEntities{"CENSUS", "PROVINCE", "HOUSEHOLD", "DWELLING", "PERSON", "BLOCK", "FLAT"};

}  // namespace

// Every test makes its own windows and scratch folder, so none relies on what another left behind.
// A slot with a "_data" twin runs once for each row of that twin.
class AdminConversionsDicxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vortest::gui::ensureEngine(); }

  // Follows one successful run through all it produces: the locale left alone, the tabs opened,
  // the database, the text log and both tables.
  void aRunWithoutOutputFolderWritesBesideTheDicx() {
    ScratchDir scratch;
    const QString dicx = copyLegacy(scratch);
    const QString folder = QFileInfo(dicx).absolutePath();
    QWidget main;
    ConvertDicxToVxdb window(&main);
    // The two report tabs stay closed until a run has succeeded; the cancel test relies on the
    // same rule.
    QVERIFY(!tabs(&window)->isTabEnabled(1) && !tabs(&window)->isTabEnabled(2));
    choose(&window, dicx);
    // Taken after the choosers and right before the run, so that a difference can only come from
    // the conversion.
    const QString before = locale();
    QCOMPARE(run(&window), QStringList{"Convertion completed"});
    QCOMPARE(locale(), before);

    QVERIFY(tabs(&window)->isTabEnabled(1) && tabs(&window)->isTabEnabled(2));
    QCOMPARE(tabs(&window)->currentIndex(), 2);
    QVERIFY(window.findChild<QPushButton*>("runBtn")->isEnabled());
    // The records of the fixture's pointer files.
    const std::map<std::string, std::int64_t> expected{{"CENSUS", 1}, {"PROVINCE", 3}, {"HOUSEHOLD", 4},
                                                       {"PERSON", 5}, {"BLOCK", 3},    {"FLAT", 3}};
    // Whole maps are compared, so an entity too many fails as surely as a wrong count.
    QVERIFY(recordCounts(folder + "/census.vxdb") == expected);

    const QString log = maskedLog(logText(&window), folder);
    if (vortest::updatingGoldens()) {
      // The file object ends with this block, which closes it and flushes the text before the
      // comparison below reads it back.
      QFile golden(goldenPath());
      QVERIFY(golden.open(QIODevice::WriteOnly));
      golden.write(log.toUtf8());
    }
    QCOMPARE(log, QString::fromStdString(vortest::readFile(goldenPath().toStdString())));

    // Searched inside its own tab page, so that a table of the same name elsewhere in the window
    // is not picked up.
    auto* table = window.findChild<QWidget*>("tabTableLog")->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->item(0, 0)->text(), "Conversion Report " + window.windowTitle());
    QCOMPARE(column(table, 2, 8, 7), kEntities);
    // In the order of kEntities: the virtual DWELLING shows 4 records, the same number as
    // HOUSEHOLD, and the others match the counts read from the database.
    QCOMPARE(column(table, 4, 8, 7), (QStringList{"1", "3", "4", "4", "5", "3", "3"}));
    QCOMPARE(table->item(4, 1)->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    // The fourth tab holds the entity rows, found by the report's search.
    QTableWidget* entities = window.entityReport()->table();
    QCOMPARE(column(entities, 1, 5, 7), kEntities);
    // Setting the text is enough to start the search; no button is pressed. The single selected
    // item is the PERSON row's match.
    window.entityReport()->findChild<QLineEdit*>("searchBox")->setText("PERSON");
    QCOMPARE(entities->selectedItems().size(), 1);
  }

  // Each row sets the two check boxes; the names label the runs in the test output.
  void theOptionsGovernEncryptionAndDisclosureColumns_data() {
    QTest::addColumn<bool>("sdc");
    QTest::addColumn<bool>("encrypt");
    QTest::newRow("plain") << false << false;
    QTest::newRow("plain with sdc") << true << false;
    QTest::newRow("encrypted") << false << true;
  }

  // Converts into an empty folder, then tries to dump the schema of every column file there.
  // Whether the dump succeeds tells if the file is encrypted, and its text tells if the disclosure
  // column is present.
  void theOptionsGovernEncryptionAndDisclosureColumns() {
    QFETCH(bool, sdc);
    QFETCH(bool, encrypt);
    ScratchDir scratch;
    const QString out = QString::fromStdString(scratch.path("out"));
    QDir().mkpath(out);
    QWidget main;
    ConvertDicxToVxdb window(&main);
    // A folder apart from the legacy copy, so the column files listed below can only come from
    // this run.
    choose(&window, copyLegacy(scratch), out);
    window.findChild<QCheckBox*>("checkBoxSDC")->setChecked(sdc);
    window.findChild<QCheckBox*>("checkBoxEncrypt")->setChecked(encrypt);
    QCOMPARE(run(&window), QStringList{"Convertion completed"});
    const QStringList files = filesIn(out, "*.vbfx");
    // One file for each real entity: the seven of kEntities without the virtual DWELLING.
    QCOMPARE(files.size(), 6);
    for (const QString& file : files) {
      std::string schema;
      bool read = true;
      try {
        // An empty key reads plain files only.
        schema = vor::tools::db_dumpSchema("", (out + "/" + file).toStdString());
      } catch (const std::exception&) {
        // The failure is kept as a result and not as an error, since the encrypted row expects it.
        read = false;
      }
      QCOMPARE(read, !encrypt);
      // Every entity but the root gets its column.
      const bool hasSdc = QString::fromStdString(schema).contains("@sdc: ");
      // When the file could not be read the schema is still empty, so no column is found; that
      // agrees with the encrypted row, where sdc is off.
      QCOMPARE(hasSdc, sdc && file != "census-000.vbfx");
    }
  }

  // Takes one window through four attempts: nothing chosen, cancelled, completed, and cancelled
  // again after a success. The order matters, because the last two show what a cancel leaves
  // behind.
  void cancelAtTheFirstProgressMessageKeepsTheWindowAsItWas() {
    ScratchDir scratch;
    const QString dicx = copyLegacy(scratch);
    const QString folder = QFileInfo(dicx).absolutePath();
    QWidget main;
    ConvertDicxToVxdb window(&main);
    // Nothing chosen: the user is told and nothing starts.
    QCOMPARE(run(&window), QStringList{"Please enter the empty fields."});
    QVERIFY(window.findChildren<QProgressDialog*>().isEmpty());

    choose(&window, dicx);
    // The timer has to be set before run(), since run() blocks; it fires when events are handled
    // inside the conversion.
    adminconversions::cancelAtFirstProgress(&window);
    // A cancel reaches the user as a conversion error, through the same single message box.
    QCOMPARE(run(&window), QStringList{"Error Error converting entity: Canceled sending event"});
    QVERIFY(filesIn(folder, "*.vxdb").isEmpty());
    QVERIFY(!tabs(&window)->isTabEnabled(1) && !tabs(&window)->isTabEnabled(2));
    QCOMPARE(tabs(&window)->currentIndex(), 0);
    QVERIFY(logText(&window).isEmpty());
    QVERIFY(window.findChild<QPushButton*>("runBtn")->isEnabled());

    // A new run starts without the old request; a later cancel keeps its report.
    QCOMPARE(run(&window), QStringList{"Convertion completed"});
    const QString report = logText(&window);
    // Moves off tab 2, where the successful run ended, so the last check can tell a window that
    // kept its tab from one that jumped to the report.
    tabs(&window)->setCurrentIndex(1);
    adminconversions::cancelAtFirstProgress(&window);
    QCOMPARE(run(&window).size(), 1);
    QCOMPARE(logText(&window), report);
    QCOMPARE(tabs(&window)->currentIndex(), 1);
  }

  // Clicks Run on a second window from a timer that fires while the first one is converting, and
  // records what it saw for checking afterwards.
  void oneConversionOfTheClassRunsAtATime() {
    ScratchDir scratch;
    const QString dicx = copyLegacy(scratch);
    QWidget main;
    ConvertDicxToVxdb first(&main);
    ConvertDicxToVxdb second(&main);
    choose(&first, dicx);
    // The second window is given its input too, so that empty fields cannot be the reason why it
    // does not start.
    choose(&second, dicx);
    // Both start values fail the checks below, so a timer that never fired cannot pass for a
    // refused run.
    bool runEnabled = true;
    int dialogs = -1;
    // Events run inside the first conversion: the second window's Run must not start another.
    QTimer::singleShot(0, &first, [&] {
      runEnabled = first.findChild<QPushButton*>("runBtn")->isEnabled();
      click(&second, "runBtn");
      dialogs = static_cast<int>(second.findChildren<QProgressDialog*>().size());
    });
    QCOMPARE(run(&first), QStringList{"Convertion completed"});
    QVERIFY(!runEnabled);
    QCOMPARE(dialogs, 0);
    QVERIFY(!tabs(&second)->isTabEnabled(1));
  }

  void aSavedSchemeRestoresTheWholePaths() {
    ScratchDir scratch;
    // Six repeats of a 26-character piece add 156 characters, enough for the display to be
    // shortened. The folders need not exist, since nothing is converted here.
    const QString deep = QString::fromStdString(scratch.path()) + QString("/a-rather-long-folder-name").repeated(6);
    const QString dicx = deep + "/census.dicx";
    const QString out = deep + "/out";
    QWidget main;
    ConvertDicxToVxdb window(&main);
    choose(&window, dicx, out);
    QVERIFY(edit(&window, "inputFileEdit")->text().contains("/.../"));
    QCOMPARE(edit(&window, "inputFileEdit")->toolTip(), dicx);

    const QString file = QString::fromStdString(scratch.path("scheme.json"));
    prompter().answer(file);
    prompter().answer(QMessageBox::Ok);
    click(&window, "buttonSaveConfig");
    QCOMPARE(shownMessages(), QStringList{"Schema saved"});
    const QByteArray saved = QByteArray::fromStdString(vortest::readFile(file.toStdString()));
    // QJsonObject keeps its keys sorted, so "files" comes before "type" and the saved bytes can be
    // compared exactly, indentation included.
    const QJsonObject expected{{"files", QJsonObject{{"inputFile", dicx}, {"outputFile", out}}},
                               {"type", "configDicXToVxdb"}};
    QCOMPARE(saved, QJsonDocument(expected).toJson(QJsonDocument::Indented));

    // A known starting folder: the open dialog must begin there, and after the load the preference
    // must have moved to the scheme file's folder.
    Preferences::instance()->setLastDirectoryDefault("/");
    ConvertDicxToVxdb loaded(&main);
    // The check runs while the dialog is being answered. A failing QCOMPARE leaves only this
    // lambda, but still marks the test as failed.
    prompter().answer(file, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Open file Convert DadAToJson"));
      QCOMPARE(prompt.folder, QString("/"));
    });
    click(&loaded, "buttonLoadConfig");
    QCOMPARE(shownMessages(), QStringList());
    QCOMPARE(edit(&loaded, "inputFileEdit")->toolTip(), dicx);
    QCOMPARE(edit(&loaded, "outputFileEdit")->toolTip(), out);
    // The loaded path has to be shortened in the same way as the chosen one, not just stored whole
    // in the tool tip.
    QCOMPARE(edit(&loaded, "outputFileEdit")->text(), edit(&window, "outputFileEdit")->text());
    QCOMPARE(Preferences::instance()->getLastDirectoryDefault(), QString::fromStdString(scratch.path()));

    // A cancelled save dialog.
    prompter().answer(QVariant());
    prompter().answer(QMessageBox::Ok);
    click(&window, "buttonSaveConfig");
    QCOMPARE(shownMessages(), QStringList{"Error saving json file"});
  }

  // Each row gives the file's text, the message expected (empty for none) and the two paths
  // afterwards. A refused file must leave both old paths, even when it carries a new one.
  void schemeLoad_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    const QString before = "/old/in.dicx";
    const QString kept = "/old/out";
    QTest::newRow("not JSON") << "{ nope" << "Failed to create JSON doc." << before << kept;
    QTest::newRow("array") << "[1, 2]" << "JSON is not an object." << before << kept;
    QTest::newRow("empty") << "{}" << "JSON object is empty." << before << kept;
    QTest::newRow("no type") << R"({"files": {"inputFile": "/new/in.dicx"}})"
                             << "The file does not correspond to a config DadAToJson" << before << kept;
    // One letter more than the accepted type is enough for a refusal, so the match is on the whole
    // word and not on its beginning.
    QTest::newRow("other type") << R"({"type": "configDicXToVxdbs", "files": {"inputFile": "/new/in.dicx"}})"
                                << "The file does not correspond to a config configDicXToVxdb" << before << kept;
    QTest::newRow("blanks around the type")
        << R"({"type": " configDicXToVxdb ", "files": {"inputFile": "/new/in.dicx", "outputFile": "/new/out"}})" << ""
        << "/new/in.dicx" << "/new/out";
    // A path missing from the file keeps the value the window already had.
    QTest::newRow("input only") << R"({"type": "configDicXToVxdb", "files": {"inputFile": "/new/in.dicx"}})" << ""
                                << "/new/in.dicx" << kept;
    QTest::newRow("files as an array") << R"({"type": "configDicXToVxdb", "files": ["/new/in.dicx"]})" << ""
                                       << before << kept;
  }

  void schemeLoad() {
    QFETCH(QString, content);
    QFETCH(QString, message);
    QFETCH(QString, input);
    QFETCH(QString, output);
    ScratchDir scratch;
    QWidget main;
    ConvertDicxToVxdb window(&main);
    // Gives both fields known values first, so that a kept path can be told from a loaded one.
    choose(&window, "/old/in.dicx", "/old/out");
    prompter().answer(QString::fromStdString(scratch.write("scheme.json", content.toStdString())));
    // An answer is queued only when a box is due, since a successful load opens none to take it.
    if (!message.isEmpty()) prompter().answer(QMessageBox::Ok);
    click(&window, "buttonLoadConfig");
    QCOMPARE(shownMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(edit(&window, "inputFileEdit")->toolTip(), input);
    QCOMPARE(edit(&window, "outputFileEdit")->toolTip(), output);
  }

  // Builds a one-row dataset by hand and reads it three times: without properties, with a source
  // and whole seconds, and with fractional seconds.
  void theTextReportReadsTheEnginesProperties() {
    std::shared_ptr<TVorDataset> report = vor::createDatasetPtr();
    report->open({});
    report->addField(report->createField("num", "Number", "", VAR_TYPE_STRING, -1));
    report->addField(report->createField("entName", "Name", "", VAR_TYPE_STRING, -1));
    report->addField(report->createField("vars", "Variables", "", VAR_TYPE_INTEGER, -1));
    report->addField(report->createField("cases", "Cases", "", VAR_TYPE_INTEGER, -1));
    // All fields are added before prepare(); the row is filled between newRow() and appendRow(),
    // and build() closes the dataset before it is read.
    report->prepare();
    report->newRow();
    report->field("num")->setString("1");
    report->field("entName")->setString("PAÍS");
    report->field("vars")->setInteger(2);
    report->field("cases")->setInteger(40);
    report->appendRow();
    report->build();
    // Missing properties read as 0.
    DicxConversionReport text = buildDicxConversionReport(*report);
    QVERIFY2(text.text.startsWith("\n\nConversion report\n\nInput  database: {0}\nOutput  database: {0}\n"),
             qPrintable(text.text));
    QVERIFY(text.text.contains("Duration: {00:00:00 000}\n"));
    QVERIFY2(text.text.endsWith("\n\nNum.\tEnt name\tVariables\tCases\n1\tPAÍS\t2\t40\n"), qPrintable(text.text));
    // The rows are also kept as texts, integers included, for use apart from the tabbed report.
    QCOMPARE(text.rows, (QList<QStringList>{{"1", "PAÍS", "2", "40"}}));

    report->setMetadata("db.source", std::string("/data/censo año.dicx"));
    report->setMetadata("time.duration", std::int64_t{3});
    text = buildDicxConversionReport(*report);
    QVERIFY(text.text.contains("Input  database: {/data/censo año.dicx}\n"));
    QVERIFY(text.text.contains("Duration: {00:00:03 000}\n"));
    // A duration may be a whole number or a fraction of seconds: 61.25 is one minute, one second
    // and 250 milliseconds.
    report->setMetadata("time.duration", 61.25);
    QCOMPARE(buildDicxConversionReport(*report).engineDuration, QString("00:01:01 250"));
  }

  void helpOnlyLogs() {
    QWidget main;
    ConvertDicxToVxdb window(&main);
    // Installed after the window is built, so lines written by its construction are not collected.
    adminconversions::DebugLines debug;
    click(&window, "helpBtn");
    QCOMPARE(debug.take(), QStringList{"Help function"});
    QVERIFY(prompter().prompts().isEmpty());
  }
};

VORX_GUI_TEST_MAIN(AdminConversionsDicxTest)
#include "admin_conversions_dicx_test.moc"
