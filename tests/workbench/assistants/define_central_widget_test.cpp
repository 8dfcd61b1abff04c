// The DEFINE central form: its accessors, the entity partition, the keyword scan and the type guess.

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QtTest>

#include "assistants_fixture.h"
#include "define_central_widget.h"
#include "define_words.h"
#include "gui_test_main.h"

using assistfixture::centralForm;

// Most tests drive a form filled from the fixture. The partition builds a bare form because it
// gets its names as an argument, and the keyword tests call static or free functions without a
// form.
class DefineCentralWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void theQualifiedNameJoinsEntityAndName() {
    auto form = centralForm("person");
    QCOMPARE(form->currentEntity(), QString("PERSON"));
    form->setVariableName("AGEGROUP");
    QCOMPARE(form->qualifiedName(), QString("PERSON.AGEGROUP"));
    form->setVariableName("");
    // The form joins the parts without checking them, so an empty name leaves the dot at the end.
    QCOMPARE(form->qualifiedName(), QString("PERSON."));
    form->setEntity("NOWHERE");
    // After a name such as NOWHERE the index is 4 and not -1, so the index does not tell a caller
    // that the name was unknown.
    QCOMPARE(form->entityIndex(), 4);
    form->setType("real");
    QCOMPARE(form->typeText(), QString("REAL"));
  }

  void selectionChangesAreSignalled() {
    auto form = centralForm();
    // The spies are connected before the first change, since they record only what is emitted
    // later.
    QSignalSpy entities(form.get(), &DefineCentralWidget::selectedEntity);
    QSignalSpy functions(form.get(), &DefineCentralWidget::selectedFuntion);
    QSignalSpy types(form.get(), &DefineCentralWidget::selectedVariable);
    form->setEntity("HOUSEHOLD");
    form->setFunction("ratio");
    form->setType("STRING");
    // Entity and function are signalled by index, the type by its text. Receivers of the first two
    // therefore depend on the order of the combo box items.
    QCOMPARE(entities.takeFirst().at(0).toInt(), 2);
    QCOMPARE(functions.takeFirst().at(0).toInt(), 11);
    QCOMPARE(types.takeFirst().at(0).toString(), QString("STRING"));
  }

  void partitionsAroundAnEntity_data() {
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("entity");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QStringList>("upper");
    QTest::addColumn<QStringList>("below");
    // The upper split cuts the list at the entity: with keep it closes the upper part, without
    // keep it opens the lower one. Case does not matter. When nothing matches, the whole list is
    // upper, and keep appends the unknown name to it.
    QTest::newRow("upper, kept") << false << "HOUSEHOLD" << true << QStringList{"ROOT", "HOUSEHOLD"}
                                 << QStringList{"PERSON"};
    QTest::newRow("upper") << false << "household" << false << QStringList{"ROOT"}
                           << QStringList{"HOUSEHOLD", "PERSON"};
    QTest::newRow("upper, no match") << false << "AREA" << false << QStringList{"ROOT", "HOUSEHOLD", "PERSON"}
                                     << QStringList{};
    QTest::newRow("upper, no match, kept")
        << false << "AREA" << true << QStringList{"ROOT", "HOUSEHOLD", "PERSON", "AREA"} << QStringList{};
    // In the lower split keep takes the entity out of the upper part and puts it at the end of the
    // lower one, after PERSON. Without keep it stays in the upper part and the lower one begins
    // just after it.
    QTest::newRow("lower, kept") << true << "HOUSEHOLD" << true << QStringList{"ROOT"}
                                 << QStringList{"PERSON", "HOUSEHOLD"};
    QTest::newRow("lower") << true << "HOUSEHOLD" << false << QStringList{"ROOT", "HOUSEHOLD"}
                           << QStringList{"PERSON"};
    QTest::newRow("lower, last") << true << "PERSON" << false << QStringList{"ROOT", "HOUSEHOLD", "PERSON"}
                                 << QStringList{};
    QTest::newRow("lower, no match, kept")
        << true << "AREA" << true << QStringList{"ROOT", "HOUSEHOLD"} << QStringList{"AREA"};
  }

  void partitionsAroundAnEntity() {
    QFETCH(bool, lower);
    QFETCH(QString, entity);
    QFETCH(bool, keep);
    QFETCH(QStringList, upper);
    QFETCH(QStringList, below);
    DefineCentralWidget form;
    const QStringList names = {"ROOT", "HOUSEHOLD", "PERSON"};
    if (lower)
      form.splitLowerEntities(names, entity, keep);
    else
      form.splitUpperEntities(names, entity, keep);
    // The split returns nothing here; the two lists are kept in the form until they are read.
    QCOMPARE(form.upperEntities(), upper);
    QCOMPARE(form.lowerEntities(), below);
  }

  void theFirstKeywordSkipsTheConnectives_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("index");
    // AND is passed over although it is a word of the language, so the scan goes on to FILTER at
    // index 2. OR, NOT, TRUE and FALSE are passed over too, and -1 means that no other keyword was
    // found.
    QTest::newRow("after AND") << QStringList{"PERSON.W", "AND", "FILTER"} << 2;
    QTest::newRow("connectives only") << QStringList{"A", "OR", "NOT", "B", "TRUE", "FALSE"} << -1;
    // Words are trimmed and compared without regard to case, so " type " counts.
    QTest::newRow("lower case, blanks") << QStringList{"X", " type "} << 1;
    QTest::newRow("none") << QStringList{"PERSON.AGE", ">", "5"} << -1;
    QTest::newRow("leading") << QStringList{"DEFINE", "P.X"} << 0;
  }

  void theFirstKeywordSkipsTheConnectives() {
    QFETCH(QStringList, words);
    QFETCH(int, index);
    QCOMPARE(DefineCentralWidget::firstKeywordIndex(words), index);
  }

  void reservedWordsAreTheEnginesInCapitals() {
    const QStringList words = DefineCentralWidget::reservedWords();
    QVERIFY(words.contains("DENOM") && words.contains("DOC") && words.contains("WEIGHT"));
    QVERIFY(!words.contains("NUMERATOR") && !words.contains("weight"));
    QVERIFY(DefineCentralWidget::isReservedWord("TYPE"));
    // The lookup itself is case-sensitive: a caller with text as typed has to put it in capitals
    // first.
    QVERIFY(!DefineCentralWidget::isReservedWord("type"));
  }

  void theTypeIsGuessedFromTheExpression_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // The two numbers are type indexes before and after the guess. Where a guess is expected they
    // differ, so a call that did nothing would fail the row.
    QTest::newRow("comparison") << "AGE >= 18" << 0 << 3;
    QTest::newRow("integer operand") << "AGE + 1" << 3 << 0;
    QTest::newRow("real operand") << "INCOME / 2.5" << 0 << 1;
    QTest::newRow("quoted text") << "\"ABC\"" << 0 << 2;
    // With no operator, or no operand after it, there is nothing to guess from and the selected
    // type stays.
    QTest::newRow("single word") << "AGE" << 1 << 1;
    QTest::newRow("trailing operator") << "AGE *" << 2 << 2;
    // The first operator is the plus and its operand B is a plain name. That decides the result,
    // -1 or no selection, and the later comparison with 2 is not looked at.
    QTest::newRow("first decides") << "A + B = 2" << 0 << -1;
    QTest::newRow("after AS") << "as sex = 1" << 0 << 3;
    // The AS at the end of HAS is not taken for the keyword, so the 2 after the operator is still
    // seen and gives index 0.
    QTest::newRow("a name holding AS") << "HAS * 2" << 3 << 0;
    QTest::newRow("TRUE operand") << "A - TRUE" << 0 << 3;
  }

  void theTypeIsGuessedFromTheExpression() {
    QFETCH(QString, expression);
    QFETCH(int, before);
    QFETCH(int, after);
    auto form = centralForm();
    form->setTypeIndex(before);
    form->guessTypeFromExpression(expression);
    QCOMPARE(form->typeIndex(), after);
  }

  void keywordsAreWholeWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("at");
    // The WEIGHT inside HHWEIGHT starts at 14 but follows a letter. The separate word is at 21,
    // after the blank at 20.
    QTest::newRow("inside a qualified name") << "W HOUSEHOLD.HHWEIGHT WEIGHT X" << "WEIGHT" << 21;
    QTest::newRow("ending a name") << "P.HAS + 1 AS" << "AS" << 10;
    QTest::newRow("absent") << "NUMERATOR X" << "NUM" << -1;
    // A parenthesis ends a word as a blank does, so DENOM is found at 1.
    QTest::newRow("in parentheses") << "(DENOM)" << "DENOM" << 1;
  }

  void keywordsAreWholeWords() {
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(int, at);
    QCOMPARE(definewords::findWord(text, word), at);
  }

  void hoveringAFieldShowsItsHelp() {
    auto form = centralForm();
    form->helpArea()->setPlainText("old");
    QEvent enter(QEvent::Enter);
    // The event is sent straight to the widget, so no pointer has to move, and sendEvent() returns
    // after it was handled. The help text can be read at once.
    QApplication::sendEvent(form->functionCombo(), &enter);
    const QString help = form->helpArea()->toPlainText();
    QVERIFY(help.startsWith("The AS determines how the variable will be derived."));
    QVERIFY(help.contains("\nEXPRESSION - calculate") && help.endsWith("numerator expression divided by the number "
                                                                       "of cases selected using the denominator "
                                                                       "expression.\n"));
    QCOMPARE(help.count('\n'), 15);
    // The same event object serves twice because sendEvent() does not take ownership of it.
    QApplication::sendEvent(form->nameEdit(), &enter);
    QVERIFY(form->helpArea()->toPlainText().startsWith("Every variable has to have a name"));
  }
};

VORX_GUI_TEST_MAIN(DefineCentralWidgetTest)
#include "define_central_widget_test.moc"
