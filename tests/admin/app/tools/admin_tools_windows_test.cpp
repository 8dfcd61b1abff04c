// The database tool windows against the engine: append and merge of census slices, consolidation
// of a generated census, conversion of the legacy census with its cancel question, the scheme
// files of each window and a damaged database in the pivot list.

#include <QtTest/QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include "admin_tools_slices.h"
#include "append_window.h"
#include "consolidate_window.h"
#include "convert_window.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "merge_window.h"
#include "scratch_dir.h"
#include "tools_report.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;
using vortest::gui::shownMessages;

namespace {

// In the order the pivot list shows them; the scheme round trip relies on HOUSEHOLD being entry 3.
const QStringList kCensusEntities{"COUNTRY", "PROVINCE", "MUNICIPALITY", "HOUSEHOLD", "PERSON"};

// `button` is the object name given in the window's form. The result is used unchecked, so the
// name must exist in that window.
void click(QWidget* window, const char* button) { window->findChild<QPushButton*>(button)->click(); }

// Clicks a chooser button and answers its dialog with `answer`.
void choose(QWidget* window, const char* button, const QString& answer) {
  // Queued first, because the dialog opens within the click. An empty answer acts as a cancelled
  // chooser.
  prompter().answer(answer);
  click(window, button);
}

// Answers the next `count` message boxes with Ok.
void answerMessages(int count) {
  for (int i = 0; i < count; ++i) prompter().answer(QMessageBox::Ok);
}

QStringList comboTexts(QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) {
    // QComboBox marks its separators with this role. They are shown as "--" so that a stray one
    // makes the comparison with a list of entity names fail.
    const bool separator = combo->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator";
    texts << (separator ? QString("--") : combo->itemText(i));
  }
  return texts;
}

// Flattens the sheet row by row into one text, leaving out cells without an item. A key and its
// value become neighbours, as in "|final.message|no inconsistencies found|", and a test can look
// for a whole cell by putting bars on both sides.
QString reportText(DatabaseToolWindow& window) {
  QStringList cells;
  auto* table = window.reportPane()->findChild<QTableWidget*>("tableWidget");
  for (int row = 0; row < table->rowCount(); ++row)
    for (int column = 0; column < table->columnCount(); ++column)
      if (table->item(row, column) != nullptr) cells << table->item(row, column)->text();
  return cells.join('|');
}

// A report without times of its own shows the tool's clock: today's date, a start and an end time
// of day, and a duration in seconds.
void checkToolsClock(DatabaseToolWindow& window) {
  // Row 3 holds the values of the run information: date, start, end, duration, state. A check that
  // fails here returns from this helper only; the test is marked as failed, but its remaining
  // lines still run.
  auto* table = window.reportPane()->findChild<QTableWidget*>("tableWidget");
  const QRegularExpression timeOfDay("^\\d{2}:\\d{2}:\\d{2}$");
  QCOMPARE(table->item(3, 0)->text(), QDate::currentDate().toString("yyyy-MM-dd"));
  // The real moments are not known to the test, so only the form of the two times is checked.
  for (int column : {1, 2}) {
    QVERIFY2(table->item(3, column) != nullptr, "no time");
    QVERIFY2(timeOfDay.match(table->item(3, column)->text()).hasMatch(), qPrintable(table->item(3, column)->text()));
  }
  QVERIFY(table->item(3, 3) != nullptr && table->item(3, 3)->text().endsWith(" s"));
}

// Names come in QDir's default order, by name, so two listings of one folder can be compared
// directly.
QStringList entriesOf(const QString& folder) { return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }

QString folderOf(const QString& file) { return QFileInfo(file).absolutePath(); }

// Writes `content` as a scheme file and loads it into the window through its Load Scheme button,
// answering the messages shown; answers the texts of those messages.
QStringList loadScheme(QWidget* window, const ScratchDir& scratch, const QByteArray& content, int messages = 1) {
  // Each call writes the same scheme.json in the scratch folder, replacing the one before. Pass 0
  // messages for a scheme that must load without any box.
  const QString file = QString::fromStdString(scratch.write("scheme.json", content.toStdString()));
  prompter().answer(file);
  answerMessages(messages);
  click(window, "buttonLoadScheme");
  // Reading the messages also starts a new list: the tests call this after each action and expect
  // just the messages of that action.
  return shownMessages();
}

