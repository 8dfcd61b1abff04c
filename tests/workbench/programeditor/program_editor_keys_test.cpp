// The program editor's keys, counters, gutter, colour scheme and stored options.

#include <QCompleter>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "editor.h"
#include "gui_test_main.h"
#include "line_number_area.h"
#include "qcode_editor.h"
#include "qsyntax_style.h"

using vortest::gui::prompter;

namespace {

// Puts the caret at `position` of `text`.
void place(Editor& editor, const QString& text, int position) {
  // The text goes in before the caret is set, because setPlainText puts the caret back at the
  // start of the document.
  editor.setPlainText(text);
  editor.setCursorPosition(position);
}

// The viewport's left margin: where it starts inside the frame.
int leftMargin(const Editor& editor) { return editor.viewport()->x() - editor.frameWidth(); }

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. The editors are built on the stack in each test, but
// the store behind appSettings() is shared, so a value written by one test is still there for the
// next unless init() sets it again.
class ProgramEditorKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test and every data row. It restores the settings that the tests here change
  // and others depend on: no gutter, auto-indent on, first colour scheme. "lineNumbers" and
  // "line_wrap" are not restored, so a test that depends on either has to set it itself.
  void init() {
    prompter().reset();
    appSettings().setSetting("gutter", false);
    appSettings().setSetting("auto_indent", true);
    appSettings().setSetting("editorColorScheme", 0);
  }

  void tabInsertsFourSpacesOrIndentsTheSelectedLines() {
    Editor editor;
    place(editor, "ab", 1);
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCOMPARE(editor.toPlainText(), QString("a    b"));

    // Three selected lines and a trailing line feed: a tab before each line, none after the end.
    editor.setPlainText("one\ntwo\nthree\nrest");
    // Position 14 is the start of "rest": "one", "two" and "three" with their line feeds take 4 +
    // 4 + 6 characters. The selection therefore touches the fourth line without holding any of its
    // characters, and that line must stay as it is.
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(14, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCOMPARE(editor.toPlainText(), QString("\tone\n\ttwo\n\tthree\nrest"));
  }

  // One unit is up to four leading blanks, and a tab counts as one blank like a space. In "tab
  // then five spaces" the tab and three spaces go, which leaves two of the six blanks. In "spaces,
  // tab, space" exactly four blanks stand before the x, so none is left. A line with fewer blanks
  // loses just those, and one without any is unchanged.
  void backtabRemovesAtMostOneIndentUnit_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("after");
    QTest::newRow("six spaces") << "      x" << "  x";
    QTest::newRow("one tab") << "\tx" << "x";
    QTest::newRow("no blanks") << "x y" << "x y";
    QTest::newRow("spaces, tab, space") << "  \t x" << "x";
    QTest::newRow("tab then five spaces") << "\t     x" << "  x";
    QTest::newRow("two blanks only") << " \t" << "";
  }
  void backtabRemovesAtMostOneIndentUnit() {
    QFETCH(QString, line);
    QFETCH(QString, after);
    Editor editor;
    // The 6 is the length of "first" and its line feed, so the caret stands at the end of the
    // second line. The blanks must come off the start of that line although the caret is not next
    // to them.
    place(editor, "first\n" + line, 6 + line.size());
    QTest::keyClick(&editor, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(editor.toPlainText(), "first\n" + after);
  }

  // The count of tabs stops at the first character that is not a tab, so "\t \tabc" gives one tab
  // and "  abc" gives none. In "\tabc\nxyz" position 5 is the start of "xyz": Return there opens
  // an empty line and gives "xyz" the single tab of "\tabc".
  void returnRepeatsTheLeadingTabsWhenAutoIndentIsOn_data() {
    QTest::addColumn<bool>("autoIndent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("after");
    QTest::newRow("two tabs, on") << true << "\t\tabc" << 5 << "\t\tabc\n\t\t";
    QTest::newRow("two tabs, off") << false << "\t\tabc" << 5 << "\t\tabc\n";
    QTest::newRow("spaces are not repeated") << true << "  abc" << 5 << "  abc\n";
    QTest::newRow("mixed: tab, space, tab") << true << "\t \tabc" << 6 << "\t \tabc\n\t";
    QTest::newRow("caret in column 1 takes the line above") << true << "\tabc\nxyz" << 5 << "\tabc\n\n\txyz";
    QTest::newRow("mid-line split") << true << "\tab" << 2 << "\ta\n\tb";
  }
  void returnRepeatsTheLeadingTabsWhenAutoIndentIsOn() {
    QFETCH(bool, autoIndent);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, after);
    Editor editor;
    // setAutoIndent also writes the stored setting, so the row with false would affect the next
    // one if init() did not put it back to true.
    editor.setAutoIndent(autoIndent);
    place(editor, text, caret);
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.toPlainText(), after);
  }

