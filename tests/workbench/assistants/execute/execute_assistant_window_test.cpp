// The EXECUTE window: numbered titles, the validity the program editor reads, the rows read from
// an existing command, the parameter table's editing, the program chooser and Save.

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "execute_assistant_window.h"
#include "execute_central_widget.h"
#include "execute_fixture.h"
#include "gui_test_main.h"
#include "install_execute_assistant.h"
#include "scratch_dir.h"
#include "tfrm_project.h"

using namespace executefixture;

namespace {

// Flattens the form's parameters to "name:value" strings, so that one list comparison checks the
// number of rows, their order and both cells. A row with nothing typed in it reads as ":".
QStringList rows(const ExecuteAssistantWindow& window) {
  QStringList texts;
  for (const ExecuteParameter& parameter : window.centralForm()->parameters())
    texts.append(parameter.name + ":" + parameter.value);
  return texts;
}

// The table is looked up by type and object name; findChild gives null when either differs, so
// renaming it in the form breaks the tests that edit rows.
QTableWidget* table(const ExecuteAssistantWindow& window) {
  return window.centralForm()->findChild<QTableWidget*>("twTable");
}

// Goes through the window's own action, as the menu would. The callers check signals and messages
// right after this returns.
void save(ExecuteAssistantWindow& window) { window.findChild<QAction*>("actionSave")->trigger(); }

}  // namespace