// For schemes whose paths are already filled in with arg().
QByteArray json(const QString& text) { return text.toUtf8(); }

// The scheme text with %1, %2 and %3 replaced, whichever of them it holds.
QByteArray fill(QString text, const QString& first, const QString& second, const QString& folder) {
  // Plain replacement instead of arg(), which fills the lowest marker present: in a scheme without
  // %1, the first path would land in %2.
  return text.replace("%1", first).replace("%2", second).replace("%3", folder).toUtf8();
}

}  // namespace

// Each test builds its own windows, queues the answers to the dialogs, clicks buttons and then
// reads the messages, the form fields and the report sheet. The slices are shared by the whole
// program and serve as input only, so successful runs write to a scratch folder. The answers must
// be queued before the click, as choosers and message boxes open inside it.
class AdminToolsWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this once before the other tests, so the engine is there before a window reads its
  // first database.
  void initTestCase() { vortest::gui::ensureEngine(); }

  void newWindowsStartOnTheExecutionTab() {
    // Functions rather than ready windows: these windows are application modal, and this way each
    // is made, checked and destroyed before the next one exists.
    const std::function<DatabaseToolWindow*()> makers[] = {
        [] { return new AppendWindow; }, [] { return new MergeWindow; }, [] { return new ConsolidateWindow; },
        [] { return new ConvertWindow; }};
    for (const auto& make : makers) {
      std::unique_ptr<DatabaseToolWindow> window(make());
      QCOMPARE(window->tabs()->currentIndex(), 0);
      // The report tab opens only after a successful run; later tests use this state to tell a
      // refused run from a completed one.
      QVERIFY(!window->tabs()->isTabEnabled(1));
      QVERIFY(!window->findChild<QPushButton*>("buttonHelp")->isEnabled());
      QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    }
    MergeWindow merge;
    QCOMPARE(merge.windowTitle(), QString("Merge Database"));
    // The databases row's two buttons say which one adds and which one removes.
    const QList<QPair<const char*, QString>> buttons{{"buttonAddDatabase", "Add Database..."},
                                                     {"buttonDeleteDatabase", "Remove Database"}};
    for (const auto& [name, text] : buttons) {
      const QPushButton* button = merge.findChild<QPushButton*>(name);
      QCOMPARE(button->text(), text);
      // The accessible name repeats the visible text, so a change of the caption has to be made in
      // both places.
      QCOMPARE(button->accessibleName(), text);
      QVERIFY2(!button->toolTip().isEmpty(), name);
    }
  }

  void appendOfTwoSlices() {
    const QString p12 = admintools::slice("p12");
    const QString p34 = admintools::slice("p34");
    // An empty path means that a slice could not be made. Stopping here avoids follow-on failures,
    // since an empty answer would count as a cancelled chooser.
    QVERIFY(!p12.isEmpty() && !p34.isEmpty());
    ScratchDir out;
    AppendWindow window;
    auto* combo = window.findChild<QComboBox*>("comboBoxPivoteEntity");
    // Only the second database: its entities. Both, of one structure: each entity once.
    choose(&window, "buttonLoadDb2", p34);
    QCOMPARE(comboTexts(combo), kCensusEntities);
    // The second database was loaded first, so this also shows that the list does not depend on
    // the order of loading.
    choose(&window, "buttonLoadDb1", p12);
    QCOMPARE(comboTexts(combo), kCensusEntities);
    QCOMPARE(combo->currentIndex(), 0);
    // A cancelled chooser changes nothing.
    choose(&window, "buttonLoadDb1", QString());
    QCOMPARE(window.findChild<QLineEdit*>("linePathDb1")->text(), p12);
    // The slices hold different provinces, so PROVINCE is a level at which they can be joined
    // without a clash.
    combo->setCurrentIndex(combo->findText("PROVINCE"));

    // Refused: the output folder holds the first database's files; nothing is written there.
    const QStringList before = entriesOf(folderOf(p12));
    choose(&window, "buttonLoadOutputFolder", folderOf(p12));
    answerMessages(1);
    click(&window, "buttonRun");
    QStringList messages = shownMessages();
    QCOMPARE(messages.size(), 1);
    // The message also holds text that varies, so only its fixed part is compared.
    QVERIFY2(messages[0].contains("holds the files of database"), qPrintable(messages[0]));
    QCOMPARE(entriesOf(folderOf(p12)), before);
    // A refused run leaves the report tab closed.
    QVERIFY(!window.tabs()->isTabEnabled(1));

    choose(&window, "buttonLoadOutputFolder", QString::fromStdString(out.path()));
    answerMessages(1);
    click(&window, "buttonRun");
    QCOMPARE(shownMessages(), QStringList{"Append complete"});
    QVERIFY(window.tabs()->isTabEnabled(1));
    // A completed run both enables the report tab and switches to it.
    QCOMPARE(window.tabs()->currentIndex(), 1);
    const QString report = reportText(window);
    QVERIFY2(report.startsWith("Report - Append tool|"), qPrintable(report));
    // The bars on both sides ask for a whole cell, not for a part of a longer text.
    QVERIFY(report.contains("|final.message|no inconsistencies found|"));
    QVERIFY(report.contains("|PROVINCE|"));
    checkToolsClock(window);
    // The result keeps the file name of the slices, which is why it may not go into a folder of
    // either one.
    QVERIFY(QFileInfo::exists(QString::fromStdString(out.path("census_cspro.vxdb"))));
  }

  void appendRefusesAnIncompleteForm() {
    AppendWindow window;
    // One message box and no file name are queued: the form is checked before Save Scheme would
    // ask where to save.
    answerMessages(1);
    click(&window, "buttonSaveScheme");
    // All fields are empty, but only the first one missing is named.
    QCOMPARE(shownMessages(), QStringList{"Missing: database 1"});
    answerMessages(1);
    click(&window, "buttonRun");
    QCOMPARE(shownMessages(), QStringList{"Missing: database 1"});
    // Both queued answers were used, so each button did show its box.
    QCOMPARE(prompter().answersLeft(), 0);
  }

  // Each row breaks one thing in an otherwise complete scheme. %1 and %2 stand for two existing
  // files and %3 for an existing folder; the expected text is the start of the message, since some
  // messages go on with a path.
  void appendSchemeLoad_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << "{ nope" << "Invalid JSON structure";
    QTest::newRow("array") << "[1, 2]" << "Invalid JSON structure";
    QTest::newRow("no database1") << R"({"database2":"%2","pivotEntity":"X","outputFolder":"%3"})"
                                  << "Missing: database1";
    QTest::newRow("no database2") << R"({"database1":"%1","pivotEntity":"X","outputFolder":"%3"})"
                                  << "Missing: database2";
    QTest::newRow("no pivot") << R"({"database1":"%1","database2":"%2","outputFolder":"%3"})"
                              << "Missing: pivotEntity";
    QTest::newRow("no folder") << R"({"database1":"%1","database2":"%2","pivotEntity":"X"})"
                               << "Missing: outputFolder";
    // a.json does not exist either, so this row also fixes the order: the suffix is checked before
    // the existence of the file.
    QTest::newRow("wrong suffix") << R"({"database1":"%3/a.json","database2":"%2","pivotEntity":"X","outputFolder":"%3"})"
                                  << "Dictionary must be .vxdb";
    QTest::newRow("missing file") << R"({"database1":"%1","database2":"%3/none.vxdb","pivotEntity":"X","outputFolder":"%3"})"
                                  << "File doesn't exist: ";
    QTest::newRow("missing folder") << R"({"database1":"%1","database2":"%2","pivotEntity":"X","outputFolder":"%3/no"})"
                                    << "Folder doesn't exist: ";
  }

  void appendSchemeLoad() {
    QFETCH(QString, content);
    QFETCH(QString, message);
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path());
    // One letter of content is enough, because these schemes are refused on their structure, names
    // or paths, before a database would be read.
    const QString first = QString::fromStdString(scratch.write("first.vxdb", "x"));
    const QString second = QString::fromStdString(scratch.write("second.vxdb", "x"));
    AppendWindow window;
    const QStringList messages = loadScheme(&window, scratch, fill(content, first, second, folder));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(message), qPrintable(messages[0]));
    // A scheme is taken whole or not at all: even the valid first path of a refused one does not
    // reach the form.
    QVERIFY(window.findChild<QLineEdit*>("linePathDb1")->text().isEmpty());
    QCOMPARE(window.findChild<QComboBox*>("comboBoxPivoteEntity")->count(), 0);
  }

  void appendSchemeRoundTrip() {
    ScratchDir scratch;
    const QString p12 = admintools::slice("p12");
    const QString p34 = admintools::slice("p34");
    AppendWindow window;
    choose(&window, "buttonLoadDb1", p12);
    choose(&window, "buttonLoadDb2", p34);
    choose(&window, "buttonLoadOutputFolder", QString::fromStdString(scratch.path()));
    auto* combo = window.findChild<QComboBox*>("comboBoxPivoteEntity");
    // HOUSEHOLD is not the first entry, so a pivot lost on the way would show as another index.
    combo->setCurrentIndex(combo->findText("HOUSEHOLD"));
    const QString file = QString::fromStdString(scratch.path("saved.json"));
    // Save Scheme asks for a file and then reports the result, hence a chooser answer and a
    // message answer.
    prompter().answer(file);
    answerMessages(1);
    click(&window, "buttonSaveScheme");
    QCOMPARE(shownMessages(), QStringList{"Schema saved"});

    // No "type" needed on load; the pivot found is the first database's entry.
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QJsonObject object = QJsonDocument::fromJson(saved.readAll()).object();
    // The type is written on saving. It is taken out again before loading to show that a scheme
    // without it is accepted.
    QCOMPARE(object.value("type").toString(), QString("append"));
    object.remove("type");
    AppendWindow loaded;
    // No answer for a message is queued and none may appear: a correct scheme loads silently.
    QCOMPARE(loadScheme(&loaded, scratch, QJsonDocument(object).toJson(), 0), QStringList());
    QCOMPARE(loaded.findChild<QLineEdit*>("linePathDb1")->text(), p12);
    QCOMPARE(loaded.findChild<QLineEdit*>("linePathDb2")->text(), p34);
    QCOMPARE(loaded.findChild<QLineEdit*>("lineOutputFolder")->text(), QString::fromStdString(scratch.path()));
    auto* loadedCombo = loaded.findChild<QComboBox*>("comboBoxPivoteEntity");
    // Entry 3, counted from 0, as in a list with each entity once; entities repeated for the
    // second database would still leave the first one here.
    QCOMPARE(loadedCombo->currentIndex(), 3);
    QCOMPARE(loadedCombo->currentText(), QString("HOUSEHOLD"));

    // An unknown pivot: the paths stay loaded and the first entry is current.
    object.insert("pivotEntity", "NOSUCH");
    AppendWindow unknown;
    QCOMPARE(loadScheme(&unknown, scratch, QJsonDocument(object).toJson()), QStringList{"Invalid pivot entity: NOSUCH"});
    // The pivot can only be judged after the databases are loaded, so this error, unlike the ones
    // in the table above, comes with the form already filled.
    QCOMPARE(unknown.findChild<QLineEdit*>("linePathDb1")->text(), p12);
    QCOMPARE(unknown.findChild<QComboBox*>("comboBoxPivoteEntity")->currentIndex(), 0);
  }

  void mergeOfThreeSlices() {
    const QStringList slices{admintools::slice("p12"), admintools::slice("p34"), admintools::slice("p56")};
    MergeWindow window;
    auto* combo = window.findChild<QComboBox*>("comboBoxPivoteEntity");
    choose(&window, "buttonAddDatabase", slices[0]);
    // The last recorded prompt is the chooser just answered; it offers databases only.
    QCOMPARE(prompter().prompts().last().filters, QString("*.vxdb"));
    // The output folder is missing too, but the number of databases is checked first and gives the
    // only message.
    answerMessages(1);
    click(&window, "buttonRun");
    QCOMPARE(shownMessages(), QStringList{"Databases size must be greater than 1"});
    choose(&window, "buttonAddDatabase", slices[1]);
    choose(&window, "buttonAddDatabase", slices[2]);
    // Three databases of one structure: each entity once.
    QCOMPARE(comboTexts(combo), kCensusEntities);
    // Removing with no current entry refills the list and removes nothing.
    auto* list = window.findChild<QListWidget*>("listDatabase");
    // Row -1 leaves the list without a current entry.
    list->setCurrentRow(-1);
    click(&window, "buttonDeleteDatabase");
    QCOMPARE(list->count(), 3);
    // Takes out "p56" and leaves "p12" and "p34", so the entities offered stay the same.
    list->setCurrentRow(2);
    click(&window, "buttonDeleteDatabase");
    QCOMPARE(list->count(), 2);
    QCOMPARE(comboTexts(combo), kCensusEntities);

    // A scheme adds its databases after those listed.
    ScratchDir scratch;
    // Names "p56" and then "p12", which is still listed. The list becomes p12, p34, p56, p12:
    // nothing is replaced and a path may stand in it twice.
    const QString scheme = QString(R"({"databases":["%1","%2"],"pivotEntity":"NOSUCH","outputFolder":"%3"})")
                               .arg(slices[2], slices[0], QString::fromStdString(scratch.path()));
    QCOMPARE(loadScheme(&window, scratch, json(scheme)), QStringList{"Invalid pivot entity: NOSUCH"});
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(2)->text(), slices[2]);
    QCOMPARE(comboTexts(combo), kCensusEntities);
  }

  // Works like the table for append, with the checks a list needs in addition: the value has to be
  // an array and hold at least two entries.
  void mergeSchemeLoad_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << "nope" << "Invalid JSON structure";
    QTest::newRow("no databases") << R"({"pivotEntity":"X","outputFolder":"%3"})" << "Missing: databases";
    QTest::newRow("no pivot") << R"({"databases":["%1","%2"],"outputFolder":"%3"})" << "Missing: pivotEntity";
    QTest::newRow("no folder") << R"({"databases":["%1","%2"],"pivotEntity":"X"})" << "Missing: outputFolder";
    QTest::newRow("not an array") << R"({"databases":"%1","pivotEntity":"X","outputFolder":"%3"})"
                                  << "Databases must be array";
    QTest::newRow("one entry") << R"({"databases":["%1"],"pivotEntity":"X","outputFolder":"%3"})"
                               << "Databases size must be greater than 1";
    // b.txt is missing as well, so the suffix is again judged before the existence of the file.
    QTest::newRow("wrong suffix") << R"({"databases":["%1","%3/b.txt"],"pivotEntity":"X","outputFolder":"%3"})"
                                  << "Dictionary must be .vxdb";
    QTest::newRow("missing file") << R"({"databases":["%1","%3/b.vxdb"],"pivotEntity":"X","outputFolder":"%3"})"
                                  << "File doesn't exist: ";
    QTest::newRow("missing folder") << R"({"databases":["%1","%2"],"pivotEntity":"X","outputFolder":"%3/no"})"
                                    << "Folder doesn't exist: ";
  }

  void mergeSchemeLoad() {
    QFETCH(QString, content);
    QFETCH(QString, message);
    ScratchDir scratch;
    const QString first = QString::fromStdString(scratch.write("first.vxdb", "x"));
    // The upper-case suffix is deliberate: the row with the missing folder reaches its own message
    // only if .VXDB is accepted as .vxdb.
    const QString second = QString::fromStdString(scratch.write("second.VXDB", "x"));
    MergeWindow window;
    const QStringList messages =
        loadScheme(&window, scratch, fill(content, first, second, QString::fromStdString(scratch.path())));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(message), qPrintable(messages[0]));
    // The valid first entry of a refused scheme is not added either.
    QCOMPARE(window.findChild<QListWidget*>("listDatabase")->count(), 0);
  }

  void damagedDatabaseInThePivotList() {
    ScratchDir scratch;
    const QString damaged = QString::fromStdString(scratch.write("damaged.vxdb", "not a database"));
    MergeWindow window;
    choose(&window, "buttonAddDatabase", admintools::slice("p12"));
    // The box about the damaged file appears while choose() is still running, so its answer has to
    // be queued before that call.
    answerMessages(1);
    choose(&window, "buttonAddDatabase", damaged);
    QCOMPARE(shownMessages().size(), 1);
    // The damaged database adds no entities and does not take away those of the good one.
    QCOMPARE(comboTexts(window.findChild<QComboBox*>("comboBoxPivoteEntity")), kCensusEntities);
    AppendWindow append;
    answerMessages(1);
    choose(&append, "buttonLoadDb1", damaged);
    QCOMPARE(shownMessages().size(), 1);
    // With the damaged database alone there is nothing to offer, and the list stays empty.
    QCOMPARE(append.findChild<QComboBox*>("comboBoxPivoteEntity")->count(), 0);
  }

  void consolidateOfAGeneratedCensus() {
    const QString census = vortest::gui::guiGeneratedCensus(300);
    // Without a census the rest would test an empty path.
    QVERIFY(!census.isEmpty());
    ScratchDir out;
    ConsolidateWindow window;
    choose(&window, "buttonLoadDictionary", census);
    // Any file may be picked here, unlike in the merge window, whose chooser shows *.vxdb only.
    QCOMPARE(prompter().prompts().last().filters, QString("(*.*)"));

    // Its own folder is refused by the engine.
    choose(&window, "buttonLoadOutputFolder", folderOf(census));
    // The form itself is complete, so the one message comes from the attempt to run.
    answerMessages(1);
    click(&window, "buttonRun");
    QCOMPARE(shownMessages().size(), 1);
    QVERIFY(!window.tabs()->isTabEnabled(1));

    choose(&window, "buttonLoadOutputFolder", QString::fromStdString(out.path()));
    // The busy dialog has no cancel button while the engine runs.
    bool sawDialog = false;
    // This callback runs while the final message is up, still inside the click on Run, the one
    // moment when the test can look at a window that is busy. A failed check only leaves the
    // callback, and `sawDialog` then stays false.
    prompter().answer(QMessageBox::Ok, [&](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("Consolidate complete"));
      // A maximum of 0 makes QProgressDialog show a busy bar without a percentage, and a dialog
      // without any push button offers no way to cancel.
      QProgressDialog* dialog = window.currentProgressDialog();
      // The window cannot be closed under a running tool.
      QVERIFY(!window.close());
      // The busy dialog went with the work: it does not linger behind the message.
      sawDialog = dialog != nullptr && !dialog->isVisible() && dialog->maximum() == 0 &&
                  dialog->findChildren<QPushButton*>().isEmpty();
    });
    click(&window, "buttonRun");
    // True only if the callback ran to its end and found the dialog hidden, in busy mode and
    // without a button.
    QVERIFY(sawDialog);
    QCOMPARE(shownMessages().size(), 1);
    // The window still gives out its dialog after the run, but hidden.
    QVERIFY(!window.currentProgressDialog()->isVisible());
    QCOMPARE(window.tabs()->currentIndex(), 1);
    auto* table = window.reportPane()->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(table->item(0, 0)->text(), QString("Report - Consolidate tool"));
    // Properties start at row 5 and end at the empty row before the field names, so they are
    // counted up to the first empty key.
    int properties = 0;
    while (table->item(5 + properties, 0) != nullptr && !table->item(5 + properties, 0)->text().isEmpty()) ++properties;
    QCOMPARE(properties, 5);
    // Seven fixed rows, five properties and one data row for each of the five entities: 17.
    QCOMPARE(table->rowCount(), 7 + properties + kCensusEntities.size());
    QVERIFY(table->item(3, 3)->text().endsWith(" s"));
    // The engine's times read as dates, never as raw seconds.
    const QRegularExpression dateTime("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$");
    // Only the two time keys are checked; the values of the other properties may have another
    // form.
    for (int row = 5; row < 5 + properties; ++row)
      if (table->item(row, 0)->text() == "time.start" || table->item(row, 0)->text() == "time.end")
        QVERIFY2(dateTime.match(table->item(row, 1)->text()).hasMatch(), qPrintable(table->item(row, 1)->text()));
  }

  void consolidateSchemeLoad() {
    ScratchDir scratch;
    const QString any = QString::fromStdString(scratch.write("any.bin", "x"));
    const QString folder = QString::fromStdString(scratch.path());
    // One window serves all cases. A refused scheme must leave the form empty, so one check after
    // the loop covers all five.
    ConsolidateWindow window;
    const struct {
      QString content;
      QString message;
    } cases[] = {{"[]", "Invalid JSON structure"},
                 {QString(R"({"outputFolder":"%1"})").arg(folder), "Missing: dictionary"},
                 {QString(R"({"dictionary":"%1"})").arg(any), "Missing: outputFolder"},
                 {QString(R"({"dictionary":"%1/none","outputFolder":"%1"})").arg(folder), "File doesn't exist: "},
                 {QString(R"({"dictionary":"%1","outputFolder":"%2/no"})").arg(any, folder), "Folder doesn't exist: "}};
    // In the case with the missing dictionary, arg() puts the folder in both places of %1.
    for (const auto& c : cases) {
      const QStringList messages = loadScheme(&window, scratch, json(c.content));
      QCOMPARE(messages.size(), 1);
      QVERIFY2(messages[0].startsWith(c.message), qPrintable(messages[0]));
    }
    QVERIFY(window.findChild<QLineEdit*>("linePathDictionary")->text().isEmpty());
    // Any existing file is accepted: the engine judges it at run time.
    QCOMPARE(loadScheme(&window, scratch, json(QString(R"({"dictionary":"%1","outputFolder":"%2"})").arg(any, folder)), 0),
             QStringList());
    // The file holds one letter and is no dictionary, yet it loads: only its existence counts at
    // this point.
    QCOMPARE(window.findChild<QLineEdit*>("linePathDictionary")->text(), any);
  }

  void convertOfTheLegacyCensus() {
    // A dictionary in the old format from the fixture folder; it is only read, and the result goes
    // to the scratch folder.
    const QString dicx = vortest::gui::guiFixtureFolder() + "/legacy/census.dicx";
    ScratchDir out;
    ConvertWindow window;
    choose(&window, "buttonLoadDictionary", dicx);
    choose(&window, "buttonLoadOutputFolder", QString::fromStdString(out.path()));
    answerMessages(1);
    click(&window, "buttonRun");
    QCOMPARE(shownMessages(), QStringList{"Convert complete"});
    QCOMPARE(window.reportPane()->findChild<QTableWidget*>("tableWidget")->item(0, 0)->text(),
             QString("Report - Conversion .dicx --> .vxdb"));
    // The new database takes the base name of the dictionary: census.dicx gives census.vxdb.
    QVERIFY(QFileInfo::exists(QString::fromStdString(out.path("census.vxdb"))));
  }

  void convertCancelQuestion_data() {
    QTest::addColumn<bool>("yes");
    // Both answers go through the same steps; they differ in the last message and in whether a
    // database is left behind.
    QTest::newRow("Yes stops the conversion") << true;
    QTest::newRow("No lets it go on") << false;
  }

  void convertCancelQuestion() {
    QFETCH(bool, yes);
    const QString dicx = vortest::gui::guiFixtureFolder() + "/legacy/census.dicx";
    ScratchDir out;
    ConvertWindow window;
    choose(&window, "buttonLoadDictionary", dicx);
    choose(&window, "buttonLoadOutputFolder", QString::fromStdString(out.path()));
    // Cancel is pressed while the first progress message processes events.
    QTimer::singleShot(0, &window, [&window] {
      // A timer of 0 ms fires when events are next handled. It is set before Run is clicked, since
      // that click returns only when the conversion has ended. If no dialog existed at that moment
      // nothing would be pressed, and the count of two messages below would fail.
      if (window.currentProgressDialog() != nullptr)
        window.currentProgressDialog()->findChild<QPushButton*>()->click();
    });
    prompter().answer(yes ? QMessageBox::Yes : QMessageBox::No, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("Cancel convertion?"));
      // No is the default, so a hasty Return lets the conversion go on.
      QCOMPARE(prompt.defaultButton, QMessageBox::No);
    });
    // For the second box, which tells how the conversion ended.
    answerMessages(1);
    click(&window, "buttonRun");
    const QStringList messages = shownMessages();
    // The question and the result, in that order.
    QCOMPARE(messages.size(), 2);
    if (yes) {
      QCOMPARE(messages[1], QString("Error converting entity: Canceled"));
      QVERIFY(!window.tabs()->isTabEnabled(1));
      // A stopped conversion leaves no database under the final name and no report to show.
      QVERIFY(!QFileInfo::exists(QString::fromStdString(out.path("census.vxdb"))));
    } else {
      QCOMPARE(messages[1], QString("Convert complete"));
      QVERIFY(QFileInfo::exists(QString::fromStdString(out.path("census.vxdb"))));
    }
    // A new run starts without the previous request.
    answerMessages(1);
    click(&window, "buttonRun");
    // A single message means that the question did not come up again; a cancel request kept from
    // the first run would show here or end the run early. The text is not compared.
    QCOMPARE(shownMessages().size(), 1);
  }

  void convertSchemeLoad() {
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path());
    // The upper-case suffix shows that .DICX counts as .dicx: the accepted scheme further down
    // uses this file.
    const QString dicx = QString::fromStdString(scratch.write("x.DICX", "x"));
    ConvertWindow window;
    auto* sdc = window.findChild<QCheckBox*>("checkBoxGenerateSDC");
    // None of the schemes below mentions this option. It is switched on first so that the check
    // after the loads can tell whether a scheme without it leaves it alone.
    sdc->setChecked(true);
    const struct {
      QString content;
      QString message;
    } cases[] = {{"{", "Invalid JSON structure"},
                 {QString(R"({"outputFolder":"%1"})").arg(folder), "Missing: dictionary"},
                 {QString(R"({"dictionary":"%1"})").arg(dicx), "Missing: outputFolder"},
                 {QString(R"({"dictionary":"%1/a.vxdb","outputFolder":"%1"})").arg(folder), "Dictionary must be .dicx"},
                 {QString(R"({"dictionary":"%1/a.dicx","outputFolder":"%1"})").arg(folder), "File doesn't exist: "},
                 {QString(R"({"dictionary":"%1","outputFolder":"%2/no"})").arg(dicx, folder), "Folder doesn't exist: "}};
    for (const auto& c : cases) {
      const QStringList messages = loadScheme(&window, scratch, json(c.content));
      // One message for each scheme: the checks stop at the first thing wrong.
      QCOMPARE(messages.size(), 1);
      QVERIFY2(messages[0].startsWith(c.message), qPrintable(messages[0]));
    }
    QCOMPARE(loadScheme(&window, scratch, json(QString(R"({"dictionary":"%1","outputFolder":"%2"})").arg(dicx, folder)), 0),
             QStringList());
    QCOMPARE(window.findChild<QLineEdit*>("linePathDictionary")->text(), dicx);
    // Neither the refused schemes nor the accepted one touched the option.
    QVERIFY(sdc->isChecked());

    // Round trip through Save Scheme.
    const QString file = QString::fromStdString(scratch.path("convert.json"));
    // The name for the file to save; the answer for the "Schema saved" box follows.
    prompter().answer(file);
    answerMessages(1);
    click(&window, "buttonSaveScheme");
    QCOMPARE(shownMessages(), QStringList{"Schema saved"});
    ConvertWindow loaded;
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved bytes are copied to scheme.json and loaded from there into a new window, so what
    // arrives can only come from the file.
    QCOMPARE(loadScheme(&loaded, scratch, saved.readAll(), 0), QStringList());
    QCOMPARE(loaded.findChild<QLineEdit*>("lineOutputFolder")->text(), folder);
  }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
VORX_GUI_TEST_MAIN(AdminToolsWindowsTest)
#include "admin_tools_windows_test.moc"
