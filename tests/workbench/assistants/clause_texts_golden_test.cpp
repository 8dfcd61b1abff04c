// The clause lines of the Advanced and Documentation tabs, against golden files, and the table and
// field rules that shape them.

#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest/QtTest>

#include "advanced_tab.h"
#include "assistants_fixture.h"
#include "define_central_widget.h"
#include "documentation_tab.h"
#include "gui_test_main.h"
#include "command.h"

using namespace assistfixture;

namespace {

// The path is built by adjacent string literals, so VOR_TEST_DATA_DIR has to expand to a quoted
// literal; the file name is then appended as a QString.
QString goldenPath(const QString& name) { return VOR_TEST_DATA_DIR "/workbench/assistants/" + name; }

// In update mode the text is written first and then compared as usual, so an updating run also
// proves that the file reads back equal. QVERIFY and QCOMPARE return from this helper alone, not
// from the calling slot; the callers therefore make it their last step.
void compareWithGolden(const QString& text, const QString& name) {
  if (vortest::updatingGoldens()) {
    QFile file(goldenPath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  // A second QFile on purpose: the writing one has been flushed and closed by its destructor at
  // the end of the block above.
  QFile file(goldenPath(name));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(text, QString::fromUtf8(file.readAll()));
}

// Setting the text of an existing item makes the table report a change, as an edit by the user
// would. The cell must already hold an item, because item() gives null for an empty one.
void typeInto(QTableWidget* table, int row, int column, const QString& text) { table->item(row, column)->setText(text); }

}  // namespace

class ClauseTextsGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so messages and answers from
  // one do not reach the next.
  void init() { vortest::gui::prompter().reset(); }

  void anEmptyAdvancedTabWritesNothing() {
    auto form = centralForm();
    AdvancedTab tab(form.get());
    QCOMPARE(tab.clausesText(), QString());
    QCOMPARE(tab.tabName(), QString("advancedTab"));
  }

  void theAdvancedClausesMatchTheGolden() {
    auto form = centralForm();
    AdvancedTab tab(form.get());
    tab.setValues("9", "", "", "5", "AGE");
    // The fourth value, 5, gives no line, and neither do the two empty ones.
    QCOMPARE(tab.clausesText(), QString("\tdefault 9\n\tlike AGE\n"));
    // The same tab is filled again, so the result also shows what empty arguments do to the 9 and
    // AGE set before.
    tab.setValues("", "99", "98", "", "");
    compareWithGolden(tab.clausesText(), "advanced_clauses.txt");
  }

  void theValueFieldsTakeUnsignedDecimals_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("integer") << "12" << "12";
    // A key that does not fit is dropped and typing goes on: "-1" keeps the 1, and ".5" loses its
    // point because no digit stands before it.
    QTest::newRow("decimal") << "3.5" << "3.5";
    QTest::newRow("minus sign") << "-1" << "1";
    QTest::newRow("leading point") << ".5" << "5";
    QTest::newRow("letters") << "a9" << "9";
  }