  void autoIndentIsStoredAndReadByTheNextEditor() {
    {
      // The inner scope destroys the first editor before the second is built, so the value can
      // reach the second one through the settings store alone.
      Editor editor;
      QVERIFY(editor.isAutoIndent());
      editor.setAutoIndent(false);
    }
    QCOMPARE(appSettings().getSetting("auto_indent").toBool(), false);
    Editor next;
    QVERIFY(!next.isAutoIndent());
  }

  void wrapIsStoredButANewEditorStartsUnwrapped() {
    Editor editor;
    editor.setLineWrap(true);
    // The cast selects the base class's lineWrapMode(), so the check reads the mode that the text
    // widget really uses and not just a value kept by Editor.
    QCOMPARE(static_cast<QPlainTextEdit&>(editor).lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(editor.lineWrapNumber(), 1);
    QCOMPARE(appSettings().getSetting("line_wrap").toInt(), 1);
    Editor next;
    QCOMPARE(static_cast<QPlainTextEdit&>(next).lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(next.lineWrapNumber(), 0);
  }

  void ctrlTAndF6ShowTheirPlaceholders_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    // Key and modifiers travel as plain ints in the table, and the test casts them back to Qt's
    // types for keyClick.
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << int(Qt::ControlModifier)
                            << "Feature \"Toggle Comment\" under construction";
    QTest::newRow("F6") << int(Qt::Key_F6) << int(Qt::NoModifier) << "Feature \"Define Frequency\" under construction";
  }
  void ctrlTAndF6ShowTheirPlaceholders() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    Editor editor;
    editor.setPlainText("abc");
    // The reply must be ready before the key press, because keyClick delivers the key
    // synchronously and the prompt comes up while it is being handled.
    prompter().answer(QMessageBox::Ok);
    QTest::keyClick(&editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts().first().text, text);
    QCOMPARE(prompter().prompts().first().icon, QMessageBox::Information);
    QCOMPARE(editor.toPlainText(), QString("abc"));
  }

  void gutterIsFivePixelsWithoutTheSettingElseDigitsAndPadding() {
    // Line numbers are switched on here to show that they do not widen the gutter while "gutter"
    // itself is off.
    appSettings().setSetting("lineNumbers", true);
    Editor editor;
    QCOMPARE(editor.gutterWidth(), 5);
    QCOMPARE(leftMargin(editor), 5);

    // The same editor is used on purpose: it must follow a setting changed after it was built,
    // once its text has changed too.
    appSettings().setSetting("gutter", true);
    QStringList lines;
    for (int i = 0; i < 1000; ++i) lines << "x";
    editor.setPlainText(lines.join('\n'));
    QCOMPARE(editor.blockCount(), 1000);
    // 1000 lines need four digits. With a font whose 9 is 8 pixels wide the gutter would be 4 * 8
    // + 30 = 62 pixels.
    const int expected = 4 * QFontMetrics(editor.font()).horizontalAdvance('9') + 30;
    QCOMPARE(editor.gutterWidth(), expected);
    QCOMPARE(leftMargin(editor), expected);
  }

  void numbersArePaintedOnlyInAGutterThatShowsThem() {
    // Whether the gutter shows more than its background colour.
    auto paintsNumbers = [](bool gutter, bool numbers) {
      appSettings().setSetting("gutter", gutter);
      appSettings().setSetting("lineNumbers", numbers);
      Editor editor;
      editor.setPlainText("a\nb\nc");
      editor.resize(300, 200);
      editor.show();
      if (!QTest::qWaitForWindowExposed(&editor)) return false;
      // Grabbing just the gutter widget keeps the editor's text out of the image, so a pixel in
      // another colour must come from something painted in the gutter.
      const QImage image = editor.findChild<LineNumberArea*>()->grab().toImage();
      const QColor background = editor.colorScheme()->formatFor("Text").background().color();
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (image.pixelColor(x, y) != background) return true;
      return false;
    };
    QVERIFY(paintsNumbers(true, true));
    QVERIFY(!paintsNumbers(true, false));
    QVERIFY(!paintsNumbers(false, true));
  }