// Qt Test runs the private slots in the order of their declaration, which keeps the title count at
// 1 and 2. The tests share the project's dictionary, its opened-file kind and the prompter, so a
// test that changes one of the first two puts it back itself.
class ExecuteAssistantWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and each data row. The census is read again only when no
  // dictionary is set, while the prompter starts afresh because the tests compare exact message
  // counts.
  void init() {
    openCensus();
    vortest::gui::prompter().reset();
  }

  // Runs first: no EXECUTE window was made before in this program.
  void titlesCountTheWindowsOfTheRun() {
    // The braces matter: with QString() in parentheses this line would declare a function instead
    // of making a window.
    ExecuteAssistantWindow first(QString{});
    ExecuteAssistantWindow second(QString{});
    QCOMPARE(first.windowTitle(), QString("EXECUTE Assistant_1"));
    QCOMPARE(second.windowTitle(), QString("EXECUTE Assistant_2"));
  }

  void withoutADictionaryTheWindowIsInvalid() {
    const auto dictionary = TfrmProject::dictionary();
    TfrmProject::setDictionary(nullptr);
    // The expected box is announced before the constructor runs, because the constructor is what
    // raises it.
    expectError("There is no open dictionary");
    ExecuteAssistantWindow window(QString{});
    // Put back before the checks, since a failing QVERIFY leaves the function at once. It also
    // shows that validity is settled at construction: isValid() has to stay false although a
    // dictionary is open again.
    TfrmProject::setDictionary(dictionary);
    QVERIFY(!window.isValid());
    QCOMPARE(shownMessages().size(), 1);
  }

  void aNewWindowIsValidWithOneEmptyRowAndNoProgram() {
    ExecuteAssistantWindow window(QString{});
    QVERIFY(window.isValid());
    QCOMPARE(rows(window), QStringList({":"}));
    QCOMPARE(window.centralForm()->programFile(), QString());
    // A spy records only what is emitted after it is attached, so it has to exist before Save; a
    // count of 0 then means that the refused command was not sent.
    QSignalSpy saved(&window, &ExecuteAssistantWindow::saveExecute);
    expectError("Program name is empty");
    save(window);
    QCOMPARE(saved.size(), 0);
    QCOMPARE(shownMessages().size(), 1);
  }

  // The last ":" in each expected list is the empty row kept for typing, so two parameters give
  // three rows. The second case separates its parameters with blanks instead of commas.
  void theWindowOpensOnItsOwnCommand_data() {
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("two parameters") << " AREA = {1}, YEAR = {2010}" << QStringList{"AREA:1", "YEAR:2010", ":"};
    QTest::newRow("an empty value") << " A = {1} B = {} C = {3}" << QStringList{"A:1", "B:", "C:3", ":"};
    QTest::newRow("no parameters") << "" << QStringList{":"};
  }

  void theWindowOpensOnItsOwnCommand() {
    QFETCH(QString, parameters);
    QFETCH(QStringList, rows);
    ScratchDir scratch;
    const QString program = calledProgram(scratch);
    ExecuteAssistantWindow window("execute \"" + program + "\"" + parameters);
    QVERIFY(window.isValid());
    // QFETCH has declared a local `rows` that hides the helper function; the leading :: reaches
    // the function.
    QCOMPARE(::rows(window), rows);
    QCOMPARE(window.centralForm()->programFile(), program);
    QCOMPARE(shownMessages(), QStringList());
  }

  // Each case has one cause of failure: the missing program comes with a readable parameter, and
  // the two unreadable texts come with a program that exists.
  void aTextTheFormCannotReadGivesNoWindow_data() {
    QTest::addColumn<bool>("programExists");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing program") << false << " AREA = {1}" << "Program file does not exist";
    QTest::newRow("not ending in a brace") << true << " AREA = {1} YEAR"
                                           << "There is a syntaxis error in the command.";
    QTest::newRow("value without a name") << true << " {1}" << "There is a syntaxis error in the param [{1}]";
  }

  void aTextTheFormCannotReadGivesNoWindow() {
    QFETCH(bool, programExists);
    QFETCH(QString, parameters);
    QFETCH(QString, message);
    ScratchDir scratch;
    // The missing program is a name inside the scratch directory for which nothing is written, so
    // the file is absent while its directory is real.
    const QString program =
        programExists ? calledProgram(scratch) : QString::fromStdString(scratch.path("gone.spc"));
    expectError(message);
    ExecuteAssistantWindow window("execute \"" + program + "\"" + parameters);
    QVERIFY(!window.isValid());
    QCOMPARE(shownMessages().size(), 1);
  }

  void saveHandsTheCommandOverAndCloses() {
    ScratchDir scratch;
    const QString program = calledProgram(scratch);
    QMdiArea area;
    // Made on the heap because the sub-window becomes its parent and deletes it; a local object
    // would be destroyed twice.
    auto* window = new ExecuteAssistantWindow(QString{});
    QMdiSubWindow* sub = area.addSubWindow(window);
    // With this attribute closing also deletes the sub-window, so the QPointer turning null is the
    // proof that Save closed it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> watched(sub);
    area.show();
    sub->show();
    window->centralForm()->setProgramFile(program);
    QTableWidget* parameters = table(*window);
    // Row 0 has to be filled first: that is what adds row 1, whose items the next lines write to.
    parameters->item(0, 0)->setText("AREA");
    parameters->item(0, 1)->setText("1");
    parameters->item(1, 0)->setText("YEAR");
    parameters->item(1, 1)->setText("2010");
    QSignalSpy execute(window, &ExecuteAssistantWindow::saveExecute);
    QSignalSpy assistant(window, &AssistantWindowFrame::saveAssistant);
    save(*window);
    QCOMPARE(execute.size(), 1);
    QCOMPARE(assistant.size(), 1);
    QCOMPARE(execute.first().first().toString(), "execute \"" + program + "\" AREA = {1}, YEAR = {2010}");
    // The deletion waits for the event loop, hence the retrying check. `window` goes with its
    // sub-window, so it must not be used from here on.
    QTRY_VERIFY(watched.isNull());
    QCOMPARE(shownMessages(), QStringList());
  }

  void saveRefusesAMissingProgramAndAParameterItCannotWrite() {
    ScratchDir scratch;
    const QString program = calledProgram(scratch);
    ExecuteAssistantWindow window(QString{});
    QSignalSpy saved(&window, &ExecuteAssistantWindow::saveExecute);
    // The same message is expected twice, because setProgramFile already reports the missing file
    // and Save reports it again. With the unwritable parameter below that makes three.
    expectError("Program file does not exist");
    window.centralForm()->setProgramFile(QString::fromStdString(scratch.path("gone.spc")));
    expectError("Program file does not exist");
    save(window);
    window.centralForm()->setProgramFile(program);
    // A name may not hold a blank. The error quotes the parameter as it would be written, with the
    // untouched value as empty braces: MY AREA = {}.
    table(window)->item(0, 0)->setText("MY AREA");
    expectError("There is a syntaxis error in the param [MY AREA = {}]");
    save(window);
    QCOMPARE(saved.size(), 0);
    QCOMPARE(shownMessages().size(), 3);
  }

  void theTableKeepsOneRowToTypeInto() {
    ExecuteAssistantWindow window(QString{});
    QTableWidget* parameters = table(window);
    // A value alone adds no row; once the name joins it, the row counts as used and a new empty
    // one follows.
    parameters->item(0, 1)->setText("1");
    QCOMPARE(rows(window), QStringList({":1"}));
    parameters->item(0, 0)->setText("A");
    QCOMPARE(rows(window), QStringList({"A:1", ":"}));
    // Removing the trailing empty row does not bring it back while "A:1" remains; removing that
    // last row does leave an empty one, so the table is not left without rows.
    parameters->selectRow(1);
    window.centralForm()->findChild<QPushButton*>("btnRemove")->click();
    QCOMPARE(rows(window), QStringList({"A:1"}));
    parameters->selectRow(0);
    window.centralForm()->findChild<QPushButton*>("btnRemove")->click();
    QCOMPARE(rows(window), QStringList({":"}));
    parameters->item(0, 0)->setText("B");
    window.centralForm()->findChild<QPushButton*>("btnClear")->click();
    QCOMPARE(rows(window), QStringList({":"}));
  }

  void theProgramIsChosenOutsideAProjectWhenADictionaryIsOpenAlone() {
    ScratchDir scratch;
    const QString program = calledProgram(scratch);
    TfrmProject::setOpenedFileKind(2);
    ExecuteAssistantWindow window(QString{});
    // The answer is queued before the click, since the file prompt is opened and answered while
    // click() runs.
    vortest::gui::prompter().answer(program);
    window.centralForm()->findChild<QPushButton*>("btnOpen")->click();
    // The kind is shared by the whole program, so it is set back before the first check that could
    // leave the function early.
    TfrmProject::setOpenedFileKind(0);
    const auto prompts = vortest::gui::prompter().prompts();
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.first().title, QString("Locate Execute files"));
    QVERIFY2(prompts.first().filters.contains("*.spc"), qPrintable(prompts.first().filters));
    QCOMPARE(window.centralForm()->programFile(), program);
    QVERIFY(window.centralForm()->programAccepted());
  }

  // The engine fills ${NAME} placeholders, and the help says so.
  void theTableHelpNamesThePlaceholderForm() {
    ExecuteAssistantWindow window(QString{});
    // Sending the event directly needs neither a visible window nor a mouse, and it is handled
    // before sendEvent returns, so the help can be read next.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(table(window), &enter);
    const QString help = window.centralForm()->findChild<QPlainTextEdit*>("plainTextEdit")->toPlainText();
    QVERIFY2(help.contains("a ${AREA} counterpart"), qPrintable(help));
    QVERIFY(!help.contains("%AREA%"));
  }

  void theEditorsFactoryMakesTheWindowForExecute() {
    // Registers the maker; it has to come before workbenchWindows() is asked for an assistant of
    // this kind.
    installExecuteAssistant();
    ScratchDir scratch;
    const QString program = calledProgram(scratch);
    QWidget parent;
    AssistantWindowFrame* made =
        workbenchWindows().assistant(AssistantKind::Execute, "execute \"" + program + "\" A = {1}", &parent);
    // The cast gives null for a null pointer as well as for another window type, so one check
    // covers both. `parent` owns the window and deletes it at the end of the test.
    auto* window = qobject_cast<ExecuteAssistantWindow*>(made);
    QVERIFY(window != nullptr);
    QCOMPARE(window->parentWidget(), &parent);
    QVERIFY(window->isValid());
    QCOMPARE(rows(*window), QStringList({"A:1", ":"}));
  }
};

VORX_GUI_TEST_MAIN(ExecuteAssistantWindowTest)
#include "execute_assistant_window_test.moc"
