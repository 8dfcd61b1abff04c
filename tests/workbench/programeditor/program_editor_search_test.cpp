// Find with its per-query cycle, find all, replace, replace all and go-to in the program editor.

#include <QSignalSpy>
#include <QtTest/QtTest>

#include "editor.h"
#include "gui_test_main.h"

namespace {

// Three matches of "cat": 0-3, 8-11 and 17-20.
const QString kText = QStringLiteral("cat dog\ncat bird\ncat");

// The first argument of the latest emission. Without any emission it gives an empty string, so a
// missing signal shows up as a failed comparison and not as an access to an empty list.
QString lastMessage(const QSignalSpy& spy) { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }

}  // namespace

// A search cycle lives in the editor between calls to find: it remembers where it began and ends
// when the next match would be the first one again. The tests therefore depend on the order of
// their calls and on what happens between them, such as an edit or a move of the caret.
class ProgramEditorSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void findCyclesThroughTheMatchesThenReportsTheEnd() {
    Editor editor;
    editor.setPlainText(kText);
    // Position 5 is inside "dog", between the first and second match, so the search has to wrap
    // around to reach the match at 0.
    editor.setCursorPosition(5);
    QSignalSpy results(&editor, &Editor::findResultReady);
    // From position 5 the matches come in the order 8, 17, then 0 after wrapping around.
    const int ends[] = {11, 20, 3};
    for (const int end : ends) {
      QVERIFY(editor.find("cat", false, false));
      QCOMPARE(editor.textCursor().position(), end);
      QCOMPARE(editor.textCursor().selectedText(), QString("cat"));
    }
    // The next match would be the one at 8, where this cycle began. The call reports the end
    // instead and puts the caret back to 5, without a selection.
    QVERIFY(!editor.find("cat", false, false));
    QCOMPARE(lastMessage(results), QString("No more results found."));
    QCOMPARE(editor.textCursor().position(), 5);
    QVERIFY(!editor.textCursor().hasSelection());
    // A new cycle starts.
    QVERIFY(editor.find("cat", false, false));
    QCOMPARE(editor.textCursor().position(), 11);
    // The one message comes from the end of the first cycle. A successful find sends none.
    QCOMPARE(results.count(), 1);
  }

  void aSingleMatchEndsItsCycleOnTheSecondCall() {
    Editor editor;
    editor.setPlainText("one two three");
    QSignalSpy results(&editor, &Editor::findResultReady);
    QVERIFY(editor.find("two", false, false));
    QVERIFY(!editor.find("two", false, false));
    QCOMPARE(lastMessage(results), QString("No more results found."));
    QCOMPARE(editor.textCursor().position(), 0);
  }

  void editingBetweenTwoCallsRestartsTheCycle() {
    Editor editor;
    editor.setPlainText("one two three");
    QVERIFY(editor.find("two", false, false));
    // The inserted text holds no further "two", so the next call can succeed only if the edit has
    // started a new cycle. That cycle begins at the end of the document and wraps around to the
    // match, and the call after it reports the end.
    editor.moveCursor(QTextCursor::End);
    editor.insertPlainText(" four");
    QVERIFY(editor.find("two", false, false));
    QVERIFY(!editor.find("two", false, false));
  }

  void noMatchLeavesTheCaret_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wholeWords");
    QTest::newRow("absent") << "zebra" << false << false;
    // Each of the last two rows would match if its flag were ignored: "CAT" equals "cat" apart
    // from case, and "ca" is the start of each "cat".
    QTest::newRow("case") << "CAT" << true << false;
    QTest::newRow("whole words") << "ca" << false << true;
  }
  void noMatchLeavesTheCaret() {
    QFETCH(QString, query);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wholeWords);
    Editor editor;
    editor.setPlainText(kText);
    // The caret stands inside the second "cat", where any move or leftover selection would show.
    // The message also differs from the one that ends a cycle, which has "more" in it.
    editor.setCursorPosition(9);
    QSignalSpy results(&editor, &Editor::findResultReady);
    QVERIFY(!editor.find(query, caseSensitive, wholeWords));
    QCOMPARE(lastMessage(results), QString("No results found."));
    QCOMPARE(editor.textCursor().position(), 9);
    QVERIFY(!editor.textCursor().hasSelection());
  }

  void findAllHighlightsEveryMatchWithoutMovingTheCaret() {
    Editor editor;
    editor.setPlainText(kText);
    editor.setCursorPosition(4);
    QSignalSpy all(&editor, &Editor::findAllResult);
    // The upper-case query also checks that case is ignored when the flag is off.
    QVERIFY(editor.findAll("CAT", false, false));
    QCOMPARE(lastMessage(all), QString("Found 3 coincidences"));
    const QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
    QCOMPARE(selections.size(), 3);
    const QColor highlight = QColor::fromRgb(61, 174, 233, 255).lighter(130);
    const int starts[] = {0, 8, 17};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(selections[i].cursor.selectionStart(), starts[i]);
      QCOMPARE(selections[i].format.background().color(), highlight);
    }
    QCOMPARE(editor.textCursor().position(), 4);

    // No match: nothing emitted and the highlights gone.
    QVERIFY(editor.findAll("zebra", false, false));
    // The count is still 1 from the first call, although findAll returned true again. Its return
    // value therefore does not tell whether anything was found.
    QCOMPARE(all.count(), 1);
    QVERIFY(editor.extraSelections().isEmpty());

    // A find that is not part of a replace removes them, and so does a text change.
    QVERIFY(editor.findAll("cat", false, false));
    editor.find("dog", false, false);
    QVERIFY(editor.extraSelections().isEmpty());
    QVERIFY(editor.findAll("cat", false, false));
    editor.insertPlainText("x");
    QVERIFY(editor.extraSelections().isEmpty());
  }

  void replaceActsOnTheMatchAfterTheCaret() {
    Editor editor;
    editor.setPlainText(kText);
    QVERIFY(editor.find("cat", false, false));
    QCOMPARE(editor.textCursor().selectionStart(), 0);
    // The match just selected, 0 to 3, is left alone, because the search starts from the caret at
    // its end. The match at 8 is the one replaced.
    editor.replace("cat", "X", false, false);
    QCOMPARE(editor.toPlainText(), QString("cat dog\nX bird\ncat"));
    // An empty replacement deletes the match.
    editor.replace("cat", "", false, false);
    QCOMPARE(editor.toPlainText(), QString("cat dog\nX bird\n"));
  }

  // The first two rows put the query back into the text, so a search that looked at its own
  // replacements would not end or would count more than 3. In the third row the query ends in a
  // blank, which the last "cat" lacks, so two matches are replaced.
  void replaceAllIsOneUndoStepAndDoesNotLoop_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");
    QTest::newRow("longer, holding the query") << "cat" << "cats" << "cats dog\ncats bird\ncats"
                                               << "Document searched. Replaced 3 instances.";
    QTest::newRow("the query twice") << "cat" << "catcat" << "catcat dog\ncatcat bird\ncatcat"
                                     << "Document searched. Replaced 3 instances.";
    QTest::newRow("deleted") << "cat " << "" << "dog\nbird\ncat" << "Document searched. Replaced 2 instances.";
    QTest::newRow("none") << "zebra" << "x" << kText << "No results found.";
  }
  void replaceAllIsOneUndoStepAndDoesNotLoop() {
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(QString, after);
    QFETCH(QString, message);
    Editor editor;
    editor.setPlainText(kText);
    // An open cycle and three highlights are set up first, so that there is something for
    // replaceAll to clear. The spies come after these calls and count only what replaceAll sends.
    QVERIFY(editor.find("cat", false, false));
    editor.findAll("cat", false, false);
    QSignalSpy results(&editor, &Editor::findResultReady);
    QSignalSpy contents(&editor, &Editor::fileContentsChanged);
    QSignalSpy chars(&editor, &Editor::charCountChanged);
    editor.replaceAll(what, with, false, false);
    QCOMPARE(editor.toPlainText(), after);
    QCOMPARE(results.count(), 1);
    QCOMPARE(lastMessage(results), message);
    // The counters are refreshed once, at the end; highlights and the cycle are gone.
    QCOMPARE(contents.count(), 1);
    QCOMPARE(chars.last().at(0).toInt(), after.size());
    QVERIFY(editor.extraSelections().isEmpty());
    editor.setCursorPosition(0);
    // In the "none" row nothing was replaced, so there is no step to undo. In the others a single
    // undo must bring back every replaced match at once.
    if (after != kText) {
      editor.undo();
      QCOMPARE(editor.toPlainText(), kText);
    }
  }

  // Lines count from 1, and the third line starts at position 17. A position of -1 marks a line
  // that must be refused; the text has three lines, so 4 is the first number too high.
  void goToPlacesTheCaretOrRefuses_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("position");
    QTest::newRow("first") << 1 << 0;
    QTest::newRow("last") << 3 << 17;
    QTest::newRow("zero") << 0 << -1;
    QTest::newRow("negative") << -2 << -1;
    QTest::newRow("beyond the end") << 4 << -1;
  }
  void goToPlacesTheCaretOrRefuses() {
    QFETCH(int, line);
    QFETCH(int, position);
    Editor editor;
    editor.setPlainText(kText);
    // Position 5 is the start of no line, so a goTo that did nothing could not pass for a
    // successful one.
    editor.setCursorPosition(5);
    QSignalSpy refused(&editor, &Editor::gotoResultReady);
    QSignalSpy closed(&editor, &Editor::gotoClose);
    editor.goTo(line);
    // Exactly one of the two signals may come: the refusal with its message and the caret unmoved,
    // or gotoClose with the line number once the caret is placed.
    if (position < 0) {
      QCOMPARE(lastMessage(refused), QString("Invalid line number."));
      QCOMPARE(closed.count(), 0);
      QCOMPARE(editor.textCursor().position(), 5);
    } else {
      QCOMPARE(refused.count(), 0);
      QCOMPARE(closed.count(), 1);
      QCOMPARE(closed.first().at(0).toInt(), line);
      QCOMPARE(editor.textCursor().position(), position);
    }
  }
};

VORX_GUI_TEST_MAIN(ProgramEditorSearchTest)
#include "program_editor_search_test.moc"
