// The RUNDEF form: the inline tab follows the selection box, the element table's Add, Remove and
// Clear, the code size, the style fields' checks, and a text read into the controls.

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "filter_tab.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "rundef_central_widget.h"
#include "rundef_fixture.h"
#include "scratch_dir.h"
#include "style_file_field.h"
#include "tfrm_project.h"

using namespace rundeffixture;

namespace {

// Finds a control by its type and its object name. A name that no longer matches the form stops
// the program with that name, instead of a crash on a null pointer later.
template <typename T>
T* child(QWidget* form, const char* name) {
  T* found = form->findChild<T*>(name);
  if (found == nullptr) qFatal("no child %s", name);
  return found;
}

// The selection's clear button, not the filter panel's of the same name.
QPushButton* selectionClear(QWidget* form) {
  // The button must stay a direct child of the page tab_2. Searching deeper could return the
  // filter panel's button, and moving this one into a container would make the result null.
  return child<QWidget>(form, "tab_2")->findChild<QPushButton*>("btnClear", Qt::FindDirectChildrenOnly);
}

// Gives each element as "entity:code". A row whose code has not been typed yet reads "PROV:".
QStringList rows(QWidget* form) {
  auto* table = child<QTableWidget>(form, "twTable");
  QStringList texts;
  for (int row = 0; row < table->rowCount(); ++row)
    texts.append(table->item(row, 0)->text() + ":" + table->item(row, 1)->text());
  return texts;
}

// A style or selection file only has to exist for these tests, so an empty JSON object is enough
// content.
QString writeFile(const ScratchDir& scratch, const std::string& name) {
  return QString::fromStdString(scratch.write(name, "{}"));
}

}  // namespace

