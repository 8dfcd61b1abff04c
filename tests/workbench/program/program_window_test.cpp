// The program window compiling and running through the engine over the fixture census: status
// messages, the hand-off of the outputs, the message list with document line numbers, cancel,
// the deprecated-syntax rewrite, and the window's lifetimes and closing.

#include <QFile>
#include <QListWidget>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest/QtTest>

#include "editor.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "process_program_spc.h"
#include "program_fixture.h"
#include "tabbed_editor.h"
#include "tfrm_project.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"

using namespace vortest::gui;

namespace {

// Flattens the message list into its texts, top to bottom, so that one comparison checks the
// count, the order and the wording; an empty list gives an empty QStringList.
QStringList listed(const ProcessProgramSPC& window) {
  QStringList lines;
  for (int i = 0; i < window.messageList()->count(); ++i) lines << window.messageList()->item(i)->text();
  return lines;
}

// Six lines, the fault on the sixth.
const char* kUnknownOnLine6 =
    "TABLE a FREQUENCY OF PERSON.WORKER\n"
    "\n"
    "TABLE b FREQUENCY OF PERSON.AGE\n"
    "\n"
    "TABLE c FREQUENCY OF PERSON.WORKER\n"
    "TABLE d FREQUENCY OF PERSON.NOSUCH\n"
    "TABLE e FREQUENCY OF PERSON.AGE\n";

void selectLines(Editor* editor, int first, int last) {
  QTextCursor cursor(editor->document()->findBlockByNumber(first - 1));
  const QTextBlock end = editor->document()->findBlockByNumber(last - 1);
  cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
  editor->setTextCursor(cursor);
}

// Asks a default-constructed engine exception for its text, so the tests follow the engine's
// wording instead of holding a copy of it.
QString exceptionText() { return QString::fromUtf8(vor::compiler_exception().what()); }

}  // namespace

