// Completion in the program editor, typed key by key: the model swapped between reserved words,
// entity names and one entity's variables, the popup opened and closed, the chosen tail inserted.

#include <QAbstractItemView>
#include <QCompleter>
#include <QtTest/QtTest>

#include "editor.h"
#include "fake_owner.h"
#include "gui_test_main.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace {

// VOR_TEST_DATA_DIR has to be set; without it the path would start at the root folder.
QString censusPath() { return qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/language/census.json"; }

// Walks depth first, each parent before its children, so the names come in tree order and not
// sorted.
void collectEntities(const TVorEntity* entity, QStringList& names) {
  names << QString::fromStdString(entity->name());
  for (const TVorEntity* child : entity->children()) collectEntities(child, names);
}

// Compares names exactly, case included, and returns null if the tree has no match; variablesOf()
// uses the result unchecked, so it needs an existing name.
const TVorEntity* findEntity(const TVorEntity* entity, const QString& name) {
  if (QString::fromStdString(entity->name()) == name) return entity;
  for (const TVorEntity* child : entity->children())
    if (const TVorEntity* found = findEntity(child, name)) return found;
  return nullptr;
}

QStringList rows(const QAbstractItemModel* model) {
  QStringList list;
  for (int i = 0; i < model->rowCount(); ++i) list << model->index(i, 0).data().toString();
  return list;
}

}  // namespace