  void theValueFieldsTakeUnsignedDecimals() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    auto form = centralForm();
    AdvancedTab tab(form.get());
    for (QLineEdit* edit : {tab.defaultEdit(), tab.missingEdit(), tab.notAppEdit()}) {
      // Key events pass through the field's input check one character at a time, whereas setText()
      // would go round a validator.
      QTest::keyClicks(edit, typed);
      QCOMPARE(edit->text(), kept);
    }
    QTest::keyClicks(tab.likeEdit(), typed);
    QCOMPARE(tab.likeEdit()->text(), typed);
  }

  void theClauseExtractorsFindWholeKeywords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaults");
    QTest::addColumn<QString>("like");
    QTest::newRow("lower case, two clauses")
        << "define person.x as person.age default 9 missing 99" << "default 9 missing 99" << "";
    // The LIKE that ends P.XLIKE is part of a name, so the clause starts at the later, separate
    // LIKE.
    QTest::newRow("inside a name") << "DEFINE P.X AS P.XLIKE DEFAULT 1 LIKE P.AGE" << "DEFAULT 1 LIKE P.AGE"
                                   << "LIKE P.AGE";
  }

  void theClauseExtractorsFindWholeKeywords() {
    QFETCH(QString, text);
    QFETCH(QString, defaults);
    QFETCH(QString, like);
    // The extracted text runs from the keyword to the end of the input, later clauses included,
    // and keeps its case.
    QCOMPARE(defaultClause(text), defaults);
    QCOMPARE(likeClause(text), like);
    QCOMPARE(missingClause("X AS Y"), QString());
    QCOMPARE(notappClause("X NOTAPP 3"), QString("NOTAPP 3"));
  }

  void theDocumentationClausesMatchTheGolden() {
    auto form = centralForm();
    DocumentationTab tab(QString(), form.get());
    tab.labelEdit()->setText("Age group");
    QTableWidget* table = tab.table();
    typeInto(table, 0, 0, "1");
    typeInto(table, 0, 1, "Young");
    typeInto(table, 1, 0, "2");
    typeInto(table, 1, 1, "Old");
    typeInto(table, 2, 0, "A");
    typeInto(table, 2, 1, "Letter \"a\"");
    typeInto(table, 3, 0, "-1");
    typeInto(table, 3, 1, "Unknown");
    typeInto(table, 4, 0, "9");
    // Filling a code in the last row adds a blank one below: one starting row and five codes give
    // six. Typing the rows from the top is what makes the next row exist.
    QCOMPARE(table->rowCount(), 6);
    // The table drops double quotes from a label, while the two text fields keep them and fail the
    // check.
    QCOMPARE(table->item(2, 1)->text(), QString("Letter a"));
    tab.documentationEdit()->setPlainText("  From census\nsecond line  ");
    QVERIFY(tab.isValid());
    compareWithGolden(tab.clausesText(), "documentation_clauses.txt");
  }

  void aFreshDocumentationTabWritesNothing() {
    auto form = centralForm();
    DocumentationTab tab(QString(), form.get());
    QCOMPARE(tab.table()->rowCount(), 1);
    typeInto(tab.table(), 0, 1, "label without code");
    // A label alone adds no row, and a row without a code is neither an error nor a clause.
    QCOMPARE(tab.table()->rowCount(), 1);
    QVERIFY(tab.isValid());
    QCOMPARE(tab.clausesText(), QString());
  }

  void aTextTheLanguageCannotHoldIsRefused_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("documentation");
    QTest::newRow("quote in the label") << "Say \"hi\"" << "";
    QTest::newRow("quote in the documentation") << "" << "a \"b\"";
    QTest::newRow("final backslash") << "C:\\" << "";
  }

  void aTextTheLanguageCannotHoldIsRefused() {
    QFETCH(QString, label);
    QFETCH(QString, documentation);
    auto form = centralForm();
    DocumentationTab tab(QString(), form.get());
    tab.labelEdit()->setText(label);
    tab.documentationEdit()->setPlainText(documentation);
    // The message is announced before isValid(), which is the call that shows it.
    expectError("cannot be written in the command");
    QVERIFY(!tab.isValid());
    QCOMPARE(shownMessages().size(), 1);
  }

  void removingAndClearingKeepABlankRow() {
    auto form = centralForm();
    DocumentationTab tab(QString(), form.get());
    tab.addRow("1", "One");
    tab.addRow("2", "Two");
    QCOMPARE(tab.table()->rowCount(), 3);
    tab.table()->selectRow(1);
    QTest::mouseClick(tab.findChild<QWidget*>("btnRemove"), Qt::LeftButton);
    QCOMPARE(tab.table()->rowCount(), 2);
    // The "2" was at index 2 and moves up to 1, so added rows go to the end of the table.
    QCOMPARE(tab.table()->item(1, 0)->text(), QString("2"));
    QTest::mouseClick(tab.findChild<QWidget*>("btnClear"), Qt::LeftButton);
    QCOMPARE(tab.table()->rowCount(), 1);
    tab.table()->selectRow(0);
    QTest::mouseClick(tab.findChild<QWidget*>("btnRemove"), Qt::LeftButton);
    QCOMPARE(tab.table()->rowCount(), 1);
    // Removing the last remaining row leaves a row whose first cell still holds an item, with
    // empty text.
    QCOMPARE(tab.table()->item(0, 0)->text(), QString());
  }
};

VORX_GUI_TEST_MAIN(ClauseTextsGoldenTest)
#include "clause_texts_golden_test.moc"
