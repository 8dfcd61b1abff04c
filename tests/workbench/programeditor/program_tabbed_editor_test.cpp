// The program window's tabs, counters and go-to dialog.

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "editor.h"
#include "goto_dialog.h"
#include "gui_test_main.h"
#include "metric_reporter.h"
#include "tabbed_editor.h"

using vortest::gui::prompter;

// The tests drive the tab widget, the editors, the counters and the go-to dialog directly, without
// the window that normally holds them. Where two parts talk through signals, the test makes the
// connections itself. Questions to the user go through the shared prompter, whose answers are
// given before the call that asks.
class ProgramTabbedEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // The stored indentation is put back to true before each test and data row, because
  // setAutoIndentAll(false) changes what editors created afterwards start with.
  void init() {
    prompter().reset();
    appSettings().setSetting("auto_indent", true);
  }

  void startsWithOneUntitledEditor() {
    TabbedEditor tabs;
    QCOMPARE(tabs.count(), 1);
    QVERIFY(tabs.currentEditor() != nullptr);
    QCOMPARE(tabs.tabText(0), QString());
    QVERIFY(tabs.isMovable());
    // An index past either end gives null, so callers can test the result instead of checking the
    // range first.
    QCOMPARE(tabs.editorAt(1), nullptr);
    QCOMPARE(tabs.editorAt(-1), nullptr);

    auto* second = new Editor;
    second->setDefaultTitle("Program 2");
    tabs.addEditor(second);
    // Adding an editor also makes it the current one. Later tests rely on this to know which tab
    // an action applies to.
    QCOMPARE(tabs.currentEditor(), second);
    QCOMPARE(tabs.tabText(1), QString("Program 2"));
    QCOMPARE(tabs.allEditors(), (QList<Editor*>{tabs.editorAt(0), second}));
    QVERIFY(tabs.modifiedEditors().isEmpty());
    // Typing into one editor must mark that editor alone as modified; the untouched first tab
    // stays out of the list.
    second->insertPlainText("x");
    QCOMPARE(tabs.modifiedEditors(), QList<Editor*>{second});
  }

  void ctrlDigitsAndCtrlTMoveBetweenTabs_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Digits count tabs from 1 while indexes count from 0, so Ctrl+2 leads to index 1. A digit
    // with no tab behind it leaves the current tab as it was.
    QTest::newRow("Ctrl+2") << 3 << 0 << int(Qt::Key_2) << 1;
    QTest::newRow("Ctrl+3 with two tabs") << 2 << 0 << int(Qt::Key_3) << 0;
    QTest::newRow("Ctrl+9 with two tabs") << 2 << 1 << int(Qt::Key_9) << 1;
    QTest::newRow("Ctrl+T") << 3 << 0 << int(Qt::Key_T) << 1;
    // Ctrl+T steps forward by one and wraps: from index 2 of 3 tabs it goes to 0. With no tabs the
    // index stays at -1.
    QTest::newRow("Ctrl+T on the last wraps") << 3 << 2 << int(Qt::Key_T) << 0;
    QTest::newRow("Ctrl+T without tabs") << 0 << -1 << int(Qt::Key_T) << -1;
  }
  // A new widget already holds one editor, so the count is first brought to the wanted number in
  // either direction. Deleting a page removes its tab, which is how the row with 0 tabs gets an
  // empty widget.
  void ctrlDigitsAndCtrlTMoveBetweenTabs() {
    QFETCH(int, tabs);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    TabbedEditor widget;
    while (widget.count() > tabs) delete widget.widget(0);
    while (widget.count() < tabs) widget.addEditor(new Editor);
    widget.setCurrentIndex(from);
    QTest::keyClick(&widget, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(widget.currentIndex(), to);
  }

  void autoIndentAndWrapForAllTabs_data() {
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("firstChanged");
    QTest::addColumn<bool>("currentChanged");
    // Cancel changes nothing and returns false. Yes changes both tabs, whereas No changes just the
    // current one and still returns true, because something was applied.
    QTest::newRow("indent, Cancel") << false << int(QMessageBox::Cancel) << false << false << false;
    QTest::newRow("indent, Yes") << false << int(QMessageBox::Yes) << true << true << true;
    QTest::newRow("indent, No") << false << int(QMessageBox::No) << true << false << true;
    QTest::newRow("wrap, Cancel") << true << int(QMessageBox::Cancel) << false << false << false;
    QTest::newRow("wrap, Yes") << true << int(QMessageBox::Yes) << true << true << true;
  }
  void autoIndentAndWrapForAllTabs() {
    QFETCH(bool, wrap);
    QFETCH(int, answer);
    QFETCH(bool, result);
    QFETCH(bool, firstChanged);
    QFETCH(bool, currentChanged);
    TabbedEditor tabs;
    tabs.addEditor(new Editor);
    Editor* first = tabs.editorAt(0);
    // Index 1 is the current tab, since addEditor selected it; index 0 stands for the other open
    // tabs.
    Editor* current = tabs.editorAt(1);
    // The option as the editor shows it: true once changed.
    auto changed = [wrap](Editor* editor) {
      return wrap ? editor->lineWrapNumber() == 1 : !editor->isAutoIndent();
    };
    // The checks run while the prompt is being answered. A failing QCOMPARE in here returns from
    // the lambda alone, so the test goes on, but the failure is still recorded.
    prompter().answer(answer, [wrap](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, wrap ? QString("Word wrapping") : QString("Auto indentation"));
      QCOMPARE(prompt.text, wrap ? QString("Apply to all tabs?") : QString("Apply to all open and future tabs?"));
      QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      QCOMPARE(prompt.defaultButton, QMessageBox::Yes);
    });
    // Both calls move away from an editor's starting state, wrapping off and indentation on, so an
    // option that was not applied cannot pass for a changed one.
    QCOMPARE(wrap ? tabs.setWordWrapAll(true) : tabs.setAutoIndentAll(false), result);
    // No answer may be left over, which proves that the question was really asked.
    QCOMPARE(prompter().answersLeft(), 0);
    QCOMPARE(changed(first), firstChanged);
    QCOMPARE(changed(current), currentChanged);
    // Later tabs start with the stored indentation but never wrapped.
    Editor later;
    QCOMPARE(later.lineWrapNumber(), 0);
    // A new editor follows the current tab, not the first one. With No the first tab keeps its
    // indentation, yet an editor made afterwards starts without it.
    if (!wrap) QCOMPARE(!later.isAutoIndent(), currentChanged);
  }

  void oneTabAppliesWithoutAQuestionAndNoTabAppliesNothing() {
    TabbedEditor tabs;
    // With a single tab there is nothing to choose between, so the option is applied at once and
    // no prompt is recorded.
    QVERIFY(tabs.setAutoIndentAll(false));
    QVERIFY(!tabs.currentEditor()->isAutoIndent());
    QVERIFY(prompter().prompts().isEmpty());
    delete tabs.widget(0);
    // Without tabs the call returns false, as it does after Cancel, and changeFont returns before
    // even asking for a font.
    QVERIFY(!tabs.setWordWrapAll(true));
    tabs.changeFont();
    QVERIFY(prompter().prompts().isEmpty());
  }

  void changeFontAsksForTheFontThenWhereToApplyIt() {
    TabbedEditor tabs;
    tabs.addEditor(new Editor);
    const QFont chosen("DejaVu Sans Mono", 14);
    // The order of the two answers matters: the font is asked for first, then where to apply it.
    prompter().answer(chosen);
    prompter().answer(QMessageBox::Yes, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Font change"));
    });
    tabs.changeFont();
    for (Editor* editor : tabs.allEditors()) {
      QCOMPARE(editor->currentEditorFont().pointSize(), 14);
      QCOMPARE(editor->font().pointSize(), 14);
      // The tab stop must be five spaces wide in the new font. A width kept from the old font
      // would differ, so it has to be set again after each font change.
      QCOMPARE(editor->tabStopDistance(), 5 * QFontMetricsF(editor->font()).horizontalAdvance(' '));
    }
    // Cancelled at the font: nothing asked further.
    prompter().answer(QVariant());
    tabs.changeFont();
    // The prompts add up over both calls: font and question from the first, then font alone from
    // the second, which makes 3.
    QCOMPARE(prompter().prompts().size(), 3);
    QCOMPARE(prompter().prompts().last().kind, QString("font"));
    // Editors made later keep the default size.
    QCOMPARE(Editor().currentEditorFont().pointSize(), 10);
  }

  // The signals are connected before the text is set, so the reporter receives the counts that
  // setPlainText and the caret moves produce.
  void reporterShowsTheCounters() {
    MetricReporter reporter;
    Editor editor;
    connect(&editor, &Editor::wordCountChanged, &reporter, &MetricReporter::updateWordCount);
    connect(&editor, &Editor::charCountChanged, &reporter, &MetricReporter::updateCharCount);
    connect(&editor, &Editor::lineCountChanged, &reporter, &MetricReporter::updateLineCount);
    connect(&editor, &Editor::columnCountChanged, &reporter, &MetricReporter::updateColumnCount);
    QStringList lines;
    for (int i = 1; i <= 40; ++i) lines << "line " + QString::number(i);
    editor.setPlainText(lines.join('\n'));
    editor.goTo(12);
    editor.moveCursor(QTextCursor::EndOfBlock);
    QCOMPARE(reporter.lineText(), QString("12/40"));
    QCOMPARE(reporter.columnText(), QString("8"));
    QCOMPARE(reporter.wordText(), QString("80"));
    // The line breaks count as characters: 9 lines of 6, 31 lines of 7 and 39 breaks make 310.
    QCOMPARE(reporter.charText(), QString::number(lines.join('\n').size()));
  }

  void gotoDialogAsksTheEditor_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("caretBlock");
    // The dialog refuses an empty field under a title of its own. Other bad input appears under
    // "Go To", and in each refused case the caret stays in block 0.
    QTest::newRow("empty") << "" << "Go" << "Must enter a line number." << 0;
    QTest::newRow("not a number") << "abc" << "Go To" << "Invalid line number." << 0;
    QTest::newRow("beyond the end") << "9" << "Go To" << "Invalid line number." << 0;
    // Typed lines count from 1 and text blocks from 0, so "3" puts the caret in block 2, the last
    // of the three lines.
    QTest::newRow("a line") << "3" << "" << "" << 2;
  }
  // The number travels from the dialog to the editor by gotoLine. The editor replies with a
  // message, which the dialog shows while staying open, or with gotoClose, which accepts the
  // dialog.
  void gotoDialogAsksTheEditor() {
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(int, caretBlock);
    Editor editor;
    editor.setPlainText("a\nb\nc");
    GotoDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Go To"));
    QCOMPARE(dialog.focusProxy(), dialog.lineEdit());
    connect(&dialog, &GotoDialog::gotoLine, &editor, &Editor::goTo);
    connect(&editor, &Editor::gotoResultReady, &dialog, &GotoDialog::onGotoResultReady);
    connect(&editor, &Editor::gotoClose, &dialog, &QDialog::accept);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    if (!message.isEmpty()) prompter().answer(QMessageBox::Ok);
    dialog.lineEdit()->setText(typed);
    QTest::mouseClick(dialog.goButton(), Qt::LeftButton);
    if (message.isEmpty()) {
      QVERIFY(prompter().prompts().isEmpty());
      // A single accepted signal shows that the dialog closed by itself after the jump.
      QCOMPARE(accepted.count(), 1);
    } else {
      QCOMPARE(prompter().prompts().size(), 1);
      QCOMPARE(prompter().prompts().first().title, title);
      QCOMPARE(prompter().prompts().first().text, message);
      QCOMPARE(accepted.count(), 0);
    }
    QCOMPARE(editor.textCursor().blockNumber(), caretBlock);
  }
};

VORX_GUI_TEST_MAIN(ProgramTabbedEditorTest)
#include "program_tabbed_editor_test.moc"
