// The code editor driven by keys on the offscreen platform. Expectations that depend on the font
// are computed from the editor's own font, never written as numbers.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTextBlock>
#include <QtTest/QtTest>

#include "editor_resources.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "qcode_editor.h"
#include "qframed_text_attribute.h"
#include "qline_number_area.h"
#include "qsyntax_style.h"
#include "qvorx_completer.h"
#include "qvorx_highlighter.h"

using namespace vortest::gui;

namespace {

// Each test builds its own QCodeEditor, sets a text, places the cursor, sends real key events
// where typing matters, and then compares the text, cursor, extra selections, signals or gutter
// with what is expected. The helpers below place selections and read back state in a comparable
// form. Frames around a selected word are part of the document text: each puts one object
// replacement character before an occurrence, so toPlainText() shows them and every position after
// one shifts by one. Tests therefore count this marker to see whether frames are present.
const QChar kMarker = QChar::ObjectReplacementCharacter;

using Spans = QList<QPair<int, int>>;

// An anchor of -1 means no selection. Otherwise the anchor is set first and the position moved
// with KeepAnchor, so place(editor, 8, 6) selects 6 to 8 with the cursor at 8, and swapped values
// select backwards. textCursor() returns a copy, so nothing reaches the editor before
// setTextCursor.
void place(QCodeEditor& editor, int position, int anchor = -1) {
  QTextCursor cursor = editor.textCursor();
  cursor.setPosition(anchor < 0 ? position : anchor);
  if (anchor >= 0) cursor.setPosition(position, QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
}

// Converts the tab stop from pixels to whole columns by dividing by the average character width
// and dropping the fraction, so the expected indent follows whichever font is in use.
int defaultIndent(const QCodeEditor& editor) {
  return int(editor.tabStopDistance() / QFontMetricsF(editor.font()).averageCharWidth());
}

QString spaces(int count) { return QString(count, ' '); }

// The bracket selections as (start, end) pairs, after the current-line band.
Spans bracketSelections(const QCodeEditor& editor) {
  Spans found;
  const QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
  // Entry 0 is the current-line band, so the brackets start at 1. An empty list, as in a read-only
  // editor, skips the loop and gives no spans.
  for (int i = 1; i < selections.size(); ++i)
    found << qMakePair(selections[i].cursor.selectionStart(), selections[i].cursor.selectionEnd());
  return found;
}

// Reads the newest emission only. The -1 for a silent signal differs from a real count of 0, so a
// test expecting 0 still fails when nothing was emitted.
int lastInt(const QSignalSpy& spy, int argument = 0) { return spy.isEmpty() ? -1 : spy.last().at(argument).toInt(); }

}  // namespace

class CodeEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the other tests, which need the registered resources for the
  // schemes and the sample.
  void initTestCase() { vorxeditor::initResources(); }