// The owner and the entity names are built once and shared; the editor is new for each test. The
// editor is given a plain pointer to the owner, and declaring the owner first means it is
// destroyed last.
class ProgramEditorCompletionTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<FakeOwner> owner;
  QStringList entities;
  std::unique_ptr<Editor> editor;

  QCompleter* completer() const { return editor->completerObject(); }
  bool popupShown() const { return completer()->popup()->isVisible(); }
  // The completion model holds only the rows that match the current prefix, while modelRows()
  // reads the whole list behind it. Tests use the first for what the user sees and the second for
  // which list is loaded.
  QStringList offered() const { return rows(completer()->completionModel()); }
  QStringList modelRows() const { return rows(completer()->model()); }

  // The variables of `entity` whose names start with `prefix`, without regard to case.
  QStringList variablesOf(const QString& entity, const QString& prefix, bool lower) const {
    QStringList names;
    for (const TVorVariable* variable : findEntity(owner->rootEntity(), entity)->variables()) {
      const QString name = QString::fromStdString(variable->name());
      if (name.startsWith(prefix, Qt::CaseInsensitive)) names << (lower ? name.toLower() : name);
    }
    // Puts the names, gathered in dictionary order, into the order in which the completer is
    // expected to list them.
    names.sort(Qt::CaseInsensitive);
    return names;
  }

 private slots:
  void initTestCase() {
    owner = std::make_unique<FakeOwner>(censusPath());
    QVERIFY(owner->rootEntity() != nullptr);
    collectEntities(owner->rootEntity(), entities);
    QVERIFY(entities.contains("PERSON"));
  }

  // Runs before each data row as well, so neither typed text nor a swapped model carries over.
  void init() {
    editor = std::make_unique<Editor>();
    editor->setOwnerWindow(owner.get());
    editor->setEntityNames(entities);
    editor->resize(500, 300);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    editor->setFocus();
  }

  void cleanup() { editor.reset(); }

  void entityAndDotThenALetterOffersItsVariables_data() {
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("typed");
    QTest::newRow("upper case") << false << "PERSON.";
    QTest::newRow("lower case") << true << "person.";
  }
  void entityAndDotThenALetterOffersItsVariables() {
    QFETCH(bool, lower);
    QFETCH(QString, typed);
    // The window hands the names over in the case it writes them.
    editor->setLowerCaseNames(lower);
    // Joining with blanks lowers all names in one step; splitting restores the same list only
    // because entity names contain no blanks.
    if (lower) editor->setEntityNames(QString(entities.join(' ')).toLower().split(' '));
    QTest::keyClicks(editor.get(), typed);
    // The dot already swaps the model to the entity's variables, but the popup waits for the next
    // letter.
    QVERIFY(editor->isMemberCompletionArmed());
    QVERIFY(!popupShown());
    QCOMPARE(modelRows(), variablesOf("PERSON", "", lower));

    QTest::keyClicks(editor.get(), "s");
    QVERIFY(popupShown());
    const QStringList expected = variablesOf("PERSON", "s", lower);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(offered(), expected);
  }

  void dotAfterAWordThatIsNoEntityLeavesTheModel() {
    const QAbstractItemModel* before = completer()->model();
    const QStringList words = modelRows();
    QTest::keyClicks(editor.get(), "NOSUCH.");
    QVERIFY(!editor->isMemberCompletionArmed());
    QVERIFY(!popupShown());
    // The pointer and the rows are both compared, since a model could be replaced by an equal one
    // or refilled in place.
    QCOMPARE(completer()->model(), before);
    QCOMPARE(modelRows(), words);
  }

  void keywordAndSpaceOfferAllEntities_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("entities");
    QTest::newRow("FREQ") << "TABLE t FREQ " << true;
    QTest::newRow("by, lower case") << "x by " << true;
    QTest::newRow("AREABREAK") << "AREABREAK " << true;
    QTest::newRow("longer word") << "FREQX " << false;
  }
  // After one of these keywords the blank alone opens the popup, with no letter needed. "FREQX "
  // shows that the keyword must be the whole word.
  void keywordAndSpaceOfferAllEntities() {
    QFETCH(QString, typed);
    QFETCH(bool, entities);
    const QStringList words = modelRows();
    QTest::keyClicks(editor.get(), typed);
    if (entities) {
      QVERIFY(popupShown());
      // The fetched flag hides the member of the same name, hence this->. The member is in tree
      // order, so a sorted copy is compared.
      QStringList sorted = this->entities;
      sorted.sort();
      QCOMPARE(modelRows(), sorted);
      QCOMPARE(offered(), sorted);
    } else {
      QCOMPARE(modelRows(), words);
      QVERIFY(!popupShown());
    }
  }

  // Unlike a keyword's blank, the comma opens nothing by itself; the H after it narrows the entity
  // names to the two that start with it.
  void commaOffersTheEntityNames() {
    QTest::keyClicks(editor.get(), "TABLE t FREQUENCY OF PERSON.SEX,");
    QVERIFY(!popupShown());
    QTest::keyClicks(editor.get(), "H");
    QVERIFY(popupShown());
    QCOMPARE(offered(), QStringList() << "HHINCOME" << "HOUSEHOLD");
  }

  void aLetterAfterAWordCharacterOpensThePopup() {
    // Typed in capitals, yet "table" is offered: the prefix is matched without regard to case.
    QTest::keyClicks(editor.get(), "TAB");
    QVERIFY(popupShown());
    QVERIFY(offered().contains("table"));
    // An end-of-word character closes it.
    QTest::keyClicks(editor.get(), "(");
    QVERIFY(!popupShown());
  }

  void ctrlSpaceInsertsNothingAndOpensThePopup() {
    QTest::keyClicks(editor.get(), "TA");
    // Typing has already opened the popup, so it is hidden to make sure that Ctrl+Space is what
    // opens it again.
    completer()->popup()->hide();
    QTest::keyClick(editor.get(), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(editor->toPlainText(), QString("TA"));
    QVERIFY(popupShown());
    QVERIFY(offered().contains("table"));
  }

  void deleteAndModifiersAloneNeverOpenThePopup() {
    QTest::keyClicks(editor.get(), "TAB");
    completer()->popup()->hide();
    // With the cursor before the B, Delete leaves "TA", which is still a prefix with matches; the
    // popup stays shut because of the key, not for lack of entries.
    editor->moveCursor(QTextCursor::Left);
    QTest::keyClick(editor.get(), Qt::Key_Delete);
    QVERIFY(!popupShown());
    QCOMPARE(editor->toPlainText(), QString("TA"));
    QTest::keyClick(editor.get(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(editor.get(), Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(!popupShown());
  }

  void returnRestoresTheReservedWords() {
    const QStringList words = modelRows();
    QTest::keyClicks(editor.get(), "PERSON.");
    // Makes sure the list really was swapped, or the comparison after Return would prove nothing.
    QVERIFY(modelRows() != words);
    QTest::keyClick(editor.get(), Qt::Key_Return);
    QCOMPARE(modelRows(), words);
    QCOMPARE(completer()->widget(), editor.get());
  }

  void choosingAnEntryInsertsOnlyTheMissingTail() {
    QTest::keyClicks(editor.get(), "PERSON.s");
    QVERIFY(popupShown());
    // Only the one letter typed after the dot is cut from the entry, so choosing SEX after
    // "PERSON.s" would give "PERSON.sEX".
    const QString first = offered().first();
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    // The prefix typed in another case stays as typed.
    QCOMPARE(editor->toPlainText(), "PERSON.s" + first.mid(1));
    QVERIFY(!popupShown());
  }

  // Covers an owner whose root entity is null, then no owner at all; the dot must arm nothing in
  // either case.
  void withoutADictionaryNoVariablesAreOffered() {
    FakeOwner empty;
    editor->setOwnerWindow(&empty);
    const QStringList words = modelRows();
    QTest::keyClicks(editor.get(), "PERSON.");
    QVERIFY(!editor->isMemberCompletionArmed());
    QCOMPARE(modelRows(), words);
    // Also detaches the local owner, which is destroyed at the end of this test while the editor
    // lives on until cleanup().
    editor->setOwnerWindow(nullptr);
    // The leading blank starts a new word behind the "PERSON." already typed.
    QTest::keyClicks(editor.get(), " PERSON.");
    QVERIFY(!editor->isMemberCompletionArmed());
  }
};

VORX_GUI_TEST_MAIN(ProgramEditorCompletionTest)
#include "program_editor_completion_test.moc"
