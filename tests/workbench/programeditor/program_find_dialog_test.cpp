// The find-and-replace dialog: an empty query is refused, otherwise each button emits the query,
// the replacement and the check boxes read at the click.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "find_dialog.h"
#include "gui_test_main.h"

using vortest::gui::prompter;

namespace {

// The button of the dialog by its number: Find next, Find all, Replace, Replace all.
QPushButton* button(const FindDialog& dialog, int which) {
  // The positions are shared with the rest of the test: buttons() lists its spies in this order,
  // and numbers from 2 up are the buttons that also send a replacement. Reordering one list
  // without the other makes a click look as if it emitted the wrong signal.
  const QList<QPushButton*> buttons = {dialog.findNextButton(), dialog.findAllButton(), dialog.replaceButton(),
                                       dialog.replaceAllButton()};
  return buttons.at(which);
}

}  // namespace

// Each test builds its own dialog and watches two outlets: the dialog's signals, through spies,
// and the prompts recorded by the shared prompter. An answer has to be set before the step that
// raises a prompt.
class ProgramFindDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this before each test function and each data row, so the prompt counts below start
  // from zero.
  void init() { prompter().reset(); }

  void layoutAndTitles() {
    FindDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Find and Replace"));
    QVERIFY(!dialog.isModal());
    QCOMPARE(dialog.focusProxy(), dialog.queryEdit());
    QCOMPARE(button(dialog, 0)->text(), QString("Find next"));
    QCOMPARE(button(dialog, 3)->text(), QString("Replace all"));
  }

  void buttons_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    for (int which = 0; which < 4; ++which) {
      // The temporary dialog lives until the end of this statement, long enough for its button's
      // text to be copied into the name.
      const QString name = button(FindDialog(), which)->text();
      QTest::newRow(qPrintable(name + ", empty query")) << which << "" << "x" << false << false;
      QTest::newRow(qPrintable(name + ", case")) << which << "cat" << "dog" << true << false;
      // An empty replacement with a filled query must still be emitted, since replacing by nothing
      // deletes the match.
      QTest::newRow(qPrintable(name + ", whole words")) << which << "cat" << "" << false << true;
    }
  }
  void buttons() {
    QFETCH(int, which);
    QFETCH(QString, query);
    QFETCH(QString, replacement);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    FindDialog dialog;
    QSignalSpy finding(&dialog, &FindDialog::startFinding);
    QSignalSpy allFinding(&dialog, &FindDialog::startAllFinding);
    QSignalSpy replacing(&dialog, &FindDialog::startReplacing);
    QSignalSpy allReplacing(&dialog, &FindDialog::startReplacingAll);
    // Indexed by the same number as the button, so spies[which] is the signal that button should
    // emit.
    QSignalSpy* spies[] = {&finding, &allFinding, &replacing, &allReplacing};
    dialog.queryEdit()->setText(query);
    dialog.replacementEdit()->setText(replacement);
    dialog.matchCaseBox()->setChecked(matchCase);
    dialog.wholeWordsBox()->setChecked(wholeWords);
    if (query.isEmpty()) prompter().answer(QMessageBox::Ok);
    QTest::mouseClick(button(dialog, which), Qt::LeftButton);

    if (query.isEmpty()) {
      QCOMPARE(prompter().prompts().size(), 1);
      QCOMPARE(prompter().prompts().first().title, QString("Empty Field"));
      QCOMPARE(prompter().prompts().first().text, QString("Please enter a query."));
      for (QSignalSpy* spy : spies) QCOMPARE(spy->count(), 0);
      return;
    }
    QVERIFY(prompter().prompts().isEmpty());
    // The clicked button must emit exactly once and the other three stay silent, which catches a
    // button wired to two signals.
    for (int i = 0; i < 4; ++i) QCOMPARE(spies[i]->count(), i == which ? 1 : 0);
    // The argument list grows with the button. For the "case" row, Find next expects (cat, true,
    // false), while Replace, number 2, expects (cat, dog, true, false).
    QList<QVariant> expected{query};
    if (which >= 2) expected << replacement;
    expected << matchCase << wholeWords;
    QCOMPARE(spies[which]->first(), expected);
  }

  void resultsAreShownUnderTheDialogTitle() {
    FindDialog dialog;
    prompter().answer(QMessageBox::Ok);
    dialog.onFindResultReady("No results found.");
    QCOMPARE(prompter().prompts().first().title, QString("Find and Replace"));
    QCOMPARE(prompter().prompts().first().text, QString("No results found."));
  }
};

VORX_GUI_TEST_MAIN(ProgramFindDialogTest)
#include "program_find_dialog_test.moc"
