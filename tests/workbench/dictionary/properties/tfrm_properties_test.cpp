// The property docks over the small census: what showing a record loads (and never writes), the
// modified flag, the plain edits, and the typed names taken on Return or refused with their owner.
#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "main_window.h"
#include "properties_fixture.h"
#include "tfrm_properties.h"

using namespace vortest::gui;

namespace {

// Answers the error box of a refused name after checking its text.
void expectConflict(const QString& text) {
  // Must be called before the key that raises the box, since the answer is queued and used when
  // the box appears. The cleanup after each test finds an answer that was never used, so a missing
  // box fails the test too.
  prompter().answer(QMessageBox::Ok, [text](const RecordedPrompt& prompt) {
    QCOMPARE(prompt.icon, QMessageBox::Critical);
    QCOMPARE(prompt.text, text);
  });
}

const QString kEntityAliasOf = "The typed character string already exists as entity alias of ";

}  // namespace

// Each test builds its own window and records, so edits don't leak from one to the next. What they
// do share is the prompter, which is reset before each test and must have no answers left after
// it.
class TfrmPropertiesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { startProperties(); }
  void init() { prompter().reset(); }
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // HOUSE is shown first so that entries left over from it would turn up in PERSON's form. Going
  // back to HOUSE afterwards checks the reverse: the values it lacks must come up empty instead of
  // keeping PERSON's.
  void showingAnEntityLoadsItsFormAndTitle() {
    PanelWindow w;
    w.person->setLabel("Persons");
    w.person->setTag(7);
    w.person->setRefCode("PID");
    w.person->setWeightVariable("FACTOR");
    w.person->setTotalCount(1234);
    w.person->setSelectable(true);
    w.age->setSize(3);
    // In the record a line break is written as #\#n and a tab as #\#t (the backslash is doubled
    // only for C++). The form shows the real characters.
    w.person->setDocumentation("line one#\\#nline#\\#ttwo");
    w->showEntityProperties(w.house);
    w->showEntityProperties(w.person);
    const WdEntityProperties& f = w->entityForm();
    QDockWidget* dock = w.window->findChild<QDockWidget*>("Entity Properties");
    QVERIFY(dock != nullptr);
    QCOMPARE(dock->windowTitle(), QString("PERSON-PERS"));
    QCOMPARE(f.leLabel->text(), QString("Persons"));
    QCOMPARE(f.leTag->text(), QString("7"));
    QCOMPARE(f.leAlias->text(), QString("PERS"));
    QCOMPARE(f.lbGeoCodeValue->text(), QString("3"));
    QCOMPARE(f.lbTotalValue->text(), QString("1234"));
    // Only the last entity's variables are listed.
    QCOMPARE(f.cbxCodeVar->count(), 1);
    QCOMPARE(f.cbxCodeVar->currentText(), QString("PID"));
    QCOMPARE(f.cbxWeightVar->count(), 1);
    // The record holds the bare name FACTOR, and the box shows it with the entity's name in front.
    QCOMPARE(f.cbxWeightVar->currentText(), QString("PERSON.FACTOR"));
    QCOMPARE(f.teDocumentation->toPlainText(), QString("line one\nline\ttwo"));
    QVERIFY(!w->isModified());
    w->showEntityProperties(w.house);
    QCOMPARE(dock->windowTitle(), QString("HOUSE-HH"));
    QCOMPARE(f.lbGeoCodeValue->text(), QString());
    QCOMPARE(f.cbxWeightVar->currentText(), QString());
    // Without an alias the title is the name alone, with no trailing dash.
    w.house->setAlias(QString());
    w->showEntityProperties(w.house);
    QCOMPARE(dock->windowTitle(), QString("HOUSE"));
  }

  // The data file is looked for where the record says, then one folder up beside its folder.
  void theDataFileLabelsShowTheFileFound() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath("data/sub"));
    QVERIFY(QDir(folder.path()).mkpath("sub"));
    const QString moved = folder.path() + "/sub/person.dat";
    QFile file(moved);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Nothing exists at the recorded path data/sub/person.dat. The second place tried drops the
    // folder above "sub", which gives sub/person.dat, where the file was created.
    const QString recorded = folder.path() + "/data/sub/person.dat";
    PanelWindow w;
    w.person->setPath(recorded);
    // AGE already records the place where the file is, so its label shows that path unchanged.
    w.age->setPath(moved);
    w.sex->setPath(folder.path() + "/data/sub/gone.dat");
    w->showEntityProperties(w.person);
    QCOMPARE(w->entityForm().lbPointerValue->toolTip(), moved);
    QVERIFY(w->entityForm().cbOnDisk->isChecked());
    w->showVariableProperties(w.age);
    QCOMPARE(w->variableForm().lbFileValue->toolTip(), moved);
    QVERIFY(w->variableForm().cbDataFile->isChecked());
    w->showVariableProperties(w.sex);
    // With the file in neither place the label shows the last path tried, and the box stays
    // unchecked.
    QCOMPARE(w->variableForm().lbFileValue->toolTip(), folder.path() + "/sub/gone.dat");
    QVERIFY(!w->variableForm().cbDataFile->isChecked());
  }

  // The signal reports a change of the flag, not each edit. The key "s" raises it once, "x" finds
  // the flag already set and adds nothing, and setModified(false) makes the second signal.
  void oneKeystrokeSetsModifiedAndReachesTheRecord() {
    PanelWindow w;
    QSignalSpy changed(w.panel.data(), &TfrmProperties::modifiedChanged);
    w->showEntityProperties(w.person);
    w->showVariableProperties(w.age);
    // PERSON is shown again after AGE, so the form is filled a second time. Loading a form must
    // not pass for typing, or merely looking at records would mark the dictionary as modified.
    w->showEntityProperties(w.person);
    QVERIFY(!w->isModified());
    QCOMPARE(changed.size(), 0);
    QTest::keyClicks(w->entityForm().leLabel, "s");
    QVERIFY(w->isModified());
    QCOMPARE(w.person->getLabel(), QString("s"));
    QTest::keyClicks(w->entityForm().leLabel, "x");
    QCOMPARE(changed.size(), 1);
    w->setModified(false);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().at(0).toBool(), false);
    // The flag was cleared above, so loading SEX would show here if it set the flag again. Only
    // the key typed next may do so.
    w->showVariableProperties(w.sex);
    QVERIFY(!w->isModified());
    QTest::keyClicks(w->variableForm().leVarLabel, "S");
    QVERIFY(w->isModified());
    QCOMPARE(w.sex->getLabel(), QString("S"));
  }

  // The tag follows the field key by key, except when the field is empty. From 5, clearing leaves
  // 5, "1" gives 1, and "2x" gives 12 because the field refuses the letter.
  void tagsTakeDigitsAndAnEmptyFieldKeepsTheTag() {
    PanelWindow w;
    w.person->setTag(5);
    w->showEntityProperties(w.person);
    QLineEdit* tag = w->entityForm().leTag;
    tag->clear();
    QCOMPARE(w.person->getTag(), 5);
    QTest::keyClicks(tag, "1");
    QCOMPARE(w.person->getTag(), 1);
    QTest::keyClicks(tag, "2x");
    QCOMPARE(tag->text(), QString("12"));
    QCOMPARE(w.person->getTag(), 12);
    w->showVariableProperties(w.age);
    retype(w->variableForm().leVarTag, "40");
    QCOMPARE(w.age->getTag(), 40);
  }

  // Return is stored as a plain \n, not as the #\#n mark that the forms also understand when they
  // load a record.
  void typedDocumentationKeepsRealLineBreaks() {
    PanelWindow w;
    w->showVariableProperties(w.age);
    QTextEdit* documentation = w->variableForm().teVarDocumentation;
    QTest::keyClicks(documentation, "a");
    QTest::keyClick(documentation, Qt::Key_Return);
    QTest::keyClicks(documentation, "b");
    QCOMPARE(w.age->getDocumentation(), QString("a\nb"));
  }

  // Showing one kind of record hides the dock of the other kind. Each dock is made once and used
  // again, as the count of one at the end checks after the entity has been shown twice.
  void theDocksAreNeverOpenTogether() {
    PanelWindow w;
    w->showEntityProperties(w.person);
    QDockWidget* entity = w.window->findChild<QDockWidget*>(w->entityDockName());
    // A dock added to a shown window appears once the window has laid it out.
    QTRY_VERIFY(entity->isVisible());
    w->showVariableProperties(w.age);
    QDockWidget* variable = w.window->findChild<QDockWidget*>(w->variableDockName());
    QVERIFY(variable != nullptr);
    QTRY_VERIFY(variable->isVisible());
    QVERIFY(!entity->isVisible());
    QCOMPARE(variable->widget(), w.panel.data());
    w->showEntityProperties(w.house);
    // No waiting is needed here, as this dock was already laid out when it was first shown.
    QVERIFY(entity->isVisible());
    QVERIFY(!variable->isVisible());
    QCOMPARE(w.window->findChildren<QDockWidget*>(w->entityDockName()).size(), 1);
  }

  // An empty message means that the name is taken. Any other text is the exact wording of the box,
  // which names the record that already holds the typed name.
  void entityAliasIsTakenOrRefusedOnReturn_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("free") << "PEOPLE" << "";
    QTest::newRow("own name") << "person" << "";
    QTest::newRow("own alias retyped") << "PERS" << "";
    QTest::newRow("too long") << QString(51, 'P') << "The typed character string has a length greater than 50";
    QTest::newRow("a group") << "DEMO" << "The typed character string already exists as a group name of SEX";
    QTest::newRow("an entity's name") << "HOUSE" << "The typed character string already exists and it is the entity HOUSE";
    QTest::newRow("an entity's alias") << "HH" << kEntityAliasOf + "HOUSE";
    QTest::newRow("a variable's name") << "ROOMS" << "The typed character string already exists as a variable name: ROOMS";
    QTest::newRow("a variable's alias") << "EDAD" << "The typed character string already exists as variable alias of AGE";
  }

  // Typing checks the name but leaves the record and the modified flag alone; Return then writes
  // it or refuses it. So PERS must still be stored after PEOPLE has been typed, and changes only
  // with the key.
  void entityAliasIsTakenOrRefusedOnReturn() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    PanelWindow w;
    w->showEntityProperties(w.person);
    QLineEdit* alias = w->entityForm().leAlias;
    retype(alias, typed);
    QCOMPARE(w.person->getAlias(), QString("PERS"));
    QVERIFY(!w->isModified());
    if (!message.isEmpty()) expectConflict(message);
    QTest::keyClick(alias, Qt::Key_Return);
    QCOMPARE(w.person->getAlias(), message.isEmpty() ? typed : QString("PERS"));
    QCOMPARE(w->isModified(), message.isEmpty());
    // A refused alias empties the field without a new check.
    QCOMPARE(alias->text(), message.isEmpty() ? typed : QString());
    if (message.isEmpty()) return;
    // The field is empty now and no answer is queued. This second Return must neither store an
    // empty alias nor bring the old verdict back.
    QTest::keyClick(alias, Qt::Key_Return);
    QCOMPARE(w.person->getAlias(), QString("PERS"));
  }

  // The verdict reached for one entity is not taken for the next.
  void returnInTheNextEntityBeforeTypingTakesNothing() {
    PanelWindow w;
    w->showEntityProperties(w.person);
    retype(w->entityForm().leAlias, "PEOPLE");
    // PEOPLE had passed its check for PERSON but was not yet taken. Showing HOUSE drops it, so
    // Return must not give it to HOUSE, nor to PERSON behind the user's back.
    w->showEntityProperties(w.house);
    QTest::keyClick(w->entityForm().leAlias, Qt::Key_Return);
    QCOMPARE(w.house->getAlias(), QString("HH"));
    QCOMPARE(w.person->getAlias(), QString("PERS"));
    QCOMPARE(w->entityForm().leAlias->text(), QString("HH"));
    QVERIFY(!w->isModified());
    QCOMPARE(prompter().prompts().size(), 0);
  }

  // This box comes while typing, not on Return. "fre" is still allowed, and the "q" completes the
  // reserved word, so the answer is queued just before that key. Return then empties the field and
  // leaves PERS in the record.
  void aReservedWordIsWarnedWhileTypedAndNotTaken() {
    PanelWindow w;
    w->showEntityProperties(w.person);
    QLineEdit* alias = w->entityForm().leAlias;
    alias->clear();
    QTest::keyClicks(alias, "fre");
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("The typed character string is a Vortab reserved word"));
    });
    QTest::keyClicks(alias, "q");
    QTest::keyClick(alias, Qt::Key_Return);
    QCOMPARE(w.person->getAlias(), QString("PERS"));
    QCOMPARE(alias->text(), QString());
    QVERIFY(!w->isModified());
  }

  // A group may be shared with other variables, so DEMO is fine as AGE's group, but as its alias
  // DEMO is refused with SEX as the owner.
  void variableNamesAreTakenOrRefusedAndRestored_data() {
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("alias free") << false << "YEARS" << "";
    QTest::newRow("alias own name") << false << "AGE" << "";
    QTest::newRow("alias own alias retyped") << false << "EDAD" << "";
    QTest::newRow("alias a group") << false << "DEMO" << "The typed character string already exists as a group name of SEX";
    QTest::newRow("alias an entity's name") << false << "CENSUS"
                                            << "The typed character string already exists and it is the entity CENSUS";
    QTest::newRow("alias an entity's alias") << false << "PERS" << kEntityAliasOf + "PERSON";
    QTest::newRow("alias a variable's name") << false << "SEX"
                                             << "The typed character string already exists as a variable name: SEX";
    QTest::newRow("alias a variable's alias") << false << "NROOMS"
                                              << "The typed character string already exists as variable alias of ROOMS";
    QTest::newRow("group shared") << true << "DEMO" << "";
    QTest::newRow("group own alias") << true << "EDAD" << "";
    QTest::newRow("group an alias") << true << "GENDER"
                                    << "The typed character string already exists as variable alias of SEX";
    QTest::newRow("group an entity's alias") << true << "HH" << kEntityAliasOf + "HOUSE";
  }

  // Unlike the entity alias, a refused name here puts the former text back into the field instead
  // of emptying it.
  void variableNamesAreTakenOrRefusedAndRestored() {
    QFETCH(bool, group);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    PanelWindow w;
    // The variables table hands over a copy of the record.
    TVpVariable copy(*w.age);
    // The edits must land in the copy, which is the record the panel was given. The copy must also
    // count as AGE itself, or AGE's own name and alias would be refused as taken by another
    // variable.
    w->showVariableProperties(&copy);
    QLineEdit* field = group ? w->variableForm().leVarGroup : w->variableForm().leVarAlias;
    const QString before = group ? QString("BASIC") : QString("EDAD");
    retype(field, typed);
    if (!message.isEmpty()) expectConflict(message);
    QTest::keyClick(field, Qt::Key_Return);
    const QString stored = group ? copy.getGroup() : copy.getAlias();
    QCOMPARE(stored, message.isEmpty() ? typed : before);
    QCOMPARE(w->isModified(), message.isEmpty());
    QCOMPARE(field->text(), message.isEmpty() ? typed : before);
  }

  // Three variables are shown in turn, each lacking something the one before had. A value that
  // survives from the previous variable, or one written back while the form loads, fails a check.
  void showingAVariableLoadsItsFormAndNeverWritesIt() {
    PanelWindow w;
    w.age->setLabel("Age in years");
    w.age->setType("Integer");
    w.age->setMissing(999);
    w.age->setNotappl(998);
    w.age->setDocumentation("a#\\#nb");
    // The range comes from the numeric codes alone: 1, 2 and 9 give 1 to 9. The code "x" is left
    // out of the range but still has its row, so the table has four.
    for (const auto& [code, label] : {std::pair{"1", "one"}, {"2", "two"}, {"9", "nine"}, {"x", "text"}})
      w.age->addValueLabelElement(new ValueLabelElement(code, label));
    w.sex->addValueLabelElement(new ValueLabelElement("1", "Male"));
    w.sex->addValueLabelElement(new ValueLabelElement("2", "Female"));
    w->showVariableProperties(w.age);
    const WdVariableProperties& f = w->variableForm();
    QCOMPARE(w.window->findChild<QDockWidget*>("Variable Properties")->windowTitle(), QString("PERSON.AGE-EDAD"));
    QCOMPARE(f.leVarLabel->text(), QString("Age in years"));
    QCOMPARE(f.leVarGroup->text(), QString("BASIC"));
    QCOMPARE(f.cbType->currentText(), QString("Integer"));
    // The type box lists just the type of the variable shown. It is still one entry after the
    // third variable, so the entries don't pile up.
    QCOMPARE(f.cbType->count(), 1);
    QCOMPARE(f.spinBoxMin->value(), 1);
    QCOMPARE(f.spinBoxMax->value(), 9);
    // Codes beyond the boxes' range are shown clamped; the record keeps them.
    QCOMPARE(f.sbMissing->value(), 99);
    QCOMPARE(w.age->getMissing(), 999);
    QCOMPARE(w.age->getNotappl(), 998);
    QCOMPARE(f.teVarDocumentation->toPlainText(), QString("a\nb"));
    QCOMPARE(f.tableViewCategories->model()->rowCount(), 4);

    // SEX has categories but no codes: nothing is invented for it.
    w->showVariableProperties(w.sex);
    QCOMPARE(f.sbNotApp->value(), 0);
    QCOMPARE(f.sbMissing->value(), 0);
    QCOMPARE(w.sex->getNotappl(), 0);
    QCOMPARE(w.sex->getMissing(), 0);
    // SEX's own codes 1 and 2 set the range, so the 9 of AGE must be gone.
    QCOMPARE(f.spinBoxMax->value(), 2);

    // ROOMS has no numeric code: the range is 0, not SEX's.
    w.rooms->addValueLabelElement(new ValueLabelElement("A", "Many"));
    w->showVariableProperties(w.rooms);
    QCOMPARE(f.spinBoxMin->value(), 0);
    QCOMPARE(f.spinBoxMax->value(), 0);
    QCOMPARE(f.cbType->count(), 1);
    QVERIFY(!w->isModified());
  }

  // Both verdicts live in the same form, so YEARS, approved for AGE, must be dropped when SEX is
  // shown. Return then leaves both aliases as they were.
  void showingAnotherVariableResetsThePendingNames() {
    PanelWindow w;
    w->showVariableProperties(w.age);
    retype(w->variableForm().leVarAlias, "YEARS");
    w->showVariableProperties(w.sex);
    QTest::keyClick(w->variableForm().leVarAlias, Qt::Key_Return);
    QCOMPARE(w.sex->getAlias(), QString("GENDER"));
    QCOMPARE(w.age->getAlias(), QString("EDAD"));
    QVERIFY(!w->isModified());
  }

  // A save can come before Return is pressed. commitPendingEdits takes the names that passed their
  // check, and works for whichever of the two forms is shown.
  void pendingNamesAreCommittedBeforeASave() {
    PanelWindow w;
    w->showEntityProperties(w.person);
    retype(w->entityForm().leAlias, "PEOPLE");
    w->commitPendingEdits();
    QCOMPARE(w.person->getAlias(), QString("PEOPLE"));
    w->showVariableProperties(w.age);
    retype(w->variableForm().leVarAlias, "YEARS");
    // GENDER is the alias of SEX, so it is refused as a group. No answer is queued for it, because
    // the commit must not open a box.
    retype(w->variableForm().leVarGroup, "GENDER");
    w->commitPendingEdits();
    QCOMPARE(w.age->getAlias(), QString("YEARS"));
    // A refused group stays refused and asks nothing during a save.
    QCOMPARE(w.age->getGroup(), QString("BASIC"));
    QVERIFY(w->isModified());
    // An emptied field is not taken: Return could not take it either.
    w->variableForm().leVarAlias->clear();
    w->commitPendingEdits();
    QCOMPARE(w.age->getAlias(), QString("YEARS"));
  }
};

VORX_GUI_TEST_MAIN(TfrmPropertiesTest)
#include "tfrm_properties_test.moc"
