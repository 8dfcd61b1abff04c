// The TABLE assistant's window: its tabs as methods and optional pages come and go, its title,
// its hints, and what Save does with the optional pages' clauses and checks.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "assistant_makers.h"
#include "assistant_table_list_model.h"
#include "common_function_tab.h"
#include "filter_tab.h"
#include "gui_test_main.h"
#include "install_table_assistant.h"
#include "presentation_tab.h"
#include "save_tab.h"
#include "settings_resources.h"
#include "styles_tab.h"
#include "table_assistant_common_list_view.h"
#include "table_assistant_fixture.h"
#include "table_assistant_window.h"
#include "table_central_widget.h"
#include "tfrm_project.h"

using namespace tablefixture;

namespace {

QStringList captions(const TableAssistantWindow* window) {
  QStringList texts;
  QTabWidget* tabs = window->central()->tabWidget();
  for (int index = 0; index < tabs->count(); ++index) texts << tabs->tabText(index);
  return texts;
}

// Delivers an Enter event without moving a mouse. sendEvent returns after the event is handled, so
// a caller can read the help pane straight away.
void enter(QObject* target) {
  QEvent event(QEvent::Enter);
  QApplication::sendEvent(target, &event);
}

// A window on FREQUENCY of PERSON.SEX and PERSON.AGE, with the Save page on.
CommonFunctionTab* frequencyWithSavePage(OpenWindow& open) {
  // The method comes first because it brings the page whose list takes the drop. With the table
  // name T5, the two variables make Save emit two commands, T5N1 and T5N2.
  open.choose("FREQUENCY");
  CommonFunctionTab* page = open.window->commonFunctionTab();
  dropVariables(page->variablesList()->listModel(), {"PERSON.SEX", "PERSON.AGE"});
  open.window->saveAction()->trigger();
  return page;
}

}  // namespace

