// The entity properties dialog: what each tab shows, the selectable mark's rules, the alias
// checks, and Ok and Cancel with the snapshot the dialog took.

#include <QtTest/QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "business/admin_globals.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "model/tvp_entity.h"
#include "project_objects.h"
#include "screenshot.h"
#include "tab_dialog_entity_properties.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// Exercises the entity properties dialog on a small tree that is rebuilt for every test and data
// row. The dialog writes edits into the entity as they are made, and keeps a snapshot so that a
// rejected dialog can put the old values back. Tests therefore change widgets found by object
// name, then read both the entity and the global save flag. Expected questions are queued in the
// prompter before the step that raises them, and cleanup fails the test if a queued answer was
// never used.
TVpEntity* entity(const QString& name, int level, TVpEntity* parent) {
  auto* made = new TVpEntity();
  made->setName(name);
  made->setLevel(level);
  if (parent != nullptr) parent->addChildren(made);
  return made;
}

// The type is stored as given. The tests pass mixed spellings such as "integer" and "REAL" on
// purpose, because the dialog must sort variables into text and numbers regardless of case.
void variable(TVpEntity* owner, const QString& name, const QString& type) {
  auto* made = new TVpVariable();
  made->setName(name);
  made->setVarType(type);
  owner->addVariables(made);
}

QStringList items(QComboBox* box) {
  QStringList texts;
  for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
  return texts;
}

// Queues one answer together with a check of the message it belongs to. The text is captured by
// value because the check runs when the prompt appears, after this function has returned. The call
// must come before the action that asks.
void expectText(const QString& text, int answer = QMessageBox::Ok) {
  prompter().answer(answer, [text](const RecordedPrompt& prompt) { QCOMPARE(prompt.text, text); });
}

}  // namespace

class AdminAppEntityDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The tests compare titles and messages word for word, so the English start is a precondition
  // for them.
  void initTestCase() {
    window_ = startAdminInEnglish();
  }

  void cleanupTestCase() { window_.reset(); }

  // CENSUS (selectable) > HOUSEHOLD (alias HH; NAME string, SIZE and FACTOR numbers) > PERSON
  // (selectable, alias AA); OTHER, a second child of the root with no variables.
  void init() {
    prompter().reset();
    root_ = entity("CENSUS", 1, nullptr);
    root_->setSelectable(true);
    household_ = entity("HOUSEHOLD", 2, root_);
    household_->setAlias("HH");
    variable(household_, "NAME", "STRING");
    variable(household_, "SIZE", "integer");
    variable(household_, "FACTOR", "REAL");
    household_->setRefCode("NAME");
    // Names a variable the entity does not have, so combosByType can check how an unresolved
    // reference is shown.
    household_->setWeightVariable("NOWHERE");
    person_ = entity("PERSON", 3, household_);
    person_->setAlias("AA");
    person_->setSelectable(true);
    other_ = entity("OTHER", 2, root_);
    AdminGlobals::setRootEntity(root_);
    AdminGlobals::setFlagSaveDictionary(false);
  }

  void cleanup() {
    // Catches a message that was expected but never shown: its queued answer would still be here.
    QCOMPARE(prompter().answersLeft(), 0);
    // The global root is cleared before the tree is freed, so it never points to deleted entities.
    // Freeing the root takes the other three entities with it, and init builds new ones for the
    // next run.
    AdminGlobals::setRootEntity(nullptr);
    ProjectObjects::freeTree(root_);
    AdminGlobals::setFlagSaveDictionary(false);
  }

  void rootShowsTheLabelOnly() {
    TabDialogEntityProperties dialog(nullptr, root_);
    QCOMPARE(dialog.windowTitle(), QString("Properties of CENSUS"));
    QVERIFY(dialog.isModal());
    // isHidden() is used because the dialog is never shown here: isVisible() would be false for
    // every child, while isHidden() tells which ones were hidden explicitly.
    QVERIFY(!dialog.findChild<QLineEdit*>("txtLabel")->isHidden());
    for (const char* name : {"cmbCode", "chkSelect", "cmbLabelVariable", "cmbWeight", "chkVirtual", "lblLevel"})
      QVERIFY2(dialog.findChild<QWidget*>(name)->isHidden(), name);
    QVERIFY(!dialog.findChild<QLineEdit*>("txtAlias")->isHidden());
    QVERIFY(!dialog.findChild<QPlainTextEdit*>("txtDocumentation")->isHidden());
    QVERIFY(dialog.findChild<QSpinBox*>("spinTag")->isHidden());

    // The counterpart on an entity below the root: the same widgets are present, so their absence
    // above depends on the entity being the root.
    TabDialogEntityProperties child(nullptr, household_);
    QVERIFY(!child.findChild<QWidget*>("cmbCode")->isHidden());
    QVERIFY(!child.findChild<QSpinBox*>("spinTag")->isHidden());
  }

  void combosByType() {
    TabDialogEntityProperties dialog(nullptr, household_);
    auto* code = dialog.findChild<QComboBox*>("cmbCode");
    auto* label = dialog.findChild<QComboBox*>("cmbLabelVariable");
    auto* weight = dialog.findChild<QComboBox*>("cmbWeight");
    // Code and label offer the text variables and weight the numeric ones, each after an empty
    // item that stands for no reference.
    QCOMPARE(items(code), QStringList({"", "NAME"}));
    QCOMPARE(items(label), QStringList({"", "NAME"}));
    QCOMPARE(items(weight), QStringList({"", "SIZE", "FACTOR"}));
    QCOMPARE(code->currentText(), QString("NAME"));
    // A reference to no listed variable shows the empty item and is not written back.
    QCOMPARE(weight->currentIndex(), 0);
    QCOMPARE(household_->getWeightVariable(), QString("NOWHERE"));
    // Filling the combos while the dialog is built must not count as an edit, even with a weight
    // reference that matches no item.
    QVERIFY(!dialog.isModified());
    // Index 2 is FACTOR, after the empty item and SIZE. The choice reaches the entity at once,
    // without waiting for Ok.
    weight->setCurrentIndex(2);
    QCOMPARE(household_->getWeightVariable(), QString("FACTOR"));
    code->setCurrentIndex(0);
    QVERIFY(household_->getRefCode().isEmpty());
    QVERIFY(dialog.isModified());
  }

  // An empty message means that no prompt may appear. The last column is the mark expected on both
  // the entity and the check box after one click.
  void selectableRules_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("parentSelectable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("kept");
    QTest::newRow("no variables") << "OTHER" << true
                                  << "An entity cannot be marked as selectable without a string variable as its "
                                     "selection variable."
                                  << false;
    QTest::newRow("string, parent selectable") << "HOUSEHOLD" << true << "" << true;
    // The root is the dictionary itself: its dialog offers no mark, so its children never wait for one.
    QTest::newRow("string, under a root not selectable") << "HOUSEHOLD" << false << "" << true;
    QTest::newRow("string, parent not selectable") << "PERSON" << false << "Parent entity is not selectable" << false;
    QTest::newRow("string, parent selectable, grandchild") << "PERSON" << true << "" << true;
    QTest::newRow("text typed in lower case") << "LOWER" << true << "" << true;
  }

  void selectableRules() {
    QFETCH(QString, which);
    QFETCH(bool, parentSelectable);
    QFETCH(QString, message);
    QFETCH(bool, kept);
    TVpEntity* target = which == "OTHER" ? other_ : which == "PERSON" ? person_ : household_;
    // PERSON starts without variables and already marked. It gets a string variable so the check
    // reaches the rule about the parent, and loses its mark so that the click sets it instead of
    // clearing it.
    if (which == "PERSON") {
      variable(person_, "PERSONID", "STRING");
      person_->setSelectable(false);
      household_->setSelectable(parentSelectable);
    } else {
      root_->setSelectable(parentSelectable);
    }
    // Blanks around the type and lower case together: the entity still has to count as having a
    // string variable.
    if (which == "LOWER") household_->getVariables()->at(0)->setVarType(" string ");
    TabDialogEntityProperties dialog(nullptr, target);
    auto* check = dialog.findChild<QCheckBox*>("chkSelect");
    if (!message.isEmpty()) expectText(message);
    check->click();
    QCOMPARE(target->getSelectable(), kept);
    // A refused mark must also disappear from the check box, or the dialog would show a state the
    // entity does not have.
    QCOMPARE(check->isChecked(), kept);
  }

  // Unchecking with selectable descendants asks; they lose the mark only when accepted.
  void unselectingWithDescendants() {
    household_->setSelectable(true);
    for (bool accept : {true, false}) {
      person_->setSelectable(true);
      household_->setSelectable(true);
      auto* dialog = new TabDialogEntityProperties(nullptr, household_);
      // Yes agrees to take the mark from the descendants too, but that part is put off: right
      // after the click HOUSEHOLD has lost its mark and PERSON still has it.
      prompter().answer(int(QMessageBox::Yes));
      dialog->findChild<QCheckBox*>("chkSelect")->click();
      QVERIFY(!household_->getSelectable());
      QVERIFY(person_->getSelectable());
      if (accept) {
        dialog->accept();
        QVERIFY(!person_->getSelectable());
        QVERIFY(AdminGlobals::getFlagSaveDictionary());
      } else {
        // Leaving by reject raises a second question, and No restores the snapshot, so both marks
        // are back and the dictionary does not count as changed.
        expectText("Entity definition has been modified. Save changes?\n", QMessageBox::No);
        dialog->reject();
        QVERIFY(household_->getSelectable());
        QVERIFY(person_->getSelectable());
        QVERIFY(!AdminGlobals::getFlagSaveDictionary());
      }
      QCOMPARE(dialog->result(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
      delete dialog;
      // The accepting pass sets the flag; without this reset the rejecting pass would find it
      // already set.
      AdminGlobals::setFlagSaveDictionary(false);
    }
  }

  void cancelAndOk_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<int>("answer");  // -1: no question expected
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("flag");
    QTest::newRow("no change") << false << -1 << true << true << false;
    QTest::newRow("No") << true << int(QMessageBox::No) << true << true << false;
    QTest::newRow("Yes") << true << int(QMessageBox::Yes) << true << false << true;
    // Cancel means the question itself is withdrawn: the dialog stays open, the edits remain in
    // the entity and the dictionary is not marked yet.
    QTest::newRow("Cancel") << true << int(QMessageBox::Cancel) << false << false << false;
  }

  void cancelAndOk() {
    QFETCH(bool, edit);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, restored);
    QFETCH(bool, flag);
    TabDialogEntityProperties dialog(nullptr, household_);
    // Needed for the visibility check after reject(): a dialog that was never shown would look
    // closed in every row.
    dialog.show();
    if (edit) {
      dialog.findChild<QLineEdit*>("txtLabel")->setText("Households");
      dialog.findChild<QCheckBox*>("chkVirtual")->click();
      dialog.findChild<QLineEdit*>("txtAlias")->setText("HOG");
      dialog.findChild<QSpinBox*>("spinTag")->setValue(12);
      dialog.findChild<QPlainTextEdit*>("txtDocumentation")->setPlainText("Dwellings");
      // The edits are in the entity before any question is asked, so a later return to the old
      // values can only come from the snapshot.
      QCOMPARE(household_->getLabel(), QString("Households"));
      QVERIFY(household_->getIsvirtual());
    }
    // Only -1 skips the queue. A row without edits must close silently, as a prompt there has no
    // answer waiting.
    if (answer >= 0) expectText("Entity definition has been modified. Save changes?\n", answer);
    dialog.reject();
    QCOMPARE(dialog.isVisible(), !closed);
    QCOMPARE(AdminGlobals::getFlagSaveDictionary(), flag);
    if (edit) {
      QCOMPARE(household_->getLabel(), restored ? QString() : QString("Households"));
      QCOMPARE(household_->getIsvirtual(), !restored);
      QCOMPARE(household_->getAlias(), restored ? QString("HH") : QString("HOG"));
      QCOMPARE(household_->getTag(), restored ? 0 : 12);
      QCOMPARE(household_->getDocumentationEntity(), restored ? QString() : QString("Dwellings"));
    }
    // Ok without a change still marks the dictionary.
    AdminGlobals::setFlagSaveDictionary(false);
    TabDialogEntityProperties again(nullptr, other_);
    again.accept();
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
  }

  void aliasChecks_data() {
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("message");
    QTest::newRow("another entity's alias") << "aa" << "Entity name already exists as an alias name";
    // Matching ignores case: "person" collides with PERSON, as "aa" does with the alias AA in the
    // row above.
    QTest::newRow("an entity's name") << "person" << "Entity name already exists";
    // The entity's own name is refused as well, so an alias has to differ from every name and not
    // just from those of other entities.
    QTest::newRow("its own name") << "OTHER" << "Entity name already exists";
    QTest::newRow("a digit first") << "1OTHER" << "Invalid string";
    QTest::newRow("blanks") << "O X" << "The typed character string contains blanks";
    // Compared as text: "A+" is no pattern that matches "AA".
    QTest::newRow("A+") << "A+" << "";
    QTest::newRow("free") << "OTH" << "";
  }

  void aliasChecks() {
    QFETCH(QString, alias);
    QFETCH(QString, message);
    TabDialogEntityProperties dialog(nullptr, other_);
    auto* field = dialog.findChild<QLineEdit*>("txtAlias");
    field->setText(alias);
    if (!message.isEmpty()) expectText(message);
    // Emits the signal directly, which runs the alias check without showing the dialog or giving
    // the field the focus.
    QMetaObject::invokeMethod(field, "returnPressed");
    // A refused alias empties the field instead of restoring earlier text, and the entity's alias
    // has to end up empty with it.
    QCOMPARE(field->text(), message.isEmpty() ? alias : QString());
    QCOMPARE(other_->getAlias(), field->text());
  }

  void screenshot() {
    TabDialogEntityProperties dialog(window_.get(), household_);
    dialog.show();
    // The picture is taken only once the window is on screen, so that it has been painted.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(vortest::gui::saveScreenshot(&dialog, "admin_entity_properties"));
    dialog.accept();
  }

 private:
  std::unique_ptr<MainWindow> window_;
  // Plain pointers into one tree: they are valid from init to cleanup, and only the root is passed
  // on for freeing.
  TVpEntity* root_ = nullptr;
  TVpEntity* household_ = nullptr;
  TVpEntity* person_ = nullptr;
  TVpEntity* other_ = nullptr;
};

VORX_GUI_TEST_MAIN(AdminAppEntityDialogTest)
#include "admin_app_entity_dialog_test.moc"