// The tests drive the form through its child widgets and public slots, then check the result in
// form(), which gives the state of the controls, or in buildRundefText(), which gives the command
// written from them.
class RundefCentralWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    openCensus();
    vortest::gui::prompter().reset();
  }

  // Each row is a list of steps carried out in order on a fresh form. The tab must depend on the
  // last step alone, whatever was chosen before.
  void theInlineTabShowsOnlyWhileTheInlineEntryIsCurrent_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("shown");
    QTest::newRow("at start") << QStringList() << false;
    QTest::newRow("inline") << QStringList{"inline"} << true;
    QTest::newRow("inline, then the empty entry") << QStringList{"inline", "empty"} << false;
    QTest::newRow("inline, then a file") << QStringList{"inline", "file"} << false;
    QTest::newRow("inline, then clear") << QStringList{"inline", "clear"} << false;
    QTest::newRow("a file, then inline again") << QStringList{"file", "inline"} << true;
  }

  void theInlineTabShowsOnlyWhileTheInlineEntryIsCurrent() {
    QFETCH(QStringList, steps);
    QFETCH(bool, shown);
    RundefCentralWidget form(QString{});
    auto* selection = child<QComboBox>(&form, "cbSelection");
    for (const QString& step : steps) {
      // The inline entry is the last one, and a chosen file is inserted before it, so its index
      // has to be worked out from the count each time. Index 0 is the empty entry.
      if (step == "inline") selection->setCurrentIndex(selection->count() - 1);
      if (step == "empty") selection->setCurrentIndex(0);
      if (step == "file") form.on_rundefSelection("/sel/areas.json");
      if (step == "clear") selectionClear(&form)->click();
    }
    // The visible tab, the entry's place at the end of the box and the flag in form() must agree
    // after every sequence.
    QCOMPARE(form.isInlineTabShown(), shown);
    QCOMPARE(selection->itemText(selection->count() - 1), QString("SELECTION INLINE"));
    QCOMPARE(form.form().inlineSelection, shown);
  }

  void aChosenFileGoesBeforeTheInlineEntry() {
    RundefCentralWidget form(QString{});
    auto* selection = child<QComboBox>(&form, "cbSelection");
    form.on_rundefSelection("/sel/a.json");
    // Choosing the same file again selects the entry already there. The file stays at index 2 with
    // the inline entry behind it at 3; a duplicate would raise the count to five.
    form.on_rundefSelection("/sel/a.json");
    QCOMPARE(selection->count(), 4);
    QCOMPARE(selection->currentIndex(), 2);
    QCOMPARE(form.form().selectionFile, QString("/sel/a.json"));
    // A form opened without a text writes the default name my_program.
    QCOMPARE(form.buildRundefText().text, QString("rundef my_program\n\tselection \"/sel/a.json\"\n"));
  }

  void addAppendsARowOfTheChosenEntityOnlyWhenEveryRowIsComplete() {
    RundefCentralWidget form(QString{});
    auto* entities = child<QComboBox>(&form, "cbEntities");
    QCOMPARE(entities->findText("HOUSEHOLD"), -1);
    entities->setCurrentText("PROV");
    QCOMPARE(entities->currentText(), QString("PROV"));
    // The size shown is the code length of the chosen entity, two characters for PROV as in "01".
    QCOMPARE(child<QLabel>(&form, "lbSize")->text(), QString("Code Size: 2"));
    auto* add = child<QPushButton>(&form, "btnAdd");
    auto* table = child<QTableWidget>(&form, "twTable");
    add->click();
    // The second click finds the first row still without a code and adds nothing, so one row is
    // left. It is ignored silently: no message is expected at the end of the test.
    add->click();
    QCOMPARE(rows(&form), QStringList({"PROV:"}));
    QCOMPARE(table->currentRow(), 0);
    // A quote is dropped from a typed code, because the command writes the code between quotes:
    // 0"1 becomes 01. The row is then complete and the next Add works.
    table->item(0, 1)->setText("0\"1");
    add->click();
    QCOMPARE(rows(&form), QStringList({"PROV:01", "PROV:"}));
    // Remove takes the selected row. With row 0 selected, PROV:01 goes and the incomplete PROV:
    // stays.
    table->selectRow(0);
    child<QPushButton>(&form, "btnRemove")->click();
    QCOMPARE(rows(&form), QStringList({"PROV:"}));
    child<QPushButton>(&form, "btnClearInline")->click();
    QCOMPARE(rows(&form), QStringList());
    QCOMPARE(shownMessages(), QStringList());
  }

  // Only entities the engine selects by code are offered, the root not among them; the first is
  // current, so Add at once writes a selection that compiles.
  void theInlineEntitiesAreThoseTheEngineSelects() {
    RundefCentralWidget form(QString{});
    auto* entities = child<QComboBox>(&form, "cbEntities");
    QCOMPARE(entities->count(), 1);
    QCOMPARE(entities->findText("COUNTRY"), -1);
    QCOMPARE(entities->currentText(), QString("PROV"));
    auto* selection = child<QComboBox>(&form, "cbSelection");
    selection->setCurrentIndex(selection->count() - 1);
    child<QPushButton>(&form, "btnAdd")->click();
    child<QTableWidget>(&form, "twTable")->item(0, 1)->setText("01");
    const QString text = form.buildRundefText().text;
    QVERIFY2(text.contains("PROV"), qPrintable(text));
    // The command is compiled by the real engine with a table command behind it, and an empty
    // message list means that it was accepted.
    const QStringList messages = vortest::gui::compileWithEngine(text + "table t frequency PERSON.SEX\n", censusPath());
    QVERIFY2(messages.isEmpty(), qPrintable(text + messages.join('\n')));
  }

  void addStopsAtTheMostElements() {
    RundefCentralWidget form(QString{});
    // The rows are filled up to the limit with complete codes, so the Add below is refused for the
    // limit and not for a missing code.
    for (int row = 0; row < RundefCentralWidget::kMaxElements; ++row) form.appendElement("PROV", "01");
    expectError("The maximum elements number has been reached");
    child<QPushButton>(&form, "btnAdd")->click();
    QCOMPARE(child<QTableWidget>(&form, "twTable")->rowCount(), RundefCentralWidget::kMaxElements);
    QCOMPARE(shownMessages().size(), 1);
  }

  void theControlsMakeTheCommand() {
    RundefCentralWidget form(QString{});
    auto* selection = child<QComboBox>(&form, "cbSelection");
    // The inline entry must be current for the element rows to count as the selection; form()
    // reports an inline selection only then.
    selection->setCurrentIndex(selection->count() - 1);
    // appendElement takes an entity by name without looking it up in the entity box, which offers
    // only PROV for this census. The rows are joined with "or" in table order.
    form.appendElement("COUNTY", "05");
    form.appendElement("DISTRICT", "0503");
    child<QLineEdit>(&form, "leFilter")->setText("PERSON.SEX = 1");
    QCOMPARE(form.buildRundefText().text,
             QString("rundef my_program\n\tselection COUNTY = \"05\" or DISTRICT = \"0503\"\n\tfilter PERSON.SEX = 1\n"));
  }

  void aStyleFieldTakesAnExistingFileAndRefusesAMissingOne() {
    ScratchDir scratch;
    const QString style = writeFile(scratch, "table.json");
    RundefCentralWidget form(QString{});
    StyleFileField* field = form.tableStyleField();
    QLineEdit* edit = field->edit();
    // The original tool tip is kept for later: the field shows the accepted path as its tip and
    // must return to this hint once it is emptied.
    const QString hint = edit->toolTip();

    edit->setText(style);
    // setText() emits neither textEdited nor editingFinished, so the test emits them itself to
    // stand for typing and leaving the field.
    emit edit->textEdited(style);
    QCOMPARE(edit->toolTip(), style);
    emit edit->editingFinished();
    QCOMPARE(field->acceptedPath(), style);
    QCOMPARE(form.form().tableStyle, style);

    // Leaving the field while the refusal is shown finishes editing once more: one message only.
    const QString missing = QString::fromStdString(scratch.path("missing.json"));
    // The callback runs while the refusal is on screen and finishes editing a second time from
    // inside it. The field must ignore that nested call, or a second message would appear.
    vortest::gui::prompter().answer(QMessageBox::Ok, [edit](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("The input [%1] table style file does not exists").arg(edit->text()));
      emit edit->editingFinished();
    });
    edit->setText(missing);
    emit edit->editingFinished();
    QCOMPARE(shownMessages().size(), 1);
    // A refused path falls back to the last accepted one, in the text, the tool tip and the
    // accepted path alike.
    QCOMPARE(field->fullPath(), style);
    QCOMPARE(edit->toolTip(), style);
    QCOMPARE(field->acceptedPath(), style);

    // An emptied field is a valid input: it drops the accepted path without a message. The last
    // check finds no messages although one was counted above, because shownMessages() hands over
    // what it has gathered and starts afresh.
    edit->clear();
    emit edit->textEdited(QString());
    emit edit->editingFinished();
    QCOMPARE(edit->toolTip(), hint);
    QCOMPARE(form.form().tableStyle, QString());
    QCOMPARE(shownMessages(), QStringList());
  }

  void aStyleFieldWithoutAnAcceptedPathIsEmptiedOnARefusal() {
    RundefCentralWidget form(QString{});
    QLineEdit* edit = form.mapStyleField()->edit();
    // No path was accepted before, so there is nothing to fall back to and the field becomes
    // empty. The message names the kind of style, here the map.
    expectError("The input [/no/such/map.json] map style file does not exists");
    edit->setText("/no/such/map.json");
    emit edit->editingFinished();
    QCOMPARE(edit->text(), QString());
    QCOMPARE(form.form().mapStyle, QString());
  }

  void aLongStylePathIsShownShortenedAndWrittenWhole() {
    ScratchDir scratch;
    const std::string folder = scratch.path("a_rather_long_folder_name/another_long_folder_name");
    std::filesystem::create_directories(folder);
    const QString style = QString::fromStdString(folder) + "/graph-style.json";
    ScratchDir::writeTo(style.toStdString(), "{}");
    RundefCentralWidget form(QString{});
    QLineEdit* edit = form.graphStyleField()->edit();
    // At 160 pixels the long path cannot fit, which forces the shortened form with "..." that
    // still ends in the file name. Only the displayed text is cut: the tool tip and form() keep
    // the full path, so code that needs the path must not read it from the edit.
    edit->resize(160, edit->height());
    form.on_selectionGraphFile(style);
    QVERIFY2(edit->text().contains("..."), qPrintable(edit->text()));
    QVERIFY(edit->text().endsWith("graph-style.json"));
    QCOMPARE(edit->toolTip(), style);
    QCOMPARE(form.form().graphStyle, style);
    edit->resize(2000, edit->height());
    // The form is not shown, and Qt holds back resize events for hidden widgets, so the test asks
    // for the new fit itself. The full path must come back from the stored value.
    form.graphStyleField()->refit();
    QCOMPARE(edit->text(), style);
  }

  void aTextIsReadIntoTheControls() {
    ScratchDir scratch;
    const QString graph = writeFile(scratch, "graph.json");
    // The text is read inside the constructor, so the expected refusal has to be announced before
    // the form exists.
    expectError("The input [/no/such/table.json] table style file does not exists");
    // The text mixes spellings and order on purpose: OR in capitals, both = and ==, and
    // filterlabel after decimals. Both comparisons must become element rows.
    RundefCentralWidget form("rundef census title \"Households 2010\" selection PROV = \"01\" OR PROV == \"02\" "
                             "filter NOT (PERSON.AGE > 5) decimals 1 filterlabel \"Young\" tablestyle "
                             "\"/no/such/table.json\" graphstyle \"" + graph + "\"");
    QCOMPARE(shownMessages().size(), 1);
    // Reading an inline selection makes its tab available, but the form still opens on tab_2.
    QCOMPARE(child<QTabWidget>(&form, "rundefTabWidget")->currentWidget()->objectName(), QString("tab_2"));
    QCOMPARE(child<QLineEdit>(&form, "leName")->text(), QString("census"));
    QCOMPARE(child<QLineEdit>(&form, "leTitle")->text(), QString("Households 2010"));
    QCOMPARE(child<QComboBox>(&form, "cbSelection")->currentText(), QString("SELECTION INLINE"));
    QVERIFY(form.isInlineTabShown());
    QCOMPARE(rows(&form), QStringList({"PROV:01", "PROV:02"}));
    QCOMPARE(child<QLineEdit>(&form, "leFilter")->text(), QString("NOT (PERSON.AGE > 5)"));
    QCOMPARE(child<QLineEdit>(&form, "leDecimals")->text(), QString("1"));
    QCOMPARE(child<QLineEdit>(&form, "leLabelFilter")->text(), QString("Young"));
    // The missing table style leaves its own field empty and does not stop the reading: the graph
    // style behind it in the text is still accepted.
    QCOMPARE(form.tableStyleField()->edit()->text(), QString());
    QCOMPARE(form.graphStyleField()->acceptedPath(), graph);
  }

  void aTextWithAFileAndWithoutANameKeepsTheRest() {
    // SELECTION follows RUNDEF directly and must be taken as the clause keyword, not as the name,
    // so the name stays empty. The backslashes of the path are kept as they are.
    RundefCentralWidget form("RUNDEF SELECTION \"C:\\sel\\capital.json\"");
    auto* selection = child<QComboBox>(&form, "cbSelection");
    QCOMPARE(child<QLineEdit>(&form, "leName")->text(), QString());
    QCOMPARE(selection->currentText(), QString("C:\\sel\\capital.json"));
    // The file read from the text takes the place just before the inline entry, the same as a file
    // chosen by hand.
    QCOMPARE(selection->currentIndex(), selection->count() - 2);
    QVERIFY(!form.isInlineTabShown());
    QCOMPARE(child<QLineEdit>(&form, "leTitle")->text(), QString());
  }

  // With a dictionary open on its own, each chooser asks for a file outside the project at once.
  void theChoosersTakeAFileOutsideAProject() {
    ScratchDir scratch;
    const QString areas = writeFile(scratch, "areas.json");
    const QString table = writeFile(scratch, "table.json");
    // The file kind is shared by the whole program. It is set back to 0 before the first
    // comparison, because a failing QCOMPARE leaves the slot at once and would pass the changed
    // value on to later tests.
    TfrmProject::setOpenedFileKind(1);
    RundefCentralWidget form(QString{});
    // Each answer is queued before its click, since the chooser asks and gets its reply while
    // click() is still running.
    vortest::gui::prompter().answer(areas);
    child<QPushButton>(&form, "btnOpen")->click();
    vortest::gui::prompter().answer(table);
    child<QPushButton>(&form, "btnTableFileName")->click();
    TfrmProject::setOpenedFileKind(0);
    const auto prompts = vortest::gui::prompter().prompts();
    QCOMPARE(prompts.size(), 2);
    QCOMPARE(prompts.first().title, QString("Locate Selection files"));
    QCOMPARE(form.form().selectionFile, areas);
    QCOMPARE(form.form().tableStyle, table);
    child<QPushButton>(&form, "btnClearTable")->click();
    QCOMPARE(form.form().tableStyle, QString());
  }

  void theHelpPanelExplainsTheControlUnderTheMouse() {
    RundefCentralWidget form(QString{});
    QEvent enter(QEvent::Enter);
    // sendEvent() delivers the event at once and does not take ownership, so an event on the stack
    // is enough and no real mouse is needed. The help text must be in the panel as soon as the
    // call returns.
    QApplication::sendEvent(child<QLineEdit>(&form, "leDecimals"), &enter);
    QCOMPARE(child<QPlainTextEdit>(&form, "plainTextEdit")->toPlainText(),
             QString("Number of decimal places to be used by all table commands. The default is established in "
                     "Preferences."));
  }
};

VORX_GUI_TEST_MAIN(RundefCentralWidgetTest)
#include "rundef_central_widget_test.moc"