// The slots share process-wide state through the fixture: the project's session and outputs, the
// status and result logs, and the prompter with its queued answers. init() sets this up anew, so a
// slot may compare whole logs instead of looking for its own entries in them.
class ProgramWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

 private slots:
  void initTestCase() {
    startProgramTests();
    QVERIFY(work.isValid());
  }
  // QtTest calls this before each slot and before each data row. The records are cleared after the
  // census is opened, so that nothing logged by the opening counts against a test.
  void init() {
    openCensus(censusDatabase(), work.path());
    clearRecords();
    prompter().reset();
  }

  // The first two statuses belong to the run and the last two to the hand-off of its outputs; the
  // logs are compared whole, so a second hand-off would show as extra entries.
  void aRunShowsItsStatusesAndHandsTheOutputsOnce() {
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText("FREQ PERSON.WORKER");
    window.run();
    QCOMPARE(listed(window), QStringList());
    QCOMPARE(statusLog(), QStringList({"Processing", "Execution Finished", "Creating Table", "Table Created"}));
    QCOMPARE(resultLog().size(), 1);
    // The record opens with the number of outputs and closes with the program text, so its two
    // ends are checked separately and the middle is left free.
    QVERIFY2(!resultLog().first().startsWith("0 outputs"), qPrintable(resultLog().first()));
    QVERIFY(resultLog().first().endsWith(": FREQ PERSON.WORKER"));
    QCOMPARE(TfrmProject::outputs().size(), std::size_t(1));
  }

  void aRunsSessionGoesBeforeItsDictionary_data() {
    QTest::addColumn<bool>("anotherDictionary");
    QTest::newRow("another dictionary opened") << true;
    QTest::newRow("the workspace cleared") << false;
  }
  // Both ways of losing the dictionary, replacing it and clearing the workspace, have to drop the
  // session and the outputs that a finished run left in the project.
  void aRunsSessionGoesBeforeItsDictionary() {
    QFETCH(bool, anotherDictionary);
    {
      // The inner block ends the window's life before the checks, so the session and output found
      // afterwards are held by the project and not by the window.
      ProcessProgramSPC window(nullptr, QString());
      window.setProgramText("FREQ PERSON.WORKER");
      window.run();
    }
    QVERIFY(TfrmProject::session() != nullptr);
    QCOMPARE(TfrmProject::outputs().size(), std::size_t(1));
    // The session reads the dictionary's entities while it is destroyed (checked under ASan).
    if (anotherDictionary) {
      TfrmProject::setDictionary(vor::readDictionary(censusDatabase().toStdString(), nullptr, true));
    } else {
      TfrmProject::clear();
    }
    QVERIFY(TfrmProject::session() == nullptr);
    QVERIFY(TfrmProject::outputs().empty());
  }

  // A DEFINE alone produces no output, so the statuses stop after "Execution Finished" and no
  // result is recorded.
  void aRunWithoutOutputsOpensNoTable() {
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText("DEFINE PERSON.OLD AS PERSON.AGE");
    window.run();
    QCOMPARE(statusLog(), QStringList({"Processing", "Execution Finished"}));
    QCOMPARE(resultLog(), QStringList());
  }

  void compileErrorsListTheFailureThenDocumentLines_data() {
    QTest::addColumn<bool>("compileOnly");
    QTest::addColumn<bool>("selection");
    QTest::newRow("run the whole text") << false << false;
    QTest::newRow("compile the whole text") << true << false;
    QTest::newRow("run lines 5 to 7") << false << true;
    QTest::newRow("compile lines 5 to 7") << true << true;
  }
  // Running and compiling must list the same two lines for the same fault; they differ only in the
  // status messages, which a compile does not send.
  void compileErrorsListTheFailureThenDocumentLines() {
    QFETCH(bool, compileOnly);
    QFETCH(bool, selection);
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText(kUnknownOnLine6);
    if (selection) selectLines(window.editor(), 5, 7);
    if (compileOnly) {
      window.on_actionCompile_triggered();
    } else {
      window.run();
    }
    const QStringList lines = listed(window);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), exceptionText());
    QVERIFY2(lines.at(1).startsWith("SE_0100 line 6:"), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(1).contains("NOSUCH"), qPrintable(lines.at(1)));
    // A click on the line marks the document's sixth line.
    window.on_errorListWidget_itemClicked(window.messageList()->item(1));
    QCOMPARE(window.editor()->paintedErrorLine(), 6);
    QCOMPARE(statusLog(), compileOnly ? QStringList() : QStringList({"Processing", "Execution Failed"}));
    QCOMPARE(resultLog(), QStringList());
    // The stored session no longer points at the listener that went with the operation.
    QVERIFY(TfrmProject::session() != nullptr);
  }

  // Clicking an error puts the cursor where the compiler found it and marks the line beside the
  // text: nothing to undo, nothing modified, no format that new lines inherit; the next compile
  // takes the mark away.
  void anErrorMarkLeavesTheTextAlone() {
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText(kUnknownOnLine6);
    Editor* editor = window.editor();
    // Starts from an unmodified document, so that a modified flag found after the click can only
    // come from the mark.
    editor->document()->setModified(false);
    // Whether undo is available after setting the text is not assumed; the state is noted here and
    // must be the same after the click.
    const bool undoBefore = editor->document()->isUndoAvailable();
    window.on_actionCompile_triggered();
    QListWidgetItem* error = window.messageList()->item(1);
    QVERIFY2(error->text().startsWith("SE_0100 line 6:21 "), qPrintable(error->text()));
    // Goes through the list's signal instead of calling the slot, so the connection between the
    // list and the window is tested too.
    emit window.messageList()->itemClicked(error);
    QCOMPARE(editor->paintedErrorLine(), 6);
    QCOMPARE(editor->textCursor().blockNumber(), 5);
    QCOMPARE(editor->textCursor().positionInBlock(), 21);
    QVERIFY(!editor->document()->isModified());
    QCOMPARE(editor->document()->isUndoAvailable(), undoBefore);
    QCOMPARE(editor->extraSelections().size(), 1);
    QCOMPARE(editor->extraSelections().first().cursor.blockNumber(), 5);
    // A background in the block format would be copied to the new line when Return splits the
    // block, so no block may carry one; the mark has to live in the extra selections.
    for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
      QVERIFY(!block.blockFormat().hasProperty(QTextFormat::BackgroundBrush));

    // The fix: a new line after the marked one is not marked, and the mark stays until a compile.
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(cursor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "TABLE f FREQUENCY OF PERSON.AGE");
    QCOMPARE(editor->extraSelections().size(), 1);
    QCOMPARE(editor->extraSelections().first().cursor.blockNumber(), 5);
    // A separate cursor makes the correction without moving the editor's own. From the end of the
    // line, StartOfWord goes back to just behind the dot, so only NOSUCH is replaced and the line
    // ends in PERSON.WORKER.
    QTextCursor wrong(editor->document()->findBlockByNumber(5));
    wrong.movePosition(QTextCursor::EndOfBlock);
    wrong.movePosition(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
    wrong.insertText("WORKER");
    window.on_actionCompile_triggered();
    // Document lines count from 1, so 0 stands for no marked line.
    QCOMPARE(editor->paintedErrorLine(), 0);
    QVERIFY(editor->extraSelections().isEmpty());
  }

  // A double click on an error leaves the keyboard in the editor, at the error.
  void aDoubleClickedErrorGivesTheEditorTheKeyboard() {
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText(kUnknownOnLine6);
    window.show();
    window.activateWindow();
    // Keyboard focus is only given within the active window, so the focus checks below mean
    // nothing until this wait succeeds.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.on_actionCompile_triggered();
    QListWidget* list = window.messageList();
    QListWidgetItem* error = list->item(1);
    QVERIFY2(error->text().startsWith("SE_0100 line 6:21 "), qPrintable(error->text()));
    // The list takes the focus first, so the editor has to win it back through the double click.
    list->setFocus();
    // As the window system delivers a double click: a click, then a second press that Qt also
    // reports as a double click.
    const QPoint at = list->visualItemRect(error).center();
    // visualItemRect() answers in viewport coordinates, which is why the mouse events go to the
    // viewport and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The focus may arrive only after further events have been handled, so this check retries
    // instead of looking once.
    QTRY_VERIFY(window.editor()->hasFocus());
    QCOMPARE(window.editor()->textCursor().blockNumber(), 5);
    // The key goes to whichever widget has the focus, not to the editor by name; the X reaches the
    // sixth line only if the keyboard is really there.
    QTest::keyClicks(QApplication::focusWidget(), "X");
    QVERIFY(window.editor()->document()->findBlockByNumber(5).text().contains("X"));
    window.editor()->document()->setModified(false);
  }

  void aCleanCompileListsItsSuccessLine_data() {
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QString>("success");
    QTest::newRow("whole text") << false << "Compilation successful, no errors or warnings found";
    QTest::newRow("block") << true << "Compilation by block successful, no errors or warnings found";
  }
  void aCleanCompileListsItsSuccessLine() {
    QFETCH(bool, selection);
    QFETCH(QString, success);
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText("TABLE a FREQUENCY OF PERSON.WORKER\nTABLE b FREQUENCY OF PERSON.AGE\n");
    if (selection) selectLines(window.editor(), 2, 2);
    window.on_actionCompile_triggered();
    QCOMPARE(listed(window), QStringList({success}));
    QCOMPARE(resultLog(), QStringList());
  }

  // The exception's text is listed like any other message but names no line, so a click on it
  // cannot lead anywhere in the document and raises a box instead.
  void aMessageWithoutLineGivesTheFormatBox() {
    ProcessProgramSPC window(nullptr, QString());
    window.appendMessages({exceptionText()});
    // The answer is queued before the click because the box opens and is answered inside that
    // call.
    prompter().answer(QVariant());
    window.on_errorListWidget_itemClicked(window.messageList()->item(0));
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts().first().title, QString("Error de formato"));
  }

  void aCancelFromTheCallbackOpensNoTable() {
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText("FREQ PERSON.WORKER");
    // The Cancel button pressed as the run starts: the next progress report stops it.
    QMetaObject::Connection pressed =
        connect(MainWindow::instance()->statusBar(), &QStatusBar::messageChanged, &window, [&](const QString& m) {
          // run() sends this status while it is still working, so the handler presses Cancel in
          // the middle of the run, before the first result exists.
          if (m == "Processing") emit window.progressDialog()->canceled();
        });
    window.run();
    disconnect(pressed);
    // A true result tells the caller to stop; the cancel is still in force after the run has
    // returned. Without a cancel the result is false, as theProgressLabelShowsWholeSeconds checks.
    QVERIFY(window.reportProgress(1000, 500, 50));
    QCOMPARE(statusLog(), QStringList({"Processing", "Execution Canceled"}));
    QCOMPARE(resultLog(), QStringList());
  }

  // One run blocks the whole workbench, not just its own window: a second window can neither run
  // nor compile meanwhile, and the running window refuses to close, since its run() is still on
  // the call stack.
  void whileARunIsOnNoOtherStartsAndItsWindowStays() {
    auto* running = new ProcessProgramSPC(nullptr, QString());
    ProcessProgramSPC other(nullptr, QString());
    running->show();
    running->setProgramText("FREQ PERSON.WORKER");
    other.setProgramText("FREQ PERSON.AGE");
    other.appendMessages({"kept"});
    // Starts as true so that the test fails if the handler below is never reached.
    bool closed = true;
    // What the progress dialog's event processing could deliver in the middle of the run.
    QMetaObject::Connection during =
        connect(MainWindow::instance()->statusBar(), &QStatusBar::messageChanged, &other, [&](const QString& m) {
          if (m != "Processing") return;
          // These three calls are nested inside running->run(); each has to return without effect
          // and without a prompt.
          other.run();
          other.on_actionCompile_triggered();
          closed = running->close();
        });
    running->run();
    disconnect(during);
    QVERIFY(!closed);
    QVERIFY(running->isVisible());
    // The line put there beforehand is still alone, so the refused run and compile neither cleared
    // the other window's list nor added to it.
    QCOMPARE(listed(other), QStringList({"kept"}));
    QCOMPARE(statusLog(), QStringList({"Processing", "Execution Finished", "Creating Table", "Table Created"}));
    QVERIFY(resultLog().first().endsWith(": FREQ PERSON.WORKER"));
    // A modified document would raise the "Unsaved changes" prompt on closing; with the flag
    // lowered, the close tests only that the finished run no longer holds the window.
    running->editor()->document()->setModified(false);
    QVERIFY(running->close());
    delete running;
  }

  // Times come in as milliseconds and are cut, not rounded: 12345 becomes 12 s and 6789 becomes 6
  // s. The third argument goes to the bar as it is.
  void theProgressLabelShowsWholeSeconds() {
    ProcessProgramSPC window(nullptr, QString());
    QVERIFY(!window.reportProgress(12345, 6789, 40));
    QCOMPARE(window.progressDialog()->labelText(), QString("Time Expected:12 s - Time Elapsed:6 s"));
    QCOMPARE(window.progressDialog()->value(), 40);
  }

  void deprecatedSyntaxIsRewrittenOnlyWithOneBlank_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mixed case") << "TABLE t FREQUENCY OF PERSON.WORKER OutFile Json \"t.json\""
                                << "TABLE t FREQUENCY OF PERSON.WORKER save \"t.json\"";
    QTest::newRow("two blanks") << "TABLE t FREQUENCY OF PERSON.WORKER OUTFILE  JSON \"t.json\""
                                << "TABLE t FREQUENCY OF PERSON.WORKER OUTFILE  JSON \"t.json\"";
    // Here the separator is a tab and the keywords are the whole text, so the match needs nothing
    // before or after it.
    QTest::newRow("a tab counts as one blank") << "outfile\tjson" << "save";
    QTest::newRow("part of a longer word") << "outfile jsonx" << "outfile jsonx";
  }
  // The keywords match in any case, but with exactly one blank character between them and only as
  // whole words. Text that does not match comes back unchanged.
  void deprecatedSyntaxIsRewrittenOnlyWithOneBlank() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QStringList hints;
    QCOMPARE(ProcessProgramSPC::replaceDeprecatedSyntax(text, hints), expected);
    // A hint is expected only when the text changed, and its wording is fixed whatever case was
    // typed: "OutFile Json" gets the same line as "outfile\tjson".
    QCOMPARE(hints, text == expected ? QStringList()
                                     : QStringList({"SUGGESTION: outfile json DEPRECATED, USE: save"}));
  }

  void theRewriteCompilesAndItsHintComesLast() {
    const QString text = "TABLE t FREQUENCY OF PERSON.WORKER outfile JSON \"t.json\"";
    QStringList hints;
    const QString rewritten = ProcessProgramSPC::replaceDeprecatedSyntax(text, hints);
    // An empty message list shows that the rewritten program compiles on its own, before the
    // window is asked to run it.
    QCOMPARE(compileWithEngine(rewritten, censusDatabase()),
             QStringList());

    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText(text);
    window.run();
    QCOMPARE(listed(window), hints);
    QCOMPARE(resultLog().size(), 1);
    // The run hands over the rewritten text, not the text that was typed.
    QVERIFY(resultLog().first().endsWith(rewritten));
    // The relative SAVE lands in the working folder.
    QVERIFY(QFile::exists(work.filePath("t.json")));
  }

  void paragraphSeparatorsOfASelectionBecomeLineEnds() {
    Editor editor;
    editor.setPlainText("a\nb\nc");
    selectLines(&editor, 2, 3);
    QCOMPARE(ProcessProgramSPC::selectionProgramText(editor.textCursor()), QString("b\nc"));
    QCOMPARE(ProcessProgramSPC::selectionLineOffset(editor.textCursor()), 1);
  }

  // Each window owns its progress dialog, so deleting the first window must leave the second one's
  // dialog usable.
  void aSecondWindowRunsWithItsOwnDialogAfterTheFirstClosed() {
    auto* first = new ProcessProgramSPC(nullptr, QString());
    auto* second = new ProcessProgramSPC(nullptr, QString());
    QVERIFY(first->progressDialog() != second->progressDialog());
    delete first;
    second->setProgramText("FREQ PERSON.WORKER");
    second->run();
    QCOMPARE(second->progressDialog()->parent(), second);
    // A QProgressDialog whose minimum is 0 reports -1 once it is reset, so the finished run has
    // left no progress standing.
    QCOMPARE(second->progressDialog()->value(), -1);
    QCOMPARE(resultLog().size(), 1);
    delete second;
  }

  // Replaces the census that init() opened with no dictionary at all. The name lists are then
  // empty and the root entity is null, so callers have to check it.
  void withoutDictionaryTheNamesAreEmptyAndRunsStop() {
    openCensus(QString(), work.path());
    ProcessProgramSPC window(nullptr, QString());
    QCOMPARE(window.dictionaryEntityNames(), QStringList());
    QCOMPARE(window.dictionaryVariableNames(), QStringList());
    QCOMPARE(window.rootEntity(), nullptr);
    window.setProgramText("FREQ PERSON.WORKER");
    prompter().answer(QVariant());
    window.run();
    // "Processing" is missing because the run gives up at the dictionary prompt, before it starts.
    QCOMPARE(statusLog(), QStringList({"Execution Canceled"}));
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts().first().title, QString("Dicctionary Selection"));
  }

  // The lists hold lower-case names although the programs in these tests write PERSON and WORKER.
  void aDictionaryGivesLowerCaseNames() {
    ProcessProgramSPC window(nullptr, QString());
    QVERIFY(window.dictionaryEntityNames().contains("person"));
    QVERIFY(window.dictionaryVariableNames().contains("worker"));
  }

  void anEmptyTextGivesTheAboutBoxOnly_data() {
    QTest::addColumn<bool>("compileOnly");
    QTest::addColumn<QString>("title");
    QTest::newRow("run") << false << "Run";
    QTest::newRow("compile") << true << "Compile";
  }
  // An empty text is caught before anything else happens: the earlier message stays listed and no
  // status is sent. The box's title tells which command was given.
  void anEmptyTextGivesTheAboutBoxOnly() {
    QFETCH(bool, compileOnly);
    QFETCH(QString, title);
    ProcessProgramSPC window(nullptr, QString());
    window.appendMessages({"kept"});
    prompter().answer(QVariant());
    if (compileOnly) {
      window.on_actionCompile_triggered();
    } else {
      window.run();
    }
    QCOMPARE(prompter().prompts().first().title, title);
    QCOMPARE(listed(window), QStringList({"kept"}));
    QCOMPARE(statusLog(), QStringList());
  }

  void closingAModifiedDocument_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel keeps the window") << int(QMessageBox::Cancel) << false;
    QTest::newRow("no closes it unsaved") << int(QMessageBox::No) << true;
  }
  // Cancel must leave the window visible with its tab in place, while No removes the tab and
  // closes the window.
  void closingAModifiedDocument() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    ProcessProgramSPC window(nullptr, QString());
    window.show();
    window.setProgramText("FREQ PERSON.WORKER");
    QStringList announced;
    // Collects the announcements of saved tabs; the list must stay empty in both rows, as nothing
    // is saved here.
    connect(&window, &ProgramWindowFrame::savedTabToClose, [&](const QString& path) { announced << path; });
    // The title is checked from inside the prompt's answer, at the moment the window asks.
    prompter().answer(answer, [](const RecordedPrompt& p) { QCOMPARE(p.title, QString("Unsaved changes")); });
    QCOMPARE(window.close(), closed);
    QCOMPARE(window.isVisible(), !closed);
    QCOMPARE(window.tabs()->count(), closed ? 0 : 1);
    QCOMPARE(announced, QStringList());
  }

  // No text was entered, so no prompt is expected and no answer is queued; closing the only tab
  // takes the window with it.
  void theLastTabClosedClosesAWindowWithoutParent() {
    ProcessProgramSPC window(nullptr, QString());
    window.show();
    QVERIFY(window.closeTab(0));
    QVERIFY(!window.isVisible());
  }
};

VORX_GUI_TEST_MAIN(ProgramWindowTest)
#include "program_window_test.moc"