  void countersFollowTyping() {
    Editor editor;
    QSignalSpy contents(&editor, &Editor::fileContentsChanged);
    QSignalSpy words(&editor, &Editor::wordCountChanged);
    QSignalSpy chars(&editor, &Editor::charCountChanged);
    QSignalSpy lines(&editor, &Editor::lineCountChanged);
    QSignalSpy columns(&editor, &Editor::columnCountChanged);
    // The keys make 8 + 1 + 3 = 12 characters, the line feed included, and each one gives one
    // contents signal. The words are "ab.cd", "e" and "f", as "--" holds no letter or digit.
    // Columns count from 1, so the caret after the three characters "e f" is in column 4.
    QTest::keyClicks(&editor, "ab.cd --");
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, "e f");
    QCOMPARE(contents.count(), 12);
    QCOMPARE(words.last().at(0).toInt(), 3);
    QCOMPARE(chars.last().at(0).toInt(), 12);
    QCOMPARE(lines.last().at(0).toInt(), 2);
    QCOMPARE(lines.last().at(1).toInt(), 2);
    QCOMPARE(columns.last().at(0).toInt(), 4);
    QCOMPARE(editor.words(), 3);
    QCOMPARE(editor.chars(), 12);
    QCOMPARE(editor.line(), 2);
    QCOMPARE(editor.column(), 4);
    QVERIFY(editor.isUndoAvailable());
  }

  // A run between blanks counts once, whatever punctuation joins it. Neither "ñ" nor "€" makes a
  // run count by itself, so "ñ ñx" gives 1, owed to the x.
  void wordsAreRunsHoldingALetterOrDigit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("words");
    QTest::newRow("joined by a dot") << "PERSON.AGE BY SEX" << 3;
    QTest::newRow("punctuation only") << "-- , ;\n( )" << 0;
    QTest::newRow("Latin-1 letters do not start a word") << QString::fromUtf8("ñ ñx") << 1;
    QTest::newRow("outside Latin-1") << QString::fromUtf8("€€ x€") << 1;
    QTest::newRow("tabs and line feeds") << "a\tb\nc" << 3;
    QTest::newRow("empty") << "" << 0;
  }
  void wordsAreRunsHoldingALetterOrDigit() {
    QFETCH(QString, text);
    QFETCH(int, words);
    Editor editor;
    editor.setPlainText(text);
    QCOMPARE(editor.words(), words);
    QCOMPARE(editor.chars(), text.size());
  }

  void schemeSetsPaletteAndGutterColours() {
    QCodeEditor kit;
    QSyntaxStyle* scheme = kit.schemeAt(1);
    const QColor foreground = scheme->formatFor("Text").foreground().color();
    const QColor background = scheme->formatFor("Text").background().color();
    const QColor selection = scheme->formatFor("Selection").background().color();
    // With a white background the palette checks below could pass although no scheme had been
    // applied.
    QVERIFY(background != QColor(Qt::white));

    appSettings().setSetting("editorColorScheme", 1);
    Editor editor;
    QCOMPARE(editor.colorScheme()->schemeName(), scheme->schemeName());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      QCOMPARE(editor.palette().color(group, QPalette::Text), foreground);
      QCOMPARE(editor.palette().color(group, QPalette::Base), background);
      QCOMPARE(editor.palette().color(group, QPalette::Highlight), selection);
    }
    editor.resize(300, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto* gutter = editor.findChild<LineNumberArea*>();
    QVERIFY(gutter != nullptr);
    QCOMPARE(gutter->width(), 5);
    const QImage image = gutter->grab().toImage();
    // Column 2 is the middle of the five-pixel gutter, away from its edges.
    QCOMPARE(image.pixelColor(2, 10), background);

    // A stored index outside the list selects the first scheme.
    appSettings().setSetting("editorColorScheme", 99);
    Editor fallback;
    // This compares pointers, so it also requires two separate editors to hand out the same scheme
    // object.
    QCOMPARE(fallback.colorScheme(), kit.schemeAt(0));
  }

  void titleAndFileFollowThePath() {
    Editor editor;
    editor.setDefaultTitle("Program 1");
    QCOMPARE(editor.tabTitle(), QString("Program 1"));
    QVERIFY(editor.isUntitled());
    // Once a path is set its last part replaces the default title. The test does not create the
    // file, so the title depends on the path alone.
    editor.setFilePath("/tmp/work/census.spc");
    QCOMPARE(editor.tabTitle(), QString("census.spc"));
    QVERIFY(!editor.isUntitled());
  }

  void namesAreSortedWithoutDuplicates() {
    Editor editor;
    editor.setEntityNames({"PERSON", "HOUSEHOLD", "PERSON", "COUNTRY"});
    editor.setPlainText("COUNTRY,");
    editor.moveCursor(QTextCursor::End);
    editor.useEntityCompletion();
    // model() is the completer's full source list, not the list filtered by what has been typed,
    // so the text before the caret does not change these rows. Four names with "PERSON" twice
    // leave three.
    QCOMPARE(editor.completerObject()->model()->rowCount(), 3);
    QCOMPARE(editor.completerObject()->model()->index(0, 0).data().toString(), QString("COUNTRY"));
    QCOMPARE(editor.completerObject()->model()->index(2, 0).data().toString(), QString("PERSON"));
  }
};

VORX_GUI_TEST_MAIN(ProgramEditorKeysTest)
#include "program_editor_keys_test.moc"
