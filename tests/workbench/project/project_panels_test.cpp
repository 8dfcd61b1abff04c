// The General panel and the element-directory panels: the name rule, shortened paths, derived
// directories, validation messages, and the element tables' row operations and completeness.
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "project_fixture.h"

using namespace vortest::gui;
using namespace projecttest;

namespace {

// Builds a record of count entries labelled r0, r1 and so on, all at the same location, so that a
// test can follow the order of rows by their labels alone. rows(3, w) gives r0, r1 and r2, each at
// w.
std::shared_ptr<ProjectFeatureData> rows(int count, const QString& location) {
  auto record = std::make_shared<ProjectFeatureData>();
  for (int i = 0; i < count; ++i) record->directories.append(ElementDirectory{QString("r%1").arg(i), location});
  return record;
}

// Gives one "label|location" string for each row the user sees. A cell that holds no item counts
// as empty text, so a blank row reads "|" whether or not its items exist.
QStringList tableText(QWidget* panel) {
  QStringList text;
  for (int row = 0; row < table(panel)->rowCount(); ++row) {
    const QTableWidgetItem* label = table(panel)->item(row, 0);
    const QTableWidgetItem* location = table(panel)->item(row, 1);
    text << (label ? label->text() : "") + "|" + (location ? location->text() : "");
  }
  return text;
}

// Uses the same "label|location" form as tableText, so that a test can compare the record with the
// table directly and notice when one of them changes without the other.
QStringList recordText(const ProjectFeatureData& record) {
  QStringList text;
  for (const ElementDirectory& entry : record.directories) text << entry.label + "|" + entry.location;
  return text;
}

// Queues an Ok for an error box, so it has to be called before the action that raises the box. The
// text is captured by value because the check runs later, when the caller's temporary string is
// gone.
void expectError(const QString& text) {
  prompter().answer(QMessageBox::Ok, [text](const RecordedPrompt& prompt) {
    QCOMPARE(prompt.title, QString("Error"));
    QCOMPARE(prompt.text, text);
  });
}

}  // namespace