  void construction() {
    QCodeEditor editor;
    QStringList names;
    for (const auto& entry : editor.schemeList()) names << entry.first;
    // The order matters as well as the names, because schemes are picked by index: schemeAt(1)
    // below has to stay Dracula.
    QCOMPARE(names, QStringList({"Default", "Dracula", "VisualStudio", "VSCode Dark+ (Blue Keywords)",
                                 "VSCode Dark+ (Purple Keywords)", "qDarkSky", "SublimeMaterialLight",
                                 "SublimeMaterial"}));
    // The first scheme is the shared built-in object itself, compared by pointer, while the scheme
    // at index 3 is a child of the editor and is destroyed with it.
    QCOMPARE(editor.schemeAt(0), QSyntaxStyle::builtinDefault());
    QCOMPARE(editor.schemeAt(3)->parent(), &editor);
    QCOMPARE(editor.syntaxStyleObject(), QSyntaxStyle::builtinDefault());
    QVERIFY(qobject_cast<QVorxHighlighter*>(editor.highlighterObject()) != nullptr);
    QVERIFY(qobject_cast<QVorxCompleter*>(editor.completerObject()) != nullptr);
    QCOMPARE(editor.completerObject()->completionMode(), QCompleter::PopupCompletion);
    QCOMPARE(editor.font().family(), QString("DejaVu Sans Mono"));
    QCOMPARE(editor.font().pointSize(), 10);
    QCOMPARE(editor.lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(editor.tabTitle(), QString("Untitled document"));
    editor.setFilePath("/data/programs/ages.spc");
    QCOMPARE(editor.tabTitle(), QString("ages.spc"));
  }

  void schemeSetsThePalette() {
    QCodeEditor editor;
    editor.applySyntaxStyle(editor.schemeAt(1));
    QCOMPARE(editor.palette().color(QPalette::Text).name(), QString("#f8f8f2"));
    QCOMPARE(editor.palette().color(QPalette::Base).name(), QString("#282a36"));
    QCOMPARE(editor.palette().color(QPalette::Highlight).name(), QString("#44475a"));
    QCOMPARE(editor.highlighterObject()->styleScheme(), editor.schemeAt(1));
    // value(0) yields an empty selection when the list has no entries, so a missing band fails the
    // comparison instead of reading out of range.
    const QTextEdit::ExtraSelection line = editor.extraSelections().value(0);
    QCOMPARE(line.format.background().color().name(), QString("#383b4c"));
    // The band sets no foreground brush, which lets the highlighted text colours show through on
    // the current line.
    QCOMPARE(line.format.foreground().style(), Qt::NoBrush);
  }

  void typing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("cursor");
    QTest::newRow("opening parenthesis") << "" << 0 << "(" << "()" << 1;
    QTest::newRow("closing steps over") << "()" << 1 << ")" << "()" << 2;
    QTest::newRow("closing elsewhere") << "a" << 1 << ")" << "a)" << 2;
    // The pairs nest: the brace gives {} with the cursor at 1, then the bracket lands between them
    // and gives {[]} with the cursor at 2.
    QTest::newRow("braces and brackets") << "" << 0 << "{[" << "{[]}" << 2;
    QTest::newRow("double quote") << "" << 0 << "\"" << "\"\"" << 1;
    QTest::newRow("single quote") << "" << 0 << "'" << "''" << 1;
    // The parenthesis turns f into f() with the cursor at 2, x moves it to 3, and the typed
    // closing one steps over the inserted one to 4 instead of doubling it.
    QTest::newRow("call typed through") << "" << 0 << "f(x)" << "f(x)" << 4;
  }
  void typing() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(int, cursor);
    QCodeEditor editor;
    editor.setPlainText(text);
    place(editor, position);
    QTest::keyClicks(&editor, keys);
    QCOMPARE(editor.toPlainText(), result);
    QCOMPARE(editor.textCursor().position(), cursor);
  }

  void returnBetweenBraces() {
    QCodeEditor editor;
    editor.setPlainText("    {}");
    // Four blanks and the opening brace put position 5 exactly between the braces.
    place(editor, 5);
    QTest::keyClick(&editor, Qt::Key_Return);
    const int indent = defaultIndent(editor);
    // With an indent of zero the expectations below would also accept an editor that adds no
    // indent at all.
    QVERIFY(indent > 0);
    // The middle line gets the old indent plus one step and holds the cursor, while the closing
    // brace moves to a third line at the old indent of four.
    QCOMPARE(editor.toPlainText(), "    {\n" + spaces(4 + indent) + "\n    }");
    QCOMPARE(editor.textCursor().blockNumber(), 1);
    QCOMPARE(editor.textCursor().positionInBlock(), 4 + indent);
  }

  void returnKeepsTheIndent() {
    QCodeEditor editor;
    editor.setPlainText("  ab");
    place(editor, 4);
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.toPlainText(), QString("  ab\n  "));
    // The text is 4 characters long, so the line break takes position 4 and the two copied blanks
    // end at 7.
    QCOMPARE(editor.textCursor().position(), 7);
  }

  void tabKeys_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::newRow("tab inserts four spaces") << "x" << int(Qt::Key_Tab) << "    x";
    QTest::newRow("backtab of 2") << "  x" << int(Qt::Key_Backtab) << "x";
    // One backtab takes away at most four blanks, so 8 become 4. With fewer than four it removes
    // those there are, and with none it leaves the text alone.
    QTest::newRow("backtab of 8") << spaces(8) + "x" << int(Qt::Key_Backtab) << spaces(4) + "x";
    QTest::newRow("backtab of none") << "x" << int(Qt::Key_Backtab) << "x";
    QTest::newRow("backtab of a tab keeps the text") << "\tab" << int(Qt::Key_Backtab) << "ab";
  }
  void tabKeys() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, result);
    QCodeEditor editor;
    editor.setPlainText(text);
    place(editor, 0);
    QTest::keyClick(&editor, Qt::Key(key));
    QCOMPARE(editor.toPlainText(), result);
  }

  void readOnlyTakesNoText() {
    QCodeEditor editor;
    editor.setPlainText("x");
    editor.setReadOnly(true);
    // Called after the switch to read-only, so that the count below describes that state, in which
    // even the current-line band is absent.
    editor.updateExtraSelection();
    QTest::keyClicks(&editor, "(");
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCOMPARE(editor.toPlainText(), QString("x"));
    QCOMPARE(editor.extraSelections().size(), 0);
  }

  void bracketMatch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<Spans>("brackets");
    // The partner comes first in the list and the bracket at the cursor second, whichever
    // direction the search runs. At 0 the opening bracket spans 0 to 1 and its partner 2 to 3; the
    // row below starts behind the closing one and swaps them.
    QTest::newRow("forward from the document start") << "(a)" << 0 << Spans({{2, 3}, {0, 1}});
    QTest::newRow("backward to the document start") << "(a)" << 3 << Spans({{0, 1}, {2, 3}});
    QTest::newRow("nested") << "[{(x)}]" << 0 << Spans({{6, 7}, {0, 1}});
    // At position 1 there is an opening bracket on both sides of the cursor. The one after it is
    // taken, so the pair is 1 and 3, not 0 and 4.
    QTest::newRow("inner pair") << "((x))" << 1 << Spans({{3, 4}, {1, 2}});
    QTest::newRow("double quotes") << "\"a\"" << 0 << Spans();
    QTest::newRow("single quotes") << "'a'" << 3 << Spans();
    // Nesting is counted: the single closing bracket belongs to the inner opening one, which
    // leaves the outer one at 0 without a partner and nothing marked.
    QTest::newRow("no partner") << "((a)" << 0 << Spans();
    QTest::newRow("opening at the end") << "a(" << 1 << Spans();
    QTest::newRow("closing at the start") << ")" << 1 << Spans();
    QTest::newRow("no bracket") << "ab" << 1 << Spans();
  }
  void bracketMatch() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(Spans, brackets);
    QCodeEditor editor;
    editor.setPlainText(text);
    place(editor, position);
    QCOMPARE(bracketSelections(editor), brackets);
    // Without a match there is no entry 1 whose colour could be read.
    if (brackets.isEmpty()) return;
    const QColor background = QSyntaxStyle::builtinDefault()->formatFor("Parentheses").background().color();
    QCOMPARE(editor.extraSelections().at(1).format.background().color(), background);
  }

  void wordCounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("words");
    QTest::newRow("two lines") << "a b\nc" << 3;
    QTest::newRow("underscore") << "a_b" << 1;
    // Only white space separates words here, so punctuation, underscores and characters beyond
    // Latin-1 stay inside one word, and runs of blanks or tabs count as a single gap.
    QTest::newRow("comma") << "a,b" << 1;
    QTest::newRow("blanks and tabs") << "  a\t\tb  " << 2;
    QTest::newRow("digits") << "x1 22" << 2;
    QTest::newRow("beyond Latin-1") << "a\u20acb" << 1;
  }
  void wordCounts() {
    QFETCH(QString, text);
    QFETCH(int, words);
    QCodeEditor editor;
    // The spies have to be connected before setPlainText, since it is that call which sends the
    // signals they record.
    QSignalSpy wordSpy(&editor, &QCodeEditor::wordCountChanged);
    QSignalSpy charSpy(&editor, &QCodeEditor::charCountChanged);
    QSignalSpy contents(&editor, &QCodeEditor::fileContentsChanged);
    editor.setPlainText(text);
    QCOMPARE(lastInt(wordSpy), words);
    QCOMPARE(lastInt(charSpy), text.length());
    QVERIFY(!contents.isEmpty());
  }

  void countersOfAnEmptiedDocument() {
    QCodeEditor editor;
    QSignalSpy words(&editor, &QCodeEditor::wordCountChanged);
    QSignalSpy chars(&editor, &QCodeEditor::charCountChanged);
    QSignalSpy lines(&editor, &QCodeEditor::lineCountChanged);
    QSignalSpy columns(&editor, &QCodeEditor::columnCountChanged);
    // No reserved word begins with "zq", so no completion popup takes the Return.
    QTest::keyClicks(&editor, "zq");
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, "c");
    QCOMPARE(lastInt(lines), 2);
    QCOMPARE(lastInt(lines, 1), 2);
    // Columns count from one: with a single character before the cursor on the second line, the
    // column is 2.
    QCOMPARE(lastInt(columns), 2);
    QCOMPARE(lastInt(words), 2);
    editor.selectAll();
    QTest::keyClick(&editor, Qt::Key_Backspace);
    // Removing everything has to send fresh values: line and column go back to 1, while words and
    // characters go to 0.
    QCOMPARE(lastInt(lines), 1);
    QCOMPARE(lastInt(lines, 1), 1);
    QCOMPARE(lastInt(columns), 1);
    QCOMPARE(lastInt(words), 0);
    QCOMPARE(lastInt(chars), 0);
  }

  void occurrenceFrames_data() {
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("framed");
    const QString text = "ab cd abc ab\nAB";
    const QString m(kMarker);
    // Matching ignores case and word borders once a whole word is selected: selecting the first ab
    // also frames the start of abc and the AB on the next line, four markers in all.
    QTest::newRow("whole word, also inside longer words") << 0 << 2 << m + "ab cd " + m + "abc " + m + "ab\n" + m + "AB";
    QTest::newRow("selected backwards") << 12 << 10 << m + "ab cd " + m + "abc " + m + "ab\n" + m + "AB";
    QTest::newRow("another word") << 3 << 5 << "ab " + m + "cd abc ab\nAB";
    QTest::newRow("one character") << 0 << 1 << text;
    // Positions 7 to 9 cover the bc of abc. A selection that is not one whole word, or is only one
    // character long, frames nothing.
    QTest::newRow("part of a word") << 7 << 9 << text;
    QTest::newRow("two words") << 0 << 5 << text;
  }
  void occurrenceFrames() {
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, framed);
    const QString text = "ab cd abc ab\nAB";
    QCodeEditor editor;
    editor.setPlainText(text);
    // Anchor and position count in the text without frames, so the expected word is cut from the
    // plain text before any marker shifts it.
    const QString selected = text.mid(qMin(anchor, position), qAbs(position - anchor));
    place(editor, position, anchor);
    QCOMPARE(editor.toPlainText(), framed);
    QCOMPARE(editor.textCursor().selectedText(), selected);
    // Adding frames changes the document text but must not make the file look edited.
    QVERIFY(!editor.document()->isModified());
    if (framed != text) {
      const QTextCursor first = editor.document()->find(QString(kMarker));
      QVERIFY(!first.isNull());
      QCOMPARE(first.charFormat().objectType(), QFramedTextAttribute::objectTypeId);
      // The marker's format carries the object type that selects the drawing code and the word to
      // be framed.
      QCOMPARE(first.charFormat().property(QFramedTextAttribute::framedStringProperty).toString(), selected);
    }
    // A click between "c" and "d" of the framed text stays between them once the frames are gone.
    place(editor, 4);
    QCOMPARE(editor.toPlainText(), text);
    // Position 4 is set while the markers still count. In the framed rows one marker lies within
    // the first four characters, so the cursor ends at 3; in the unframed rows it stays at 4.
    QCOMPARE(editor.textCursor().position(), 4 - framed.left(4).count(kMarker));
  }

  void framesLeaveUndoIntact() {
    QCodeEditor editor;
    QTest::keyClicks(&editor, "ab cd ab");
    // The typing may have opened the completion popup; it is closed so that it plays no part in
    // the selection steps.
    editor.completerObject()->popup()->hide();
    place(editor, 8, 6);
    QCOMPARE(editor.toPlainText().count(kMarker), 2);
    // Dropping the selection is what removes the frames, and only then is the plain text back.
    place(editor, 8);
    QCOMPARE(editor.toPlainText(), QString("ab cd ab"));
    // The typing is still one undo step, frames and all, and comes back whole.
    editor.undo();
    QCOMPARE(editor.toPlainText(), QString());
    // A leftover undo step here would mean that adding or removing the markers had been recorded
    // in the history.
    QVERIFY(!editor.document()->isUndoAvailable());
    editor.redo();
    QCOMPARE(editor.toPlainText(), QString("ab cd ab"));
    QVERIFY(!editor.document()->isRedoAvailable());
  }

  void typingOverAFramedWord() {
    QCodeEditor editor;
    editor.setPlainText("ab cd ab");
    // This makes an undo step of its own before the frames appear, and shifts the last ab to 7 to
    // 9.
    QTest::keyClicks(&editor, "!");
    place(editor, 9, 7);
    QCOMPARE(editor.toPlainText().count(kMarker), 2);
    QTest::keyClicks(&editor, "x");
    // The key replaces the selected word, and the markers of both occurrences go with it.
    QCOMPARE(editor.toPlainText(), QString("!ab cd x"));
    editor.undo();
    // The first undo restores just the replaced word, without markers, and the second takes back
    // the exclamation mark.
    QCOMPARE(editor.toPlainText(), QString("!ab cd ab"));
    editor.undo();
    QCOMPARE(editor.toPlainText(), QString("ab cd ab"));
  }

  void gutterWidth() {
    QCodeEditor editor;
    auto* gutter = editor.findChild<QLineNumberArea*>();
    QVERIFY(gutter != nullptr);
    const int digit = QFontMetrics(editor.font()).horizontalAdvance('9');
    editor.setPlainText(QString("x\n").repeated(8) + "x");
    QCOMPARE(editor.document()->blockCount(), 9);
    // The width is a fixed 13 pixels plus one digit width for each digit of the highest line
    // number, so it grows between 9 lines and 10.
    QCOMPARE(gutter->sizeHint().width(), 13 + digit);
    // The text area has to start where the gutter ends, or the numbers would cover the text.
    QCOMPARE(editor.viewport()->x() - editor.contentsRect().left(), 13 + digit);
    editor.setPlainText(QString("x\n").repeated(9) + "x");
    QCOMPARE(gutter->sizeHint().width(), 13 + 2 * digit);
    QCOMPARE(editor.viewport()->x() - editor.contentsRect().left(), 13 + 2 * digit);
    editor.setGutterHidden(true);
    QVERIFY(gutter->isHidden());
  }

  void hiddenNumbersLeaveTheBackground() {
    QCodeEditor editor;
    editor.setPlainText("a\nb\nc");
    editor.resize(300, 120);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto* gutter = editor.findChild<QLineNumberArea*>();
    const QColor background = QSyntaxStyle::builtinDefault()->formatFor("Text").background().color();
    // Collects the distinct colours the gutter paints. Alpha is forced to opaque so that the
    // pixels compare equal to the rgb() of the scheme's background.
    const auto colours = [gutter] {
      const QImage image = gutter->grab().toImage();
      QSet<QRgb> found;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y) | 0xff000000u);
      return found;
    };
    // Shows that numbers were drawn at first; otherwise a gutter that never paints them would pass
    // the check below.
    QVERIFY(colours().size() > 1);
    editor.setLineNumbersHidden(true);
    QCOMPARE(colours(), QSet<QRgb>({background.rgb()}));
    // Hiding the numbers keeps the gutter in place, unlike setGutterHidden, which hides the
    // widget.
    QVERIFY(gutter->isVisible());
  }

  void pastePlainTextOnly() {
    QCodeEditor editor;
    // The clipboard takes ownership of the object in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setHtml("<b>bold</b> <span style=\"color:#ff00ff\">text</span>");
    data->setText("bold text");
    QApplication::clipboard()->setMimeData(data);
    editor.paste();
    QCOMPARE(editor.toPlainText(), QString("bold text"));
    QTextCursor inside(editor.document());
    // A cursor's format is that of the character before it, so position 2 looks at the o of the
    // word that is bold in the HTML.
    inside.setPosition(2);
    // Asks whether the property is set at all, which is stricter than comparing it with a normal
    // weight or colour.
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::FontWeight));
    QVERIFY(!inside.charFormat().hasProperty(QTextFormat::ForegroundBrush));
  }

  void completionOffersReservedWords() {
    QCodeEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTest::keyClicks(&editor, "su");
    QCompleter* completer = editor.completerObject();
    QVERIFY(completer->popup()->isVisible());
    QStringList offered;
    for (int row = 0; row < completer->completionModel()->rowCount(); ++row)
      offered << completer->completionModel()->index(row, 0).data().toString();
    QCOMPARE(offered, QStringList({"substr", "sum"}));
    completer->popup()->hide();
    editor.insertCompletion("sum");
    // The completion takes the place of the typed prefix: su becomes sum, not susum.
    QCOMPARE(editor.toPlainText(), QString("sum"));
  }

  void theSampleCompiles() {
    QCodeEditor editor;
    QFile sample(editor.sampleResource());
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const QString program = QString::fromUtf8(sample.readAll());
    // Keeps the sample useful as a showcase: it must still contain a recode, value labels and a
    // block comment.
    QVERIFY(program.contains("RECODE") && program.contains("VALUELABELS") && program.contains("/*"));
    // An empty list is the pass condition, and a failure prints the strings the engine returned.
    QCOMPARE(compileWithEngine(program, VOR_TEST_DATA_DIR "/language/census.json"), QStringList());
  }
};

VORX_GUI_TEST_MAIN(CodeEditorTest)
#include "code_editor_test.moc"
