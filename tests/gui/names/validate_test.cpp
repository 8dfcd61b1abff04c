// Name checks with the engine's reserved words, and the duplicate checks over records.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "names/validate.h"

using namespace vortest::gui;

namespace {

// Names typed by a user go through Validate, and the message boxes it raises are answered from a
// queue in the prompter that the cases share. A case queues its answer first, makes the call, then
// reads text and icon from prompts(). The duplicate checks queue no answer: they search a list of
// Record pointers and report through the found and owner fields of their result.
struct Record {
  QString name;
  QString alias;
  QString group;
  QString getName() const { return name; }
  QString getAlias() const { return alias; }
  QString getGroup() const { return group; }
};

}  // namespace

class ValidateTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each data row too, so prompts()[0] is the first prompt of the current
  // row and not one left by an earlier row.
  void init() { prompter().reset(); }
  // An answer still queued here means that an expected prompt never came, which fails the row even
  // if its own comparisons held.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // An empty message means the name must pass. " TABLE " fixes the order of the checks: it has
  // outer blanks, yet the reserved word is what gets reported, while " AGE" is reported for its
  // blank. The empty name passes here because validateEmpty is the one to refuse it.
  void names_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("plain") << QString("AGE") << QString();
    QTest::newRow("empty passes") << QString("") << QString();
    QTest::newRow("reserved with blanks") << QString(" TABLE ") << QString("The typed character string is a Vortab reserved word");
    QTest::newRow("reserved lower") << QString("freq") << QString("The typed character string is a Vortab reserved word");
    QTest::newRow("inner blank") << QString("MY AGE") << QString("The typed character string contains blanks");
    QTest::newRow("trailing tab") << QString("AGE\t") << QString("The typed character string contains blanks");
    QTest::newRow("leading blank") << QString(" AGE") << QString("The typed character string contains blanks");
  }
  void names() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    Validate validate;
    // The answer has to be queued before validateName, since the prompt comes up inside that call.
    // A passing name queues none.
    if (!message.isEmpty()) prompter().answer(QMessageBox::Ok);
    QCOMPARE(validate.validateName(text), message.isEmpty());
    if (message.isEmpty()) return;
    QCOMPARE(prompter().prompts()[0].text, message);
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Warning);
  }

  void emptyNames() {
    Validate validate;
    QVERIFY(validate.validateEmpty(" x "));
    prompter().answer(QMessageBox::Ok);
    QVERIFY(!validate.validateEmpty("   "));
    QCOMPARE(prompter().prompts()[0].text, QString("The typed character string is empty"));
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Information);
  }

  // Kind 0 searches the aliases and kind 2 the names. Kind 1 finds nothing here although both
  // records hold the group INCOME. The owner is the name of the record found, also when its alias
  // matched: " age " meets the alias AGE and gives PERSON, so outer blanks and case do not count.
  void duplicates_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("owner");
    QTest::newRow("entity alias") << 0 << QString(" age ") << QString("PERSON");
    QTest::newRow("entity name") << 2 << QString("household") << QString("HOUSEHOLD");
    QTest::newRow("entity group kind finds nothing") << 1 << QString("INCOME") << QString();
    QTest::newRow("unknown kind") << 7 << QString("PERSON") << QString();
  }
  void duplicates() {
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, owner);
    Record household{"HOUSEHOLD", "", "INCOME"};
    Record person{"PERSON", "AGE", "INCOME"};
    Validate validate;
    const NameCheckResult result = validate.checkDuplicateName(QList<Record*>{&household, &person}, typed, kind);
    QCOMPARE(result.found, !owner.isEmpty());
    QCOMPARE(result.owner, owner);
  }

  // Unlike the entity check, kind 1 does search the groups here. "years" fits the aliases of AGE
  // and AGE2, and the later one, AGE2, is reported; "income" fits RENT and WAGE and gives WAGE. An
  // empty typed text must not match the empty aliases of RENT and WAGE.
  void variableDuplicatesReportTheLastMatch_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("owner");
    QTest::newRow("alias") << 0 << QString("years") << QString("AGE2");
    QTest::newRow("group") << 1 << QString("income") << QString("WAGE");
    QTest::newRow("name") << 2 << QString("Rent ") << QString("RENT");
    QTest::newRow("empty fields pass over") << 0 << QString("") << QString();
    QTest::newRow("other kind") << 3 << QString("AGE") << QString();
  }
  void variableDuplicatesReportTheLastMatch() {
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, owner);
    Record age{"AGE", "YEARS", ""};
    Record rent{"RENT", "", "INCOME"};
    Record age2{"AGE2", "years", ""};
    Record wage{"WAGE", "", "Income"};
    Validate validate;
    const NameCheckResult result =
        validate.checkDuplicateNameAll(QList<Record*>{&age, &rent, &age2, &wage}, typed, kind);
    QCOMPARE(result.found, !owner.isEmpty());
    QCOMPARE(result.owner, owner);
  }

  // The name handed over appears only in the texts of kinds 3 and 5. Kind 9 still has to raise a
  // box, with an empty text, because the queued answer must be used up.
  void conflictMessages_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QString("The typed character string has a length greater than 50");
    QTest::newRow("3") << 3 << QString("The typed character string already exists and it is the entity PERSON");
    QTest::newRow("5") << 5 << QString("The typed character string already exists as a variable name: PERSON");
    QTest::newRow("other") << 9 << QString("");
  }
  void conflictMessages() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    prompter().answer(QMessageBox::Ok);
    Validate().showNameConflictMessage(kind, "PERSON");
    QCOMPARE(prompter().prompts()[0].text, text);
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Critical);
  }
};

VORX_GUI_TEST_MAIN(ValidateTest)
#include "validate_test.moc"