// Qt Test runs init() before and cleanup() after each test function, and once more for each data
// row, so that queued answers do not pass from one case to the next.
class ProjectPanelsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  // An answer still in the queue means that an expected prompt did not come, so the test fails
  // here even if its own checks passed.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // A refused character is dropped by itself and the rest of the text stays: "a/b*c" typed key by
  // key leaves "abc".
  void nameFieldTakesOnlyItsCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letters, digits, _ and -") << "census_2010-b" << "census_2010-b";
    QTest::newRow("blank refused") << "a b" << "ab";
    QTest::newRow("full stop refused") << "a.b" << "ab";
    QTest::newRow("slash and star refused") << "a/b*c" << "abc";
  }
  void nameFieldTakesOnlyItsCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    GeneralTab general;
    // Key events are sent because QLineEdit::setText() would not be held to a validator, and the
    // rule under test is about what a user can type.
    QTest::keyClicks(general.findChild<QLineEdit*>("txtName"), typed);
    QCOMPARE(general.data()->name, kept);
  }

  // The field shows a shortened path; the record, the tool tip and the directory read keep it whole.
  void longPathsAreShortenedForShowOnly() {
    GeneralTab general;
    // The narrow panel makes the path too long for its field; in a wide one nothing would be
    // shortened and the check for "..." would fail.
    general.resize(300, 400);
    general.show();
    QSignalSpy edits(&general, &GeneralTab::generalInfoChanges);
    const QString path = "/srv/statistics/census/2010/provinces/northern/working/folder";
    typeInto(&general, "txtWorkDir", path);
    auto* field = general.findChild<QLineEdit*>("txtWorkDir");
    QVERIFY2(field->text().contains("..."), qPrintable(field->text()));
    QCOMPARE(field->toolTip(), path);
    QCOMPARE(general.data()->workDir, path);
    QCOMPARE(general.workDir(), path);
    // Exactly one signal is allowed: putting the shortened text into the field must not count as a
    // second edit, nor reach the record.
    QCOMPARE(edits.count(), 1);
    QVERIFY(general.data()->modified);
  }

  // Filling the fields from a record changes their text, as typing does, yet it must neither send
  // the change signal nor mark the record. Otherwise a project that was only opened would count as
  // modified.
  void showingARecordIsNoEdit() {
    GeneralTab general;
    QSignalSpy edits(&general, &GeneralTab::generalInfoChanges);
    auto record = std::make_shared<ProjectGeneralData>();
    record->name = "census";
    record->workDir = "/data/work";
    record->created = "20200101";
    general.setData(record);
    QCOMPARE(edits.count(), 0);
    QVERIFY(!record->modified);
    QCOMPARE(general.findChild<QLineEdit*>("txtName")->text(), QString("census"));
    QCOMPARE(general.findChild<QLineEdit*>("txtDateCreated")->text(), QString("20200101"));
    QCOMPARE(general.findChild<QLineEdit*>("txtWorkDir")->toolTip(), QString("/data/work"));
  }

  // The rule goes up two steps from the file: $/data/census/census.vxdb lies in $/data/census,
  // whose parent is $/data. At the volume root there is nothing above, so "/" stays "/". A folder
  // that does not exist gives an empty directory.
  void derivedDirectoryIsTheDictionaryFoldersParent_data() {
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("derived");
    QTest::newRow("nested") << "$/data/census/census.vxdb" << "$/data";
    QTest::newRow("volume root") << "/census.vxdb" << "/";
    QTest::newRow("missing folder") << "$/nowhere/census.vxdb" << "";
  }
  void derivedDirectoryIsTheDictionaryFoldersParent() {
    QFETCH(QString, dictionary);
    QFETCH(QString, derived);
    ProjectFolder folder;
    // Only data/census is made, which the "nested" row needs; "nowhere" stays missing on purpose.
    QDir(folder.root()).mkpath("data/census");
    GeneralTab general;
    // The "$" in the data rows stands for the fixture's root, which is not known until the folder
    // has been made. QString::replace() changes the fetched variable itself.
    typeInto(&general, "txtDictLocation", dictionary.replace("$", folder.root()));
    // The two flags choose which directories are derived: with true and false the working
    // directory is filled and the results directory stays empty.
    general.deriveDirectories(true, false);
    QCOMPARE(general.workDir(), derived.replace("$", folder.root()));
    QCOMPARE(general.resultsDir(), QString());
  }

  void validationMessages_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("workDir");
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("message");
    // The name and the dictionary are empty here too, yet only the working directory is reported:
    // that fault ends the validation before the other checks.
    QTest::newRow("missing work folder hides the name") << "" << "$/none" << "" << "Working directory does not exist\n";
    QTest::newRow("missing dictionary file")
        << "p" << "$/work" << "$/none.vxdb" << "Dictionary file does not exist\n";
    // Name and dictionary faults are gathered into one text, each ending in a line break. The
    // empty working directory draws no message, since validate() minds only one that is given but
    // does not exist.
    QTest::newRow("no name, no dictionary")
        << "" << "" << "" << "Project name cannot be empty\nDictionary filename must be informed\n";
    QTest::newRow("empty dictionary file") << "p" << "" << "$/empty.vxdb" << "Dictionary file is an empty file\n";
    QTest::newRow("valid") << "p" << "$/work" << "$/census.vxdb" << "";
  }
  void validationMessages() {
    QFETCH(QString, name);
    QFETCH(QString, workDir);
    QFETCH(QString, dictionary);
    QFETCH(QString, message);
    ProjectFolder folder;
    // Opening for writing creates the file with no bytes in it, and the temporary QFile closes it
    // at the end of the statement.
    QFile(folder.path("empty.vxdb")).open(QIODevice::WriteOnly);
    GeneralTab general;
    typeInto(&general, "txtName", name);
    typeInto(&general, "txtWorkDir", workDir.replace("$", folder.root()));
    typeInto(&general, "txtDictLocation", dictionary.replace("$", folder.root()));
    // The return value and the text must agree: a valid panel returns true and leaves the error
    // text empty.
    QCOMPARE(general.validate(), message.isEmpty());
    QCOMPARE(general.errorText(), message);
  }

  // validateWorkDir() is stricter than validate(): an empty working directory is an error here.
  // The second call shows that the error text is replaced on each run and not added to, as the
  // first message is gone.
  void standardWorkingDirectoryRule() {
    GeneralTab general;
    QVERIFY(!general.validateWorkDir());
    QCOMPARE(general.errorText(), QString("Working directory cannot be empty for standard project\n"));
    typeInto(&general, "txtWorkDir", "/no/such/folder");
    QVERIFY(!general.validateWorkDir());
    QCOMPARE(general.errorText(), QString("Working directory does not exist\n"));
  }

  // Compares the texts and widgets in which the element panels differ. The same lookups by object
  // name work on each panel, and the parts that a panel does not use are present but hidden.
  void panelTexts() {
    ProgramsTab programs;
    QCOMPARE(table(&programs)->toolTip(),
             QString("Label (free text) and location of program directories to be associated with the project"));
    QCOMPARE(programs.findChild<QPushButton*>("btnAddRow")->toolTip(),
             QString("Add a new row to the program directory table"));
    // isHidden() is asked, not isVisible(), because the panel itself is never shown: its children
    // are then not visible in any case, while isHidden() still tells which of them were hidden.
    QVERIFY(!programs.findChild<QWidget*>("cbLastProgram")->isHidden());
    QVERIFY(programs.findChild<QWidget*>("widgetDefault")->isHidden());
    FiltersTab filters;
    QVERIFY(!filters.isEnabled());
    QVERIFY(filters.findChild<QWidget*>("btnLocate")->isHidden());
    QCOMPARE(table(&filters)->horizontalHeaderItem(1)->text(), QString("Expression"));
    QCOMPARE(filters.findChild<QComboBox*>("cboxSelector")->itemText(0), QString("None"));
    DocumentationProTab documentation;
    QCOMPARE(table(&documentation)->toolTip(),
             QString("Label (free text) and location of documentation file to be associated with the project"));
  }

  // A new panel starts with one blank row. Add Row does nothing while a row is incomplete, so the
  // count goes 1, 1, then 2 after row 0 is filled, and stays 2 while the new row is blank.
  void addRowWaitsForACompleteTable() {
    ProjectFolder folder;
    MapsTab maps;
    QCOMPARE(tableText(&maps), QStringList{"|"});
    press(&maps, "btnAddRow");
    QCOMPARE(table(&maps)->rowCount(), 1);
    typeRow(&maps, 0, "m", folder.path("work/maps"));
    press(&maps, "btnAddRow");
    // The extra parentheses keep the commas inside the braces from being read as separate
    // arguments of the QCOMPARE macro.
    QCOMPARE(tableText(&maps), (QStringList{"m|" + folder.path("work/maps"), "|"}));
    press(&maps, "btnAddRow");
    QCOMPARE(table(&maps)->rowCount(), 2);
  }

  void addRowStopsAtTheMaximum() {
    ProjectFolder folder;
    MapsTab maps;
    // Starting one below the limit lets the first press succeed, 2047 to 2048, so the test covers
    // both sides of it.
    maps.setData(rows(2047, folder.path("work")));
    press(&maps, "btnAddRow");
    QCOMPARE(table(&maps)->rowCount(), 2048);
    // The last row has to be filled first: on an incomplete table Add Row does nothing, and the
    // message about the maximum would not come.
    typeRow(&maps, 2047, "last", folder.path("work"));
    expectError("The maximum elements number has been reached");
    press(&maps, "btnAddRow");
    QCOMPARE(table(&maps)->rowCount(), 2048);
  }

  void locationMustBeAnExistingDirectory() {
    ProjectFolder folder;
    ProgramsTab programs;
    QSignalSpy changes(&programs, &VorProjectFeature::featureInfoChanges);
    table(&programs)->item(0, 0)->setText("p");
    expectError("The input directory is not valid");
    // The path exists but is a file, so this shows that existence is not enough. The cell is
    // emptied, and the record with it, while the label typed before stays.
    table(&programs)->item(0, 1)->setText(folder.path("census.vxdb"));
    QCOMPARE(tableText(&programs), QStringList{"p|"});
    QCOMPARE(recordText(*programs.data()), QStringList{"p|"});
    // Two cells were set but only one change is signalled: the refused location does not count as
    // an edit.
    QCOMPARE(changes.count(), 1);

    // A saved directory deleted since is reported and emptied, without marking the record.
    auto record = rows(2, folder.path("work"));
    record->directories[1].location = folder.path("gone");
    expectError("The input directory is not valid");
    programs.setData(record);
    QCOMPARE(recordText(*record), (QStringList{"r0|" + folder.path("work"), "r1|"}));
    QVERIFY(!record->modified);
  }

  // Three presses go through the checks in their order: first the row's reference, then the
  // working directory, and only then the directory dialog, which opens in the working directory.
  // Each press meets one condition more than the one before.
  void locateNeedsAReferenceAndAWorkingDirectory() {
    ProjectFolder folder;
    ProgramsTab programs;
    expectError("Please, you have to input first the reference field before locating a file");
    press(&programs, "btnLocate");
    table(&programs)->item(0, 0)->setText("p");
    expectError("Please, you have to input first a working directory in general tab before locating a file");
    press(&programs, "btnLocate");
    programs.setWorkDir(folder.path("work"));
    prompter().answer(folder.path("work/progs"), [&](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Locate the proper directory"));
      QCOMPARE(prompt.folder, folder.path("work"));
    });
    press(&programs, "btnLocate");
    QCOMPARE(recordText(*programs.data()), QStringList{"p|" + folder.path("work/progs")});
  }

  void removeClearAndMove() {
    ProjectFolder folder;
    const QString w = folder.path("work");
    SelectionsTab selections;
    auto record = rows(3, w);
    selections.setData(record);
    QSignalSpy changes(&selections, &VorProjectFeature::featureInfoChanges);
    // No row has been chosen since setData(), and the press moves row 0, so a newly loaded table
    // already has its first row active.
    press(&selections, "btnDown");
    QCOMPARE(recordText(*record), (QStringList{"r1|" + w, "r0|" + w, "r2|" + w}));
    QCOMPARE(tableText(&selections), recordText(*record));
    // The active cell goes with the moved row, now row 1, held as the point's y. That is why the
    // next Up brings the same row back.
    QCOMPARE(selections.activeCell(), QPoint(0, 1));
    press(&selections, "btnUp");
    QCOMPARE(recordText(*record), (QStringList{"r0|" + w, "r1|" + w, "r2|" + w}));
    QCOMPARE(changes.count(), 2);

    // No move past a row with an empty cell, none down from the last row.
    table(&selections)->item(1, 1)->setText("");
    // Makes row 2 active without a mouse event. Up is then blocked by row 1, whose location was
    // just emptied, and Down by the end of the table, so both presses leave the order alone.
    table(&selections)->selectRow(2);
    selections.onTableWidgetCellDoubleClicked(2, 0);
    press(&selections, "btnUp");
    press(&selections, "btnDown");
    QCOMPARE(recordText(*record), (QStringList{"r0|" + w, "r1|", "r2|" + w}));

    press(&selections, "btnRemove");
    QCOMPARE(recordText(*record), (QStringList{"r0|" + w, "r1|"}));
    QCOMPARE(tableText(&selections), recordText(*record));
    press(&selections, "btnClear");
    // After Clear the table keeps one blank row to type in while the record holds no entries, so
    // here the two differ. Remove on that blank row leaves it in place.
    QCOMPARE(tableText(&selections), QStringList{"|"});
    QVERIFY(record->directories.isEmpty());
    press(&selections, "btnRemove");
    QCOMPARE(tableText(&selections), QStringList{"|"});
    QVERIFY(record->modified);
  }

  // A single blank row counts as complete because it means that there are no elements. As soon as
  // there are two rows, both cells of each must be filled, wherever the blank one stands.
  void tableCompleteness_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("complete");
    QTest::newRow("one empty row") << QStringList{"|"} << true;
    QTest::newRow("one full row") << QStringList{"a|$"} << true;
    QTest::newRow("reference without location") << QStringList{"a|"} << false;
    QTest::newRow("empty second row") << QStringList{"a|$", "|"} << false;
    QTest::newRow("empty first of two") << QStringList{"|", "a|$"} << false;
    QTest::newRow("two full rows") << QStringList{"a|$", "b|$"} << true;
  }
  void tableCompleteness() {
    // This variable hides the helper function rows(), so the record is built by hand below.
    QFETCH(QStringList, rows);
    QFETCH(bool, complete);
    ProjectFolder folder;
    auto record = std::make_shared<ProjectFeatureData>();
    // "a|$" becomes label "a" and the existing work folder, "|" becomes two empty strings. The
    // folder must be real, because setData() empties a location that is not a directory and shows
    // an error.
    for (const QString& row : rows)
      record->directories.append(ElementDirectory{row.section('|', 0, 0),
                                                  QString(row.section('|', 1)).replace("$", folder.path("work"))});
    MapsTab maps;
    maps.setData(record);
    QCOMPARE(maps.isTableComplete("Maps Tab"), complete);
    if (!complete) QCOMPARE(maps.errorText(), QString("The reference and location data table of Maps Tab is incomplete"));
  }

  // The file is looked at only when the box is checked. The last row points to a dictionary file
  // and still passes: the rule asks that the file exists, not what kind it is.
  void defaultSelectionRule_data() {
    QTest::addColumn<bool>("use");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("message");
    QTest::newRow("not used") << false << "" << "";
    QTest::newRow("used without a file")
        << true << "" << "Selection default has to be informed because the 'Use selection default' checkbox is checked";
    QTest::newRow("used with a missing file") << true << "$/none.json" << "Default selection directory does not exist\n";
    QTest::newRow("used with a file") << true << "$/census.vxdb" << "";
  }
  void defaultSelectionRule() {
    QFETCH(bool, use);
    QFETCH(QString, selection);
    QFETCH(QString, message);
    ProjectFolder folder;
    SelectionsTab selections;
    selections.findChild<QCheckBox*>("cbUse")->setChecked(use);
    // replace() expands the "$" in selection itself, so the comparison with defaultValue below is
    // made against the full path.
    typeInto(&selections, "leDefaultSelection", selection.replace("$", folder.root()));
    QCOMPARE(selections.isDefaultSelectionValid(), message.isEmpty());
    QCOMPARE(selections.errorText(), message);
    // The record follows the widgets even when the rule is broken; validation reports a fault but
    // does not undo the input.
    QCOMPARE(selections.data()->useDefault, use);
    QCOMPARE(selections.data()->defaultValue, selection);
  }

  // Unlike the row's Locate button, this one opens its dialog on a fresh panel with no reference
  // and no working directory. The chosen path goes into the record as it is and marks it modified.
  void locatingTheDefaultSelection() {
    SelectionsTab selections;
    prompter().answer(QString("/data/sels/adults.json"), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Locate Selection Files"));
      QCOMPARE(prompt.filters, QString("VorX Selection files (*.json *.JSON)"));
    });
    press(&selections, "btnDefault");
    QCOMPARE(selections.data()->defaultValue, QString("/data/sels/adults.json"));
    QVERIFY(selections.data()->modified);
  }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file, so its
// meta-object code has to be compiled together with it.
VORX_GUI_TEST_MAIN(ProjectPanelsTest)
#include "project_panels_test.moc"
