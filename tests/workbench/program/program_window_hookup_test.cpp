// The program window bound to its current editor: connections made once per tab change, the
// command list with its RUNDEF template, and the assistants opened on the editor's text.

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "editor.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "process_program_spc.h"
#include "program_fixture.h"
#include "tabbed_editor.h"
#include "vortab_completer.h"
#include "workbench_windows.h"

using namespace vortest::gui;

namespace {

// If the variable is not set, the path becomes "/language/census.json", and compiling against it
// has no test census to read.
QString languageCensus() { return qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/language/census.json"; }

// An assistant that records how it was opened and hands back a fixed text.
class StubAssistant : public AssistantWindowFrame {
 public:
  // Logs at construction, before the window asks isValid(), so an assistant that is then turned
  // down still leaves its entry. Kind 3 with the text "TABLE t" gives "3 [TABLE t]".
  StubAssistant(AssistantKind kind, const QString& text, QWidget* parent, bool valid)
      : AssistantWindowFrame(parent), valid_(valid) {
    opened() << QString("%1 [%2]").arg(static_cast<int>(kind)).arg(text);
  }
  bool isValid() const override { return valid_; }
  // The list is static and so outlives the stubs, which may be gone by the time a test reads it.
  static QStringList& opened() {
    static QStringList list;
    return list;
  }

 private:
  bool valid_;
};

}  // namespace

// The tests drive the window by emitting the signals of its editor, completer and assistants. The
// main window is shared by all of them, so each test has to leave it without sub-windows and in
// its first view mode.
class ProgramWindowHookupTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;
  // Read each time an assistant is created, so a test can set it after the factory is installed;
  // init() sets it back to true.
  bool assistantsValid = true;

 private slots:
  void initTestCase() {
    startProgramTests();
    QVERIFY(work.isValid());
    // Replaces the real assistants for the whole run. Capturing "this" works because the test
    // object lives as long as its slots are running.
    workbenchWindows().assistant = [this](AssistantKind kind, const QString& text, QWidget* parent) {
      return new StubAssistant(kind, text, parent, assistantsValid);
    };
  }
  void init() {
    openCensus(censusDatabase(), work.path());
    clearRecords();
    prompter().reset();
    StubAssistant::opened().clear();
    assistantsValid = true;
  }
  void cleanup() {
    QCOMPARE(prompter().answersLeft(), 0);
    // Tests count the sub-windows of the shared main window, so any left open would make the next
    // count wrong.
    MainWindow::instance()->mdiArea()->closeAllSubWindows();
  }

  void switchingTabsConnectsEachEditorOnce() {
    ProcessProgramSPC window(nullptr, QString());
    Editor* first = window.editor();
    // The variable PERSON.NOSUCH gives the compiler something to report, and the whole text is
    // selected because compileByBlock works on a selection.
    first->setPlainText("TABLE a FREQUENCY OF PERSON.NOSUCH");
    first->selectAll();
    window.on_newCommandSet();
    QVERIFY(window.editor() != first);
    window.tabs()->setCurrentIndex(0);
    window.tabs()->setCurrentIndex(1);
    // By now the first editor has been current three times. If each change added a connection
    // without dropping the earlier one, a single compile would be handled more than once.
    window.tabs()->setCurrentIndex(0);
    QCOMPARE(window.editor(), first);
    first->compileByBlock();
    QCOMPARE(window.messageList()->count(), 2);
    // The editor that is no longer current no longer reaches the window.
    Editor* second = window.tabs()->editorAt(1);
    second->setPlainText("TABLE b FREQUENCY OF PERSON.AGE");
    second->selectAll();
    second->compileByBlock();
    // The count must stay at 2: this editor is on the tab in the background, so its compile has to
    // leave the window's messages as they were.
    QCOMPARE(window.messageList()->count(), 2);
  }

