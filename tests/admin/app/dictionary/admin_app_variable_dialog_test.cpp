// The variable properties dialog: what the tabs show by type and source, the alias and group
// checks, the value-label and range lists with the clipboard, and Ok and Cancel with the snapshot.

#include <QtTest/QtTest>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "business/admin_globals.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "model/dictionary.h"
#include "preferences.h"
#include "model/tvp_entity.h"
#include "project_objects.h"
#include "screenshot.h"
#include "tab_dialog_variable_properties.h"
#include "value_label_list.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// Opens the variable properties dialog over a small CENSUS and PERSON tree and works its widgets
// through their object names, then compares both the widgets and the variable behind them. The
// dialog writes edits into the variable while it is still open, so many checks read the variable
// before Ok or Cancel. init() builds a new tree for each test and each data row, and cleanup()
// fails the test if a queued prompt answer was not used. An answer must be queued before the step
// that raises its prompt, because the prompt comes up inside that call.
TVpVariable* variable(TVpEntity* owner, const QString& name, const QString& type) {
  auto* made = new TVpVariable();
  made->setName(name);
  made->setVarType(type);
  owner->addVariables(made);
  return made;
}

// Stores value and text exactly as given, blanks included, which listsAndSnapshot() relies on. The
// element is handed to the variable and not freed here.
void label(TVpVariable* owner, const QString& value, const QString& text) {
  auto* element = new ValueLabelElement();
  element->setValue(value);
  element->setLabel(text);
  owner->addValueLabelElement(element);
}

// Gives the labels in stored order as value=label, so one comparison covers content, order and
// count. Nothing is trimmed, and an element with neither value nor label reads as "=".
QStringList labels(const TVpVariable* owner) {
  QStringList texts;
  for (const ValueLabelElement* e : *owner->getValueLabelElementList()) texts << e->getValue() + "=" + e->getLabel();
  return texts;
}

// Searches only the given tab page, because names such as btnAdd and btnClear occur on tab 0 and
// on tab 1. The tab index and the object name must exist in the dialog, since callers use the
// result at once.
template <class W>
W* in(QWidget* dialog, int tab, const char* name) {
  auto* tabs = dialog->findChild<QTabWidget*>();
  return tabs->widget(tab)->findChild<W*>(name);
}

// click() runs the connected slots before it returns, so a caller can check the result on its next
// line. A disabled button would ignore it.
void click(QWidget* dialog, int tab, const char* button) { in<QPushButton>(dialog, tab, button)->click(); }

}  // namespace

class AdminAppVariableDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first test. The interface must be English because the tests compare
  // prompts and captions word for word.
  void initTestCase() {
    window_ = startAdminInEnglish();
  }

  void cleanupTestCase() { window_.reset(); }

  // CENSUS (alias CEN) > PERSON: AGE (INTEGER, alias EDAD), SEX (STRING), PROV (a lookup variable).
  void init() {
    // Answers are counted per test, so each one starts with none left over from a test that
    // stopped early.
    prompter().reset();
    objects_.reset(ProjectObjects::makeEmpty(nullptr));
    objects_->publish();
    root_ = new TVpEntity();
    root_->setName("CENSUS");
    root_->setAlias("CEN");
    root_->setLevel(1);
    objects_->adoptRoot(root_);
    person_ = new TVpEntity();
    person_->setName("PERSON");
    person_->setLevel(2);
    root_->addChildren(person_);
    age_ = variable(person_, "AGE", "INTEGER");
    age_->setAlias("EDAD");
    sex_ = variable(person_, "SEX", "STRING");
    prov_ = variable(person_, "PROV", "STRING");
    // Marks PROV as a lookup variable. The field below holds the name of its lookup, which
    // dataSourceTab() matches with a LookupDictionary of the same name.
    prov_->getMetadataVariables()->setLookup(true);
    prov_->getMetadataVariables()->setField("PROVNAMES");
    AdminGlobals::setRootEntity(root_);
    AdminGlobals::setSelectedEntity(person_);
    // Cleared last, so a flag found set later comes from the test's own steps and not from
    // building the tree.
    AdminGlobals::setFlagSaveDictionary(false);
  }

  // An answer still queued means that an expected prompt never came up. The global pointers are
  // set to null before objects_ is dropped, so that none of them outlives the project's tree.
  void cleanup() {
    QCOMPARE(prompter().answersLeft(), 0);
    AdminGlobals::setRootEntity(nullptr);
    AdminGlobals::setSelectedEntity(nullptr);
    AdminGlobals::setDictionary(nullptr);
    AdminGlobals::setLookups(nullptr);
    objects_.reset();
    AdminGlobals::setFlagSaveDictionary(false);
  }

  // "stored" is the type put into the variable and "shown" the combo box text; the three flags
  // tell which groups are visible. The type is matched without regard to case (real shows as
  // REAL), BOOLEAN shows as BOOL, and an empty type shows as INTEGER with the groups of an
  // integer.
  void groupsByType_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("codes");
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<bool>("size");
    QTest::newRow("INTEGER") << "INTEGER" << "INTEGER" << true << false << false;
    QTest::newRow("real") << "real" << "REAL" << true << true << false;
    QTest::newRow("STRING") << "STRING" << "STRING" << false << false << true;
    QTest::newRow("BOOL") << "BOOL" << "BOOL" << false << false << false;
    QTest::newRow("BOOLEAN") << "BOOLEAN" << "BOOL" << false << false << false;
    QTest::newRow("empty") << "" << "INTEGER" << true << false << false;
  }

  // Checks opening and cancelling with each stored type first, then a type picked in the combo box
  // of a second dialog.
  void groupsByType() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(bool, codes);
    QFETCH(bool, decimals);
    QFETCH(bool, size);
    age_->setVarType(stored);
    age_->setMissing(-1);
    age_->setNotappl(-2);
    TabDialogVariableProperties dialog(nullptr, age_);
    QCOMPARE(in<QComboBox>(&dialog, 1, "cmbType")->currentText(), shown);
    // The dialog is never shown here, so isVisible() would be false for every child. isHidden()
    // tells whether the widget itself was hidden.
    QCOMPARE(!in<QGroupBox>(&dialog, 1, "groupBoxRange")->isHidden(), codes);
    QCOMPARE(!in<QWidget>(&dialog, 1, "spinBoxDecimals")->isHidden(), decimals);
    QCOMPARE(!in<QGroupBox>(&dialog, 1, "groupBox_3")->isHidden(), size);
    // Negative codes show as they are.
    QCOMPARE(in<QDoubleSpinBox>(&dialog, 1, "spinBoxMising")->value(), -1.0);
    QCOMPARE(in<QDoubleSpinBox>(&dialog, 1, "spinBoxNotAplica")->value(), -2.0);
    // Opening is no change: Cancel asks nothing.
    QVERIFY(!dialog.isModified());
    // No answer is queued, as an unmodified dialog must close without asking. The type must still
    // be the stored spelling: in the "real" row the combo box shows REAL while the variable keeps
    // "real", so filling the combo box may not write back.
    dialog.reject();
    QCOMPARE(age_->getVarType(), stored);
    QCOMPARE(age_->getMissing(), -1.0);

    // A type chosen by the user is written and shows its groups.
    TabDialogVariableProperties again(nullptr, age_);
    // In the STRING row this text is already current and nothing changes; the checks below hold
    // there because the variable already has that type.
    in<QComboBox>(&again, 1, "cmbType")->setCurrentText("STRING");
    QCOMPARE(age_->getVarType(), QString("STRING"));
    QVERIFY(!in<QGroupBox>(&again, 1, "groupBox_3")->isHidden());
    again.accept();
  }

  // Opens the dialog three times: for a lookup variable, for a plain one, and for a lookup
  // variable whose lookup cannot be found.
  void dataSourceTab() {
    auto* lookup = new LookupDictionary();
    lookup->setName("PROVNAMES");
    lookup->setFile("/data/lookups/provinces.txt");
    objects_->lookups()->append(lookup);
    // The dictionary's own source is CSV, so a plain variable shows CSV while PROV must show its
    // lookup instead.
    Datasource* source = objects_->dictionary()->getMetadataDictionary()->getDatasource();
    source->setType("CSV");
    source->setFile("/data/census.csv");
    {
      TabDialogVariableProperties dialog(nullptr, prov_);
      QCOMPARE(in<QLabel>(&dialog, 2, "lblFormat")->text(), QString("LOOKUP"));
      QCOMPARE(in<QGroupBox>(&dialog, 2, "groupBoxType")->title(), QString("LOOKUP"));
      QVERIFY(in<QLabel>(&dialog, 2, "lblIdentifier")->text().contains("provinces.txt"));
      QVERIFY(in<QGroupBox>(&dialog, 2, "groupBoxField")->isHidden());
      dialog.reject();
    }
    {
      TabDialogVariableProperties dialog(nullptr, age_);
      // The field is shown as entity name, dot, variable name.
      QCOMPARE(in<QLabel>(&dialog, 2, "lblField")->text(), QString("PERSON.AGE"));
      QCOMPARE(in<QLabel>(&dialog, 2, "lblFormat")->text(), QString("CSV"));
      QCOMPARE(in<QGroupBox>(&dialog, 2, "groupBoxType")->title(), QString("CSV"));
      QVERIFY(!in<QGroupBox>(&dialog, 2, "groupBoxField")->isHidden());
      dialog.reject();
    }
    // A lookup variable whose lookup the project lacks.
    lookup->setName("OTHER");
    TabDialogVariableProperties dialog(nullptr, prov_);
    QCOMPARE(in<QGroupBox>(&dialog, 2, "groupBoxType")->title(), QString("Type"));
    QVERIFY(in<QLabel>(&dialog, 2, "lblFormat")->text().isEmpty());
    dialog.reject();
  }

  // Every row is typed into the dialog of SEX, and an empty message means that the text is
  // accepted. Lower-case entries such as "sex", "edad" and "cen" must clash with SEX, EDAD and
  // CEN, so the comparison ignores case. The first row also shows that a variable's alias may not
  // repeat its own name.
  void fieldChecks_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("alias: a variable's name") << "txtAlias" << "sex" << "The value already exists";
    // The blank at the end of this message belongs to the compared text.
    QTest::newRow("alias: another variable's alias") << "txtAlias" << "edad"
                                                     << "The value already exists as the alias of a variable ";
    QTest::newRow("alias: an entity's name") << "txtAlias" << "PERSON"
                                             << "The value already exists as the name of an entity";
    QTest::newRow("alias: an entity's alias") << "txtAlias" << "CEN"
                                              << "The value already exists as the alias of an entity";
    QTest::newRow("alias: a digit first") << "txtAlias" << "9X" << "Invalid string";
    QTest::newRow("alias: free") << "txtAlias" << "GENDER" << "";
    QTest::newRow("group: a variable's name") << "txtGroup" << "AGE" << "The value already exists";
    QTest::newRow("group: an entity's alias") << "txtGroup" << "cen"
                                              << "The value already exists as the group of an entity";
    QTest::newRow("group: free") << "txtGroup" << "DEMOGRAPHY" << "";
  }

  // Types a text, confirms it with Enter and expects either the message of the row or an accepted
  // value.
  void fieldChecks() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TabDialogVariableProperties dialog(nullptr, sex_);
    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // by name.
    auto* edit = in<QLineEdit>(&dialog, 3, field.toUtf8().constData());
    edit->setText(text);
    if (!message.isEmpty())
      prompter().answer(int(QMessageBox::Ok), [message](const RecordedPrompt& prompt) { QCOMPARE(prompt.text, message); });
    // setText() does not emit returnPressed, so the signal is raised by name to start the check.
    QMetaObject::invokeMethod(edit, "returnPressed");
    // A refused text is cleared from the field and the variable ends up empty as well: "9X" leaves
    // both "", while "GENDER" stays in both.
    QCOMPARE(edit->text(), message.isEmpty() ? text : QString());
    QCOMPARE(field == "txtAlias" ? sex_->getAlias() : sex_->getGroup(), edit->text());
    dialog.accept();
  }

  // Every expected list begins with the two labels already there, as paste only appends. The code
  // ends at the first tab or blank, and the rest is the label, so "3 Not stated" gives 3=Not
  // stated.
  void valueLabelPaste_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    const QStringList start{"1=Male", "2=Female"};
    QTest::newRow("tab") << "4\tOther person" << start + QStringList{"4=Other person"};
    QTest::newRow("blanks") << "3 Not stated" << start + QStringList{"3=Not stated"};
    // Of these lines only 5=None is new: 2=Female is already in the list, two lines are blank, and
    // "lonely" has a code but no label.
    QTest::newRow("several, one known") << "2\tFemale\r\n5\tNone\n\n  \nlonely" << start + QStringList{"5=None"};
    // A repeat is judged by code and label together, so 1=Man is added beside 1=Male.
    QTest::newRow("a known code, another label") << "1\tMan" << start + QStringList{"1=Man"};
    // Text that starts with a file address is refused as a whole, although it has a tab and could
    // be split.
    QTest::newRow("a file") << "file:///tmp/x.txt\t1" << start;
  }

  // Calls the paste function on a bare list, without a dialog or the clipboard.
  void valueLabelPaste() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QList<ValueLabelElement*> list;
    // The type of the braced list is deduced from its first pair, so only that one is spelled out.
    for (const auto& [value, name] : {std::pair<QString, QString>{"1", "Male"}, {"2", "Female"}}) {
      auto* e = new ValueLabelElement();
      e->setValue(value);
      e->setLabel(name);
      list.append(e);
    }
    QCOMPARE(ValueLabelList::paste(list, text), !text.startsWith("file:"));
    QStringList got;
    for (const ValueLabelElement* e : list) got << e->getValue() + "=" + e->getLabel();
    QCOMPARE(got, expected);
    // Pasted elements join the caller's list, so this frees them together with the first two.
    qDeleteAll(list);
  }

  // The value-label and range lists name their columns, and the dialog its buttons, in the
  // language chosen, also while the dialog is open.
  void columnsAndButtonsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shown");  // value labels, ranges, buttons
    QTest::newRow("es") << "Admin_es"
                        << QStringList{"Código", "Etiqueta", "Mínimo", "Máximo", "Aceptar", "Cancelar"};
    // Some captions equal the English ones, here "Code" and "OK"; the other entries of the row
    // prove the switch.
    QTest::newRow("fr") << "Admin_fr" << QStringList{"Code", "Libellé", "Minimum", "Maximum", "OK", "Annuler"};
    QTest::newRow("pt") << "Admin_pt"
                        << QStringList{"Código", "Rótulo", "Mínimo", "Máximo", "OK", "Cancelar"};
  }

  void columnsAndButtonsFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    const auto choose = [](const QString& chosen) {
      Preferences::instance()->setLanguage(chosen);
      Preferences::instance()->loadTranslation(chosen);
      // Qt tells open windows of a new translator through posted events. They must be delivered
      // before the captions are read, or the open dialog would still show the former language.
      QCoreApplication::processEvents();
    };
    const auto columns = [](QTableView* table) {
      QAbstractItemModel* model = table->horizontalHeader()->model();
      return QStringList{model->headerData(0, Qt::Horizontal).toString(),
                         model->headerData(1, Qt::Horizontal).toString()};
    };
    const auto texts = [&](QWidget* dialog) {
      QStringList all = columns(in<QTableView>(dialog, 0, "tableViewValueLabels")) +
                        columns(in<QTableView>(dialog, 1, "tableViewRange"));
      // Taking direct children only leaves out the buttons on the tab pages, so just the dialog's
      // own Ok and Cancel follow the four column names.
      for (QPushButton* button : dialog->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        all << button->text();
      return all;
    };
    const QStringList english{"Code", "Label", "Minimum", "Maximum", "OK", "Cancel"};
    // This dialog stays open through both switches, while the one below is built after the first,
    // so retranslating and first-time setup are both covered.
    TabDialogVariableProperties open(nullptr, age_);
    QCOMPARE(texts(&open), english);
    choose(language);
    QCOMPARE(texts(&open), shown);
    {
      TabDialogVariableProperties fresh(nullptr, age_);
      QCOMPARE(texts(&fresh), shown);
    }
    // Going back to English also matters to the tests that follow, as they compare English texts.
    choose("Admin_en");
    QCOMPARE(texts(&open), english);
  }

  // Copy, paste, remove and clear through the buttons; Cancel then No gives back labels and ranges.
  void listsAndSnapshot() {
    label(age_, "1", "Male");
    // The blanks are deliberate. Copy trims them, so the clipboard holds "2" and "Female", while
    // restoring the snapshot must bring them back unchanged.
    label(age_, " 2 ", "Female ");
    auto* range = new Range();
    range->setRangeMin(0);
    range->setRangeMax(120);
    age_->getMetadataVariables()->addItemRange(range);
    auto* dialog = new TabDialogVariableProperties(nullptr, age_);
    click(dialog, 0, "btnCopy");
    QCOMPARE(QApplication::clipboard()->text(), QString("1\tMale\r\n2\tFemale\r\n"));
    click(dialog, 0, "btnClear");
    QVERIFY(age_->getValueLabelElementList()->isEmpty());
    click(dialog, 0, "btnPaste");
    QCOMPARE(labels(age_), QStringList({"1=Male", "2=Female"}));
    // Pasting the same text again adds nothing, because both pairs are already in the list.
    click(dialog, 0, "btnPaste");
    QCOMPARE(labels(age_), QStringList({"1=Male", "2=Female"}));
    QApplication::clipboard()->setText("file:///etc/passwd");
    click(dialog, 0, "btnPaste");
    QCOMPARE(labels(age_).size(), 2);
    click(dialog, 0, "btnAdd");
    QCOMPARE(labels(age_).size(), 3);
    auto* table = in<QTableView>(dialog, 0, "tableViewValueLabels");
    // Finds the row by its text instead of assuming a position. match() looks from row 0 for a
    // value that starts with "2" and returns the first hit.
    table->setCurrentIndex(table->model()->match(table->model()->index(0, 0), Qt::DisplayRole, "2").value(0));
    click(dialog, 0, "btnRemove");
    // The element from btnAdd has neither code nor label and reads as "=".
    QCOMPARE(labels(age_), QStringList({"1=Male", "="}));

    click(dialog, 1, "btnAdd");
    auto* ranges = in<QTableView>(dialog, 1, "tableViewRange");
    QCOMPARE(ranges->model()->rowCount(), 2);
    click(dialog, 1, "btnClear");
    QVERIFY(age_->getMetadataVariables()->getRange()->isEmpty());
    in<QLineEdit>(dialog, 0, "txtLabel")->setText("Age in years");

    QVERIFY(dialog->isModified());
    // Cancel in the prompt means staying in the dialog, so the new label must survive the first
    // reject(). Only the second one, answered with No, restores the snapshot and closes.
    prompter().answer(int(QMessageBox::Cancel), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("Variable definition has been modified. Save changes?\n"));
      QCOMPARE(prompt.defaultButton, QMessageBox::Yes);
    });
    dialog->reject();
    QCOMPARE(age_->getLabel(), QString("Age in years"));
    prompter().answer(int(QMessageBox::No));
    dialog->reject();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    QCOMPARE(labels(age_), QStringList({"1=Male", " 2 =Female "}));
    QCOMPARE(age_->getMetadataVariables()->getRange()->size(), 1);
    QCOMPARE(age_->getMetadataVariables()->getRange()->at(0)->getRangeMax(), 120.0);
    QVERIFY(age_->getLabel().isEmpty());
    delete dialog;

    // Yes keeps the edits and marks the dictionary; Ok without a change marks it too.
    auto* second = new TabDialogVariableProperties(nullptr, age_);
    click(second, 0, "btnClear");
    prompter().answer(int(QMessageBox::Yes));
    second->reject();
    QVERIFY(age_->getValueLabelElementList()->isEmpty());
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    delete second;
    AdminGlobals::setFlagSaveDictionary(false);
    TabDialogVariableProperties third(nullptr, sex_);
    third.accept();
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
  }

  // Uses show() instead of exec(), so the test goes on while the dialog is open. The label is
  // there to give the list a row in the picture.
  void screenshot() {
    label(age_, "1", "Male");
    TabDialogVariableProperties dialog(window_.get(), age_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(vortest::gui::saveScreenshot(&dialog, "admin_variable_properties"));
    dialog.accept();
  }

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<ProjectObjects> objects_;
  // These point into the tree that init() builds and are valid only until cleanup() of the same
  // test.
  TVpEntity* root_ = nullptr;
  TVpEntity* person_ = nullptr;
  TVpVariable *age_ = nullptr, *sex_ = nullptr, *prov_ = nullptr;
};

VORX_GUI_TEST_MAIN(AdminAppVariableDialogTest)
#include "admin_app_variable_dialog_test.moc"