// The tests share one program's state: the census, the prompter, the settings and the installed
// translators. Tests that change the project kind or the translator put them back at their end.
class TableAssistantWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    openCensus();
    // The language catalogues, as the program registers them at start.
    vorxsettings::initResources();
  }
  // Qt Test calls this before each test function and again before each data row, so shownMessages
  // holds only the boxes of the current row.
  void init() { vortest::gui::prompter().reset(); }

  void opensEmptyOnFrequency() {
    // The braces matter: with parentheses the compiler would read this line as the declaration of
    // a function.
    TableAssistantWindow window{QString()};
    QVERIFY(window.isValid());
    QCOMPARE(captions(&window), (QStringList{"Table", "Frequency"}));
    QCOMPARE(window.central()->tabWidget()->currentIndex(), 0);
    QVERIFY(window.commonFunctionTab() != nullptr);
    // A window opened without a text proposes a name of its own, a T followed by one to three
    // digits, such as T5.
    QVERIFY(window.central()->tableName().contains(QRegularExpression("^T[0-9]{1,3}$")));
  }

  // The shell's factory makes the window, and each command reaches the editor's connection too.
  void registersWithTheShell() {
    installTableAssistant();
    std::unique_ptr<AssistantWindowFrame> frame(workbenchWindows().assistant(AssistantKind::Table, "", nullptr));
    // The factory returns the base frame; the cast gives null if it made any other kind of window.
    auto* window = qobject_cast<TableAssistantWindow*>(frame.get());
    QVERIFY(window != nullptr);
    window->central()->setFunction("QUANTILE");
    dropVariables(window->commonFunctionTab()->variablesList()->listModel(), {"PERSON.AGE", "HOUSEHOLD.ROOMS"});
    // This spy listens to the base frame's signal, while OpenWindow::save listens to saveTable.
    // Together they cover both ways a command leaves the window.
    QSignalSpy editor(window, &AssistantWindowFrame::saveAssistant);
    window->save();
    QCOMPARE(editor.size(), 2);
    QVERIFY(editor.at(1).at(0).toString().contains("\tof HOUSEHOLD.ROOMS\n"));
  }

  // Opened on a selected command: no method, no page, and Save does nothing at all.
  void opensOnTextWithoutMethod() {
    OpenWindow open("T", "table T frequency PERSON.SEX\n");
    QVERIFY(!open.window->isValid());
    QCOMPARE(open.window->central()->functionIndex(), -1);
    QCOMPARE(captions(open.window), QStringList{"Table"});
    // Save must neither emit a command nor show an error box: a window that is not valid stays
    // silent.
    QCOMPARE(open.save(), QStringList());
    QCOMPARE(shownMessages(), QStringList());
  }

  void titlesCountWindows() {
    TableAssistantWindow first{QString()};
    TableAssistantWindow second{QString()};
    // The counter runs on through the whole program, so the test reads the first number instead of
    // expecting 1. If the first title ends in _7, the second must end in _8.
    const int number = first.windowTitle().section('_', 1).toInt();
    QCOMPARE(first.windowTitle(), "TABLE Assistant_" + QString::number(number));
    QCOMPARE(second.windowTitle(), "TABLE Assistant_" + QString::number(number + 1));
  }

  // Optional pages append in the order checked; the method page stays at position 1.
  void optionalPagesAndMethodSwitch() {
    OpenWindow open;
    TableAssistantWindow* window = open.window;
    for (QAction* action :
         {window->filterAction(), window->presentationAction(), window->stylesAction(), window->saveAction()})
      action->trigger();
    QCOMPARE(captions(window), (QStringList{"Table", "Frequency", "Filter", "Presentation", "Styles", "Save"}));
    // A page becomes current when it is added; Save came last and so stands at position 5.
    QCOMPARE(window->central()->tabWidget()->currentIndex(), 5);

    // Triggering a checked action takes its page away, and the accessor then answers null. Code
    // that holds a page pointer must fetch it again after such a change.
    window->presentationAction()->trigger();
    QCOMPARE(captions(window), (QStringList{"Table", "Frequency", "Filter", "Styles", "Save"}));
    QVERIFY(window->presentationTab() == nullptr);
    // The page returns at the end, behind Save, and not at its former position between Filter and
    // Styles.
    window->presentationAction()->trigger();
    QCOMPARE(captions(window), (QStringList{"Table", "Frequency", "Filter", "Styles", "Save", "Presentation"}));
    QCOMPARE(window->presentationTab()->title(), QString());

    // The list and the weight are filled so that the checks after the switch can tell a fresh page
    // from the old one: Average must start with no variables and no weight.
    dropVariables(window->commonFunctionTab()->variablesList()->listModel(), {"PERSON.SEX"});
    window->commonFunctionTab()->weightEdit()->setText("HOUSEHOLD.HHWEIGHT");
    open.choose("AVERAGE");
    QCOMPARE(captions(window), (QStringList{"Table", "Average", "Filter", "Styles", "Save", "Presentation"}));
    QCOMPARE(window->central()->tabWidget()->currentIndex(), 1);
    QCOMPARE(window->commonFunctionTab()->variablesList()->rowCount(), 0);
    QCOMPARE(window->commonFunctionTab()->weightEdit()->text(), QString());
    open.choose("VIEW");
    QCOMPARE(captions(window), (QStringList{"Table", "View", "Filter", "Styles", "Save", "Presentation"}));
    // Searches all descendants, so a former method page that was only taken out of the tabs but
    // still belonged to the window would be counted too.
    QCOMPARE(window->findChildren<QWidget*>("functionTab").size(), 1);
  }

  // "weighted" tells whether the weight and tally tabs are enabled, "byLists" whether the BY panel
  // is offered. A method without a common function page has both false.
  void captionsAndPages_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("weighted");
    QTest::addColumn<bool>("byLists");
    QTest::newRow("average") << "AVERAGE" << "Average" << true << true;
    QTest::newRow("minimum") << "MINIMUM" << "Minimum" << false << true;
    QTest::newRow("maximum") << "MAXIMUM" << "Maximum" << false << true;
    QTest::newRow("gini") << "GINI" << "Gini Coefficient" << true << false;
    QTest::newRow("stats") << "STATS" << "Stats" << true << false;
    QTest::newRow("arealist") << "AREALIST" << "AreaList" << false << false;
    QTest::newRow("tablist") << "TABLIST" << "Tablelist" << false << false;
    QTest::newRow("tabop") << "TABOP" << "Tabop" << false << false;
  }
  void captionsAndPages() {
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(bool, weighted);
    QFETCH(bool, byLists);
    OpenWindow open;
    open.choose(key);
    QCOMPARE(open.window->central()->tabWidget()->tabText(1), caption);
    CommonFunctionTab* page = open.window->commonFunctionTab();
    // The null test comes first because some methods have no common function page; for them the
    // expression is false, which is what their rows expect.
    QCOMPARE(page != nullptr && page->weightTallyTabs()->isEnabled(), weighted);
    // isHidden is asked because this window is not shown: isVisible would be false for the panel
    // in either case.
    QCOMPARE(page != nullptr && !page->byPanel()->isHidden(), byLists);
  }

  // A method page chosen with a table name becomes current; without one it does not.
  void newMethodPageCurrentOnlyWithName() {
    OpenWindow named("T");
    named.choose("SUM");
    QCOMPARE(named.window->central()->tabWidget()->currentIndex(), 1);
    // The empty name replaces the one the window proposed for itself, which would otherwise count
    // as a table name.
    OpenWindow unnamed("");
    unnamed.choose("SUM");
    QCOMPARE(unnamed.window->central()->tabWidget()->currentIndex(), 0);
  }

  void hints() {
    OpenWindow open;
    QPlainTextEdit* pane = open.window->central()->helpPane();
    // The signal is emitted by hand, as no pointer hovers over the button in a test.
    emit open.window->filterAction()->hovered();
    QVERIFY(pane->toPlainText().startsWith("The Filter button enables"));
    QVERIFY(pane->toPlainText().endsWith("The FILTER clause is optional."));
    // Hovering over Presentation leaves the pane as it was, so the text of the Filter button is
    // still expected.
    emit open.window->presentationAction()->hovered();
    QVERIFY(pane->toPlainText().startsWith("The Filter button enables"));
    // The filter page reaches the central form by name.
    open.window->filterAction()->trigger();
    // The group box is found by its object name; if that name changed, findChild would answer null
    // and there would be nothing to send the event to.
    enter(open.window->filterTab()->findChild<QGroupBox*>("gbFilter"));
    QVERIFY(pane->toPlainText().startsWith("You can write a filter expression"));
    enter(open.window->commonFunctionTab()->variablesList());
    QVERIFY(pane->toPlainText().startsWith("Each of these boxes represent a table dimension."));
  }

  // Each choice of the Save page writes its clause, and the engine takes it without a message.
  void savePageClauses_data() {
    QTest::addColumn<QString>("tableType");
    QTest::addColumn<bool>("overwriteTable");
    QTest::addColumn<QString>("graphType");
    QTest::addColumn<QString>("graphFormat");
    QTest::addColumn<bool>("overwriteGraph");
    QTest::addColumn<QString>("clauses");
    // "default" in a combo box writes no word at all. A chosen type goes before the file name; the
    // graph's format and then "overwrite" go after it.
    QTest::newRow("plain files") << "default" << false << "default" << "default" << false
                                 << "\toutfile \"out.xlsx\"\n\toutgraph \"g.bmp\"\n";
    QTest::newRow("xls, overwrite") << "XLS" << true << "BMP" << "Pie" << false
                                    << "\toutfile xls \"out.xlsx\" overwrite\n\toutgraph bmp \"g.bmp\" pie\n";
    // The file names are the same in every row: the type comes from the combo box, not from the
    // extension, so "emf" stands before "g.bmp".
    QTest::newRow("emf bar") << "default" << false << "EMF" << "Bar" << true
                             << "\toutfile \"out.xlsx\"\n\toutgraph emf \"g.bmp\" bar overwrite\n";
    QTest::newRow("wmf line") << "default" << false << "WMF" << "Line" << false
                              << "\toutfile \"out.xlsx\"\n\toutgraph wmf \"g.bmp\" line\n";
    // The caption and the keyword differ here: "Age Pyramid" is written as "pyramid".
    QTest::newRow("age pyramid") << "default" << false << "default" << "Age Pyramid" << false
                                 << "\toutfile \"out.xlsx\"\n\toutgraph \"g.bmp\" pyramid\n";
  }
  void savePageClauses() {
    QFETCH(QString, tableType);
    QFETCH(bool, overwriteTable);
    QFETCH(QString, graphType);
    QFETCH(QString, graphFormat);
    QFETCH(bool, overwriteGraph);
    QFETCH(QString, clauses);
    OpenWindow open;
    frequencyWithSavePage(open);
    SaveTab* page = open.window->saveTab();
    page->saveTableBox()->setChecked(true);
    page->saveGraphBox()->setChecked(true);
    page->tableFileEdit()->setText("out.xlsx");
    page->graphFileEdit()->setText("g.bmp");
    page->tableTypeCombo()->setCurrentText(tableType);
    page->overwriteTableBox()->setChecked(overwriteTable);
    page->graphTypeCombo()->setCurrentText(graphType);
    page->graphFormatCombo()->setCurrentText(graphFormat);
    page->overwriteGraphBox()->setChecked(overwriteGraph);
    const QStringList texts = open.save();
    // The clauses are repeated in full after each command, and both commands name the same files.
    // The added newline leaves a blank line behind each command.
    QCOMPARE(texts, (QStringList{"table T5N1 frequency PERSON.SEX\n" + clauses + "\n",
                                 "table T5N2 frequency PERSON.AGE\n" + clauses + "\n"}));
    // The messages are joined into one string so that a failure prints what the engine said and
    // not just a count.
    QCOMPARE(compileAll(texts).join("\n"), QString());
  }

  // A file name with its box unticked writes nothing.
  void untickedBoxesWriteNothing() {
    OpenWindow open;
    frequencyWithSavePage(open);
    open.window->saveTab()->tableFileEdit()->setText("out.xlsx");
    // value(0) gives an empty string when nothing was emitted, so the comparison fails with a
    // readable difference where at(0) would stop the program.
    QCOMPARE(open.save().value(0), "table T5N1 frequency PERSON.SEX\n\n");
  }

  // A ticked box without a file name stops the whole save, the first command included.
  void savePageCheckStopsEverything_data() {
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("message");
    QTest::newRow("table") << true << "Table filename must be informed";
    QTest::newRow("graph") << false << "Graph filename must be informed";
  }
  void savePageCheckStopsEverything() {
    QFETCH(bool, table);
    QFETCH(QString, message);
    QWidget container;
    OpenWindow open;
    // A successful save closes the window's parent, as clauseOrder checks. The visible container
    // stands in for that parent, so its staying open shows that the save was stopped.
    open.window->setParent(&container);
    container.show();
    frequencyWithSavePage(open);
    (table ? open.window->saveTab()->saveTableBox() : open.window->saveTab()->saveGraphBox())->setChecked(true);
    // The answer is queued before the save, because the box comes up while save is running and
    // needs its reply at that moment.
    vortest::gui::prompter().answer(QMessageBox::Ok);
    QCOMPARE(open.save(), QStringList());
    QCOMPARE(shownMessages(), QStringList{message});
    QVERIFY(container.isVisible());
    open.window->setParent(nullptr);
  }

  // Every optional page on: the clauses in their fixed order after each command; the window closes.
  void clauseOrder() {
    QWidget container;
    OpenWindow open;
    open.window->setParent(&container);
    container.show();
    frequencyWithSavePage(open);
    TableAssistantWindow* window = open.window;
    // The pages are switched on as Save, Styles, Filter, Presentation, an order unlike that of the
    // clauses below, so the clauses cannot simply follow the tabs.
    for (QAction* action : {window->stylesAction(), window->filterAction(), window->presentationAction()})
      action->trigger();
    window->presentationTab()->decimalsEdit()->setText("1");
    // The blanks around the title belong to it and must appear inside the quotes of the command.
    window->presentationTab()->titleEdit()->setText(" Pop ");
    window->filterTab()->filterEdit()->setText("PERSON.AGE >= 15");
    window->saveTab()->saveTableBox()->setChecked(true);
    window->saveTab()->tableFileEdit()->setText("out.xlsx");
    window->saveTab()->saveGraphBox()->setChecked(true);
    window->saveTab()->graphFileEdit()->setText("g.bmp");
    window->stylesTab()->graphEdit()->setText("g.json");
    window->stylesTab()->mapEdit()->setText("m.json");
    window->stylesTab()->tableEdit()->setText("t.json");
    const QStringList texts = open.save();
    QCOMPARE(texts.size(), 2);
    // The fixed order is decimals, title, filter, outfile, outgraph, graphstyle, mapstyle,
    // tablestyle. The second command is compared, which shows that the clauses are not written for
    // the first one only.
    QCOMPARE(texts.at(1), "table T5N2 frequency PERSON.AGE\n\tdecimals 1\n\ttitle \" Pop \"\n\tfilter PERSON.AGE >= 15\n"
                          "\toutfile \"out.xlsx\"\n\toutgraph \"g.bmp\"\n\tgraphstyle \"g.json\"\n"
                          "\tmapstyle \"m.json\"\n\ttablestyle \"t.json\"\n\n");
    // The container was shown above; a completed save hides it, in contrast to the refused save in
    // savePageCheckStopsEverything.
    QVERIFY(!container.isVisible());
    open.window->setParent(nullptr);
  }

  // What the command language cannot carry is refused before anything is emitted.
  void unwritableTextsRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    // The rows with a bad name leave the title empty and the row with a bad title has a good name,
    // so one fault at a time can cause the refusal.
    QTest::newRow("table name with a blank") << "my table" << "" << "my table";
    QTest::newRow("reserved table name") << "SORT" << "" << "SORT";
    QTest::newRow("title with a double quote") << "T" << "a \"b\"" << "a \"b\"";
  }
  void unwritableTextsRefused() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, message);
    OpenWindow open(name);
    open.choose("STATS");
    // The list needs a variable, or the refusal could come from the check for an empty list and
    // not from the text under test.
    dropVariables(open.window->commonFunctionTab()->variablesList()->listModel(), {"PERSON.AGE"});
    open.window->presentationAction()->trigger();
    open.window->presentationTab()->titleEdit()->setText(title);
    vortest::gui::prompter().answer(QMessageBox::Ok);
    QCOMPARE(open.save(), QStringList());
    // Exactly one box is expected: the save ends at the first refusal and does not go on to report
    // more.
    QCOMPARE(shownMessages().size(), 1);
    QVERIFY2(shownMessages().at(0).contains(message), qPrintable(shownMessages().at(0)));
  }

  // The message depends on the method: those that list variables share one text, while AREALIST
  // and TABLIST each have their own.
  void emptyListsRefused_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("frequency") << "FREQUENCY" << "Table requires at least one variable in the Variable list";
    QTest::newRow("quantile") << "QUANTILE" << "Table requires at least one variable in the Variable list";
    QTest::newRow("view") << "VIEW" << "Table requires at least one variable in the Variable list";
    QTest::newRow("arealist") << "AREALIST" << "There should have at least one element in the arealist";
    QTest::newRow("tablist") << "TABLIST" << "There should have at least one element in the table list.";
  }
  void emptyListsRefused() {
    QFETCH(QString, key);
    QFETCH(QString, message);
    OpenWindow open;
    open.choose(key);
    vortest::gui::prompter().answer(QMessageBox::Ok);
    QCOMPARE(open.save(), QStringList());
    QCOMPARE(shownMessages(), QStringList{message});
  }

  void textsFollowTheInterfaceLanguage() {
    QTranslator spanish;
    // The catalogue is read from the resources registered in initTestCase, so without that call
    // this load fails.
    QVERIFY(spanish.load(":/i18n/Process_es.qm"));
    QCoreApplication::installTranslator(&spanish);
    {
      // The window is made after the translator is installed, so its texts are Spanish from the
      // start. The inner block destroys it before the translator is removed.
      OpenWindow open;
      QVERIFY(open.window->windowTitle().startsWith("Asistente TABLE_"));
      frequencyWithSavePage(open);
      open.window->filterAction()->trigger();
      // The method's caption "Frequency" stays as it is while the other captions are translated.
      // Save comes before Filter because the helper switched it on first.
      QCOMPARE(captions(open.window), (QStringList{"Tabla", "Frequency", "Guardar", "Filtro"}));
      open.window->saveTab()->saveTableBox()->setChecked(true);
      vortest::gui::prompter().answer(QMessageBox::Ok);
      QCOMPARE(open.save(), QStringList());
      QCOMPARE(shownMessages(), QStringList{"Debe indicarse el nombre del archivo de la tabla"});
    }
    QCoreApplication::removeTranslator(&spanish);
  }

  // Outside a legacy project a style is chosen with an open dialog; a cancel keeps the field.
  void stylesPageChooser() {
    // The project kind is static and shared with the tests that follow, so it is remembered here
    // and set back at the end.
    const int kind = TfrmProject::openedFileKind();
    TfrmProject::setOpenedFileKind(3);
    OpenWindow open;
    open.window->stylesAction()->trigger();
    StylesTab* page = open.window->stylesTab();
    // Each answer is queued just before the chooser that uses it: the first holds a path, the
    // second an empty string that stands for a cancelled dialog.
    vortest::gui::prompter().answer("/styles/map.json");
    page->onMapStyleSelection();
    QCOMPARE(page->mapStyle(), "/styles/map.json");
    vortest::gui::prompter().answer(QString());
    page->onMapStyleSelection();
    QCOMPARE(page->mapStyle(), "/styles/map.json");
    // The map chooser must fill its own field only, so the table style is still empty.
    QCOMPARE(page->tableStyle(), QString());
    TfrmProject::setOpenedFileKind(kind);
  }

  // The chooser proposes its file in the remembered folder; a cancel keeps the field.
  void savePageFileChooser() {
    appSettings().setSetting("default_project_directory", "/projects/p1");
    // With no table folder remembered, the chooser has to fall back on the project directory set
    // in the line above.
    appSettings().setSetting("default_output_table_directory", QString());
    OpenWindow open;
    open.window->saveAction()->trigger();
    SaveTab* page = open.window->saveTab();
    page->tableFileEdit()->setText("kept.xlsx");
    vortest::gui::prompter().answer(QString());
    page->onTableFileClick();
    QCOMPARE(page->tableFileEdit()->text(), "kept.xlsx");
    // The cancelled dialog kept the field, yet the fallback folder is now stored: the setting was
    // empty before and holds /projects/p1 after the click.
    QCOMPARE(appSettings().getSetting("default_output_table_directory").toString(), "/projects/p1");
    // The function given with the answer runs on the recorded prompt, which lets the test check
    // the dialog's file filters as well as its result.
    vortest::gui::prompter().answer("/projects/p1/out/t1.xlsx", [](const vortest::gui::RecordedPrompt& prompt) {
      QVERIFY2(prompt.filters.startsWith("Excel files (*.xlsx"), qPrintable(prompt.filters));
    });
    page->onTableFileClick();
    QCOMPARE(page->tableFileEdit()->text(), "/projects/p1/out/t1.xlsx");
  }
};

VORX_GUI_TEST_MAIN(TableAssistantWindowTest)
#include "table_assistant_window_test.moc"