  void theCommandListLeavesTheRundefTemplate_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("leavesTemplate");
    QTest::newRow("RUNDEF command") << "RUNDEF command" << true;
    QTest::newRow("TABLE command") << "TABLE command" << false;
  }
  void theCommandListLeavesTheRundefTemplate() {
    QFETCH(QString, entry);
    QFETCH(bool, leavesTemplate);
    ProcessProgramSPC window(nullptr, QString());
    window.on_syntaxClue();
    QVERIFY(window.commandCompleter()->model()->rowCount() > 0);
    emit window.commandCompleter()->activated(entry);
    // Lets work that the window posted to the event loop finish before the editor's text is read.
    QCoreApplication::processEvents();
    QCOMPARE(window.editor()->toPlainText(), leavesTemplate ? ProcessProgramSPC::rundefTemplate() : entry);
  }

  void theFilledRundefTemplateCompiles() {
    QFile selection(work.filePath("provinces.json"));
    QVERIFY(selection.open(QIODevice::WriteOnly));
    selection.write(R"({"selections": [{"entity": "PROV", "codes": ["01"]}]})");
    selection.close();
    // The template as the command list puts it into the editor.
    ProcessProgramSPC window(nullptr, QString());
    window.on_syntaxClue();
    emit window.commandCompleter()->activated("RUNDEF command");
    QCoreApplication::processEvents();
    QString text = window.editor()->toPlainText();
    // Checks the start of the template before it is filled in, because replace() silently does
    // nothing when a placeholder is not found.
    QVERIFY(text.startsWith("\nRUNDEF\n\tprogram_name \t//optional, program name\n\tAUTOWEIGHT \t//"));
    text.replace("program_name", "census_run")
        .replace("selection_filename", selection.fileName())
        .replace("entityName", "PROV")
        .replace("integer", "2")
        .replace("logical_expression", "PERSON.AGE > 10")
        .replace("compoundCode", "01");
    text += "TABLE t FREQUENCY OF PERSON.SEX\n";
    // Every option it offers is one the engine takes; only the two weight switches, offered side
    // by side for the user to keep one, draw a warning.
    const QStringList messages = compileWithEngine(text, languageCensus());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).startsWith("SW_0710 "), qPrintable(messages.join('\n')));
    // Removes the whole NOWEIGHT line with its comment and newline. AUTOWEIGHT then stands alone,
    // and the program must compile without any message.
    text.remove(QRegularExpression("\tNOWEIGHT[^\n]*\n"));
    QCOMPARE(compileWithEngine(text, languageCensus()), QStringList());
  }

  void incompleteOrUnboundRequestsOpenNothing_data() {
    QTest::addColumn<bool>("parented");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("box");
    QTest::newRow("the keyword alone") << true << "define"
                                       << "The typed code is incomplete to show a define assistant window";
    QTest::newRow("the keyword with blanks around") << true << "  define  "
                                                    << "The typed code is incomplete to show a define assistant window";
    // Without a parent window the request is dropped silently; the empty "box" means that no
    // dialog is expected and no answer is queued.
    QTest::newRow("a window without parent") << false << "define" << "";
  }
  void incompleteOrUnboundRequestsOpenNothing() {
    QFETCH(bool, parented);
    QFETCH(QString, text);
    QFETCH(QString, box);
    ProcessProgramSPC window(parented ? MainWindow::instance() : nullptr, QString());
    if (!box.isEmpty()) prompter().answer(QVariant(), [&](const RecordedPrompt& p) { QCOMPARE(p.text, box); });
    window.onDefineAssistantOpen(text);
    // An empty log shows that the assistant was not even constructed, which is stronger than
    // finding no sub-window.
    QCOMPARE(StubAssistant::opened(), QStringList());
  }

  // A default QSize is not valid and marks the rows where no sub-window may appear. The table row
  // opens although its assistant reports itself as not valid; the define and execute rows do not.
  void assistantsOpenAtTheirSizesAndInsertAtTheCaret_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QSize>("size");
    QTest::newRow("define, empty") << 0 << "" << true << QSize(480, 450);
    QTest::newRow("execute") << 1 << "EXECUTE  \"p.spc\"" << true << QSize(475, 390);
    QTest::newRow("rundef") << 2 << "RUNDEF\n TITLE \"t\"" << true << QSize(475, 475);
    QTest::newRow("table, even when not valid") << 3 << "TABLE t" << false << QSize(600, 550);
    QTest::newRow("define not valid") << 0 << "DEFINE X" << false << QSize();
    QTest::newRow("execute not valid") << 1 << "EXECUTE x" << false << QSize();
  }
  void assistantsOpenAtTheirSizesAndInsertAtTheCaret() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QSize, size);
    assistantsValid = valid;
    ProcessProgramSPC window(MainWindow::instance(), QString());
    window.editor()->setPlainText("ab");
    QTextCursor cursor = window.editor()->textCursor();
    // Puts the caret between "a" and "b". The saved text must not split them, so the result is
    // "ab", a line break and "XY".
    cursor.setPosition(1);
    window.editor()->setTextCursor(cursor);
    // The editor hands its requests to the window.
    switch (kind) {
      case 0: emit window.editor()->defineOpen(text); break;
      case 1: emit window.editor()->executeOpen(text); break;
      case 2: emit window.editor()->rundefOpen(text); break;
      default: emit window.editor()->tableOpen(text); break;
    }
    // The window passes the text on with its white space simplified: the two blanks after EXECUTE
    // become one, and the line break in the RUNDEF text becomes a blank. The entry is there for
    // rejected assistants too.
    QCOMPARE(StubAssistant::opened(), QStringList({QString("%1 [%2]").arg(kind).arg(text.simplified())}));
    const QList<QMdiSubWindow*> windows = MainWindow::instance()->mdiArea()->subWindowList();
    if (!size.isValid()) {
      QVERIFY(windows.isEmpty());
      return;
    }
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.last()->size(), size);
    auto* assistant = qobject_cast<AssistantWindowFrame*>(windows.last()->widget());
    QVERIFY(assistant != nullptr);
    emit assistant->saveAssistant("XY");
    QCOMPARE(window.editor()->toPlainText(), QString("ab\nXY"));
  }

  // A saved command never joins the text around the cursor: it takes lines of its own and the
  // program still compiles.
  void assistantTextsGoOnLinesOfTheirOwn_data() {
    QTest::addColumn<QString>("saved");
    // A position of -1 selects another starting text, the line with two blanks in front and the
    // caret between them.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("program");
    const QString line = "TABLE t FREQUENCY OF PERSON.SEX";
    const QString define = "define PERSON.AGE2\n\tas PERSON.AGE * 2\n\ttype INTEGER\n";
    const QString table = "table T1N1 frequency PERSON.AGE\n\n";
    QTest::newRow("define at the end of a line") << define << int(line.size()) << line + "\n" + define;
    // PERSON starts at position 21, so position 25 falls between "PERS" and "ON". The command goes
    // below the whole line and leaves the name in one piece.
    QTest::newRow("define inside a name") << define << 25 << line + "\n" + define;
    QTest::newRow("define at the start of a line") << define << 0 << define + line;
    QTest::newRow("table at the end of a line") << table << int(line.size()) << line + "\n" + table;
    // With just blanks before the caret, the line counts as not yet begun, so the table goes above
    // it and the blanks stay with their line.
    QTest::newRow("table after the blanks of a line") << table << -1 << table + "  " + line;
  }
  void assistantTextsGoOnLinesOfTheirOwn() {
    QFETCH(QString, saved);
    QFETCH(int, position);
    QFETCH(QString, program);
    ProcessProgramSPC window(MainWindow::instance(), QString());
    const QString line = "TABLE t FREQUENCY OF PERSON.SEX";
    window.editor()->setPlainText(position < 0 ? "  " + line : line);
    QTextCursor cursor = window.editor()->textCursor();
    cursor.setPosition(position < 0 ? 1 : position);
    window.editor()->setTextCursor(cursor);
    emit window.editor()->defineOpen(QString());
    const QList<QMdiSubWindow*> windows = MainWindow::instance()->mdiArea()->subWindowList();
    QCOMPARE(windows.size(), 1);
    emit qobject_cast<AssistantWindowFrame*>(windows.last()->widget())->saveAssistant(saved);
    QCOMPARE(window.editor()->toPlainText(), program);
    // Compiling the expected text shows that the layout is also a valid program, not merely the
    // one the editor produced.
    QCOMPARE(compileWithEngine(program, languageCensus()), QStringList());
  }

  // An assistant leaves the work area in the view mode the user chose; in sub-window view it lies
  // inside the area, also when the area is smaller than the assistant.
  void assistantsKeepTheViewModeAndOpenInsideTheArea() {
    MainWindow* main = MainWindow::instance();
    QMdiArea* area = main->mdiArea();
    // A height of 500 leaves the work area lower than the 550 that a table assistant takes by
    // default, so in sub-window view it has to be made smaller to fit.
    main->resize(900, 500);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    ProcessProgramSPC window(main, QString());
    QCOMPARE(area->viewMode(), QMdiArea::TabbedView);
    emit window.editor()->tableOpen("TABLE t");
    QCOMPARE(area->subWindowList().size(), 1);
    QCOMPARE(area->viewMode(), QMdiArea::TabbedView);
    area->closeAllSubWindows();

    main->toggleViewMode();
    emit window.editor()->tableOpen("TABLE t");
    QCOMPARE(area->viewMode(), QMdiArea::SubWindowView);
    const QRect inside = area->viewport()->rect();
    // Confirms that the area really is too low for the default size; otherwise the containment
    // check would not cover the shrinking.
    QVERIFY(inside.height() < 550);
    QMdiSubWindow* assistant = area->subWindowList().last();
    QVERIFY2(inside.contains(assistant->geometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                    .arg(assistant->x())
                                                                    .arg(assistant->y())
                                                                    .arg(assistant->width())
                                                                    .arg(assistant->height())));
    area->closeAllSubWindows();
    // Returns the shared main window to tabbed view, which is the mode this test itself expects at
    // its start.
    main->toggleViewMode();
    main->hide();
  }
};

VORX_GUI_TEST_MAIN(ProgramWindowHookupTest)
#include "program_window_hookup_test.moc"
