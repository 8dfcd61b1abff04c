// The variables table of the dictionary window (icons and checked edits), the range and
// value-label tables of one variable, and the wizards' variable lists with their marks.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "business/var_range_model.h"
#include "business/var_value_label_diccionary_model.h"
#include "business/variable_diccionary_model.h"
#include "business/variable_model.h"
#include "business/variable_model_down_step4.h"
#include "business/variable_model_split_step3.h"
#include "gui_test_main.h"
#include "model/metadata_variables.h"
#include "model/range.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"
#include "model/value_label_element.h"
#include "models_fixture.h"
#include "project_fixture.h"
#include "release_tree.h"

using vortest::admin::addVariable;
using vortest::gui::prompter;

namespace {

// Edits and reads six table models over a shared entity tree and checks the cell, the stored
// variable, the change signals and the message boxes. Before each test a new tree is built and one
// variable gets an alias for the clash rules; answers to expected boxes are queued before the
// edit, and cleanup fails if one is left. The dictionary table checks its edits by column, the
// range and value-label tables take what they are given, and the wizard lists refuse text but
// toggle a mark. That mark is stored in the variable, so lists over the same variables share it.
QStringList columnTexts(const QAbstractItemModel& model, int column) {
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) texts.append(model.index(row, column).data().toString());
  return texts;
}

}  // namespace

class AdminModelsVariablesTest : public QObject {
  Q_OBJECT

 private:
  vortest::admin::ModelTree tree_;

 private slots:
  void init() {
    tree_ = vortest::admin::modelTree();
    // Gives the second variable of person an alias that the name clash cases can run into; the
    // first one, AGE, keeps an empty alias.
    tree_.person->getVariables()->at(1)->setAlias("GENDER");
    prompter().reset();
  }
  void cleanup() {
    QCOMPARE(prompter().answersLeft(), 0);
    vortest::admin::releaseTree(tree_.province);
  }

  void everyTableModelPassesTheChecker() {
    TVpVariable* age = tree_.person->getVariables()->at(0);
    // The second argument is the entity whose variables are listed, the third the root of the
    // tree, here the same entity.
    VariableDiccionaryModel variables(nullptr, tree_.province, tree_.province);
    VarRangeModel ranges(nullptr, age);
    VarValueLabelDiccionaryModel labels(nullptr, age);
    VariableModel create(nullptr, tree_.province, tree_.province->getVariables());
    VariableModelDownStep4 download(nullptr, tree_.province, tree_.province->getVariables());
    VariableModelSplitStep3 extend(nullptr, tree_.province, tree_.province->getVariables());
    for (QAbstractItemModel* model :
         QList<QAbstractItemModel*>{&variables, &ranges, &labels, &create, &download, &extend}) {
      QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
      // The column count is one past the last column, so an index there must be invalid.
      QVERIFY(!model->index(0, model->columnCount()).isValid());
      QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    }
    QCOMPARE(variables.headerData(4, Qt::Horizontal).toString(), QString("Tag"));
    QCOMPARE(ranges.headerData(1, Qt::Horizontal).toString(), QString("Maximum"));
    QCOMPARE(labels.headerData(0, Qt::Horizontal).toString(), QString("Code"));
    QCOMPARE(create.headerData(3, Qt::Horizontal).toString(), QString("Group"));
    // This list has no title for section 3, where the create-database list has its group column.
    QVERIFY(!download.headerData(3, Qt::Horizontal).isValid());
    // A valid cell still yields no mime data, so this table cannot start a drag with a payload.
    QVERIFY(variables.mimeData({variables.index(0, 0)}) == nullptr);
    // Dropping is allowed on the empty area, where the index is invalid, and nothing else is.
    QCOMPARE(variables.flags(QModelIndex()), Qt::ItemIsDropEnabled);
  }

  // Most cases satisfy two rules at once, and the expected icon tells which rule wins.
  void iconsFollowTheFirstRuleThatHolds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("lookup");
    QTest::addColumn<QString>("icon");
    // The variable is a lookup and also carries the code variable's name; the lookup rule comes
    // first.
    QTest::newRow("lookup named as the code") << "CODE"
                                              << "INTEGER" << true << "48px-Project-save.png";
    // The reference is stored as "CODE " and the name is " CODE ", so the two match once outer
    // blanks are ignored. The role also wins over the string type.
    QTest::newRow("code, a string") << " CODE "
                                    << "STRING" << false << "48px-DsdConnect.png";
    // A REAL variable would get the icon of the "real" case below; being the weight comes before
    // its type.
    QTest::newRow("weight") << "WEIGHT"
                            << "REAL" << false << "48px_Search.png";
    QTest::newRow("label") << "LABEL"
                           << "STRING" << false << "48px-numberplaceholder.png";
    // Names are compared with case, so "code" is not the code variable and the type decides. The
    // type itself is recognised in small letters and with blanks around it.
    QTest::newRow("code in other case") << "code"
                                        << " string " << false << "48px-Project-show.png";
    // Boolean and real variables share one icon.
    QTest::newRow("bool") << "FLAG"
                          << "bool" << false << "48px-Project-new.png";
    QTest::newRow("real") << "AREA"
                          << "REAL" << false << "48px-Project-new.png";
    QTest::newRow("date") << "WHEN"
                          << "DATE" << false << "48px-Project-preferences.png";
  }
  void iconsFollowTheFirstRuleThatHolds() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, lookup);
    QFETCH(QString, icon);
    tree_.dwelling->setRefCode("CODE ");
    tree_.dwelling->setWeightVariable("WEIGHT");
    tree_.dwelling->setRefLabel("LABEL");
    // The dwelling must have no variables of its own, as the checks below read its first variable
    // and row 0 and expect this one.
    addVariable(tree_.dwelling, name, type)->getMetadataVariables()->setLookup(lookup);
    VariableDiccionaryModel model(nullptr, tree_.dwelling, tree_.province);
    QCOMPARE(model.iconPath(tree_.dwelling->getVariables()->first()), ":/icons/res/icons/" + icon);
    QVERIFY(model.index(0, 0).data(Qt::DecorationRole).isValid());
    // Icons appear in the first column and not in the label column next to it.
    QVERIFY(!model.index(0, 1).data(Qt::DecorationRole).isValid());
  }

  // Each row is one edit of the AGE variable, typed into the given column. An empty message means
  // the edit is accepted; otherwise the last value is what the cell must still show.
  void editsPassTheNamingRules_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<QString>("shown");    // the cell afterwards
    const QString vname = "The typed character string already exists as the alias of a variable";
    // The blank at the end belongs to the message, because the texts are compared exactly.
    const QString alias = "The value already exists as the name/alias of a variable alias ";
    // One message serves three kinds of clash: with an entity, a variable name or an alias.
    const QString group = "The value already exists as the name-entity/name-variable/alias";
    QTest::newRow("tag 42") << 4 << "42"
                            << ""
                            << "0042";
    // Tags are brought into range instead of refused: the sign is dropped here, 10000 becomes 9999
    // and a text becomes 0, all without a box.
    QTest::newRow("tag -5") << 4 << "-5"
                            << ""
                            << "0005";
    QTest::newRow("tag 10000") << 4 << "10000"
                               << ""
                               << "9999";
    QTest::newRow("tag not a number") << 4 << "x"
                                      << ""
                                      << "0000";
    // The variable does not clash with its own name, and the new spelling is kept as typed.
    QTest::newRow("own name, other case") << 0 << "age"
                                          << ""
                                          << "age";
    QTest::newRow("other variable's name") << 0 << "sex" << vname << "AGE";
    // The clash lies outside the edited entity: the household is found through the root given to
    // the model.
    QTest::newRow("entity name") << 0 << "Household"
                                 << "The typed character string already exists"
                                 << "AGE";
    QTest::newRow("name with digit") << 0 << "1AGE"
                                     << "Invalid string"
                                     << "AGE";
    QTest::newRow("name with underscore") << 0 << "_AGE"
                                          << "Invalid string"
                                          << "AGE";
    QTest::newRow("blank name") << 0 << " "
                                << "The typed character string is empty"
                                << "AGE";
    // A leading digit is refused in a name or alias but is fine in a label.
    QTest::newRow("label with digit") << 1 << "9 lives"
                                      << ""
                                      << "9 lives";
    QTest::newRow("blank label") << 1 << ""
                                 << "The typed character string is empty"
                                 << "Age";
    // Unlike a rename, an alias is also compared with the variable's own name, whatever the case.
    QTest::newRow("alias = own name") << 2 << "Age" << alias << "";
    QTest::newRow("alias of another") << 2 << "gender" << alias << "";
    QTest::newRow("alias with digit") << 2 << "2YEARS"
                                      << "Invalid string"
                                      << "";
    QTest::newRow("alias") << 2 << "YEARS"
                           << ""
                           << "YEARS";
    QTest::newRow("group = entity") << 3 << "person" << group << "";
    QTest::newRow("group = alias") << 3 << "GENDER" << group << "";
    QTest::newRow("group = variable") << 3 << "Sex" << group << "";
    // A group may start with a digit and contain a blank; what it must avoid is an existing name
    // or alias.
    QTest::newRow("group") << 3 << "1 DEMOGRAPHY"
                           << ""
                           << "1 DEMOGRAPHY";
  }
  void editsPassTheNamingRules() {
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The table lists the variables of person, while province is the root used for clashes in the
    // rest of the tree.
    VariableDiccionaryModel model(nullptr, tree_.person, tree_.province);
    const QModelIndex cell = model.index(0, column);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    if (!message.isEmpty()) prompter().answer(QMessageBox::Ok);
    QCOMPARE(model.setData(cell, text), message.isEmpty());
    QCOMPARE(changed.count(), message.isEmpty() ? 1 : 0);
    // last() needs at least one recorded prompt. If the edit was wrongly accepted, the comparison
    // of the setData result has already ended the test.
    if (!message.isEmpty()) QCOMPARE(prompter().prompts().last().text, message);
    QCOMPARE(cell.data().toString(), shown);
  }

  void otherRolesOnlyAnnounce() {
    VariableDiccionaryModel model(nullptr, tree_.person, tree_.province);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Typed with the edit role, "sex" would be refused as another variable's name. With this role
    // no check runs and no box opens.
    QVERIFY(model.setData(model.index(0, 0), "sex", Qt::DisplayRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QString("AGE"));
    QVERIFY(!model.setData(QModelIndex(), "X"));
  }

  void rangesShowWholeNumbersForIntegersOnly_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("shown");
    QTest::addColumn<double>("stored");  // after typing 7.6 as the minimum
    // Fractions are cut off, not rounded: the maximum 9.7 is shown as 9, and a typed 7.6 is stored
    // as 7.
    QTest::newRow("INTEGER") << "INTEGER" << QVariant(9) << 7.0;
    // The type is compared with case here, so "integer" is treated like any other type and keeps
    // its fraction.
    QTest::newRow("integer") << "integer" << QVariant(9.7) << 7.6;
    QTest::newRow("REAL") << "REAL" << QVariant(9.7) << 7.6;
  }
  void rangesShowWholeNumbersForIntegersOnly() {
    QFETCH(QString, type);
    QFETCH(QVariant, shown);
    QFETCH(double, stored);
    TVpVariable* age = tree_.person->getVariables()->at(0);
    age->setVarType(type);
    VarRangeModel model(nullptr, age);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 1).data(), shown);
    QCOMPARE(model.index(0, 1).data(Qt::EditRole), shown);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The minimum is typed as text and converted before it is stored.
    QVERIFY(model.setData(model.index(0, 0), "7.6"));
    QCOMPARE(age->getMetadataVariables()->getRange()->at(0)->getRangeMin(), stored);
    // Anything goes, even a minimum above the maximum; other roles only announce.
    QVERIFY(model.setData(model.index(0, 0), 50));
    QVERIFY(model.setData(model.index(0, 1), 1, Qt::DisplayRole));
    QCOMPARE(age->getMetadataVariables()->getRange()->at(0)->getRangeMax(), 9.7);
    // Two stored edits and one that was merely announced make three signals.
    QCOMPARE(changed.count(), 3);
  }

  void valueLabelsAreEditedWithoutChecks() {
    TVpVariable* age = tree_.person->getVariables()->at(0);
    vortest::admin::addLabel(age, "10", "Ten");
    VarValueLabelDiccionaryModel model(nullptr, age);
    // Rows follow the order of the list, with the added label last. As texts, "10" would come
    // before "9".
    QCOMPARE(columnTexts(model, 0), (QStringList{"9", "10"}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The first row already has the code 9; a duplicate is accepted, and so is the empty label on
    // the next line.
    QVERIFY(model.setData(model.index(1, 0), "9"));
    QVERIFY(model.setData(model.index(1, 1), ""));
    QCOMPARE(age->getValueLabelElementList()->at(1)->getValue(), QString("9"));
    QVERIFY(age->getValueLabelElementList()->at(1)->getLabel().isEmpty());
    QCOMPARE(changed.count(), 2);
    // A variable without value labels gives a table with no rows.
    QCOMPARE(VarValueLabelDiccionaryModel(nullptr, tree_.person->getVariables()->at(1)).rowCount(), 0);
  }

  void wizardListsLeaveOutTheSpecialVariables() {
    // This points to the entity's own list, so the variable added on the next line is seen through
    // it as well.
    QList<TVpVariable*>* all = tree_.province->getVariables();
    addVariable(tree_.province, " PROV", "STRING");  // not the code variable: blanks count
    VariableModel create(nullptr, tree_.province, all);
    VariableModelDownStep4 download(nullptr, tree_.province, all);
    VariableModelSplitStep3 extend(nullptr, tree_.province, all);
    QCOMPARE(columnTexts(create, 0), (QStringList{"AREA", "NOTE", " PROV"}));
    QCOMPARE(columnTexts(download, 0), (QStringList{"AREA", "NOTE", " PROV"}));
    // The extend list keeps PROV, PNAME and WGT, which the two lists above leave out.
    QCOMPARE(columnTexts(extend, 0), (QStringList{"PROV", "PNAME", "WGT", "AREA", "NOTE", " PROV"}));
    QCOMPARE(create.index(0, 3).data().toString(), QString("GEO"));
    QCOMPARE(create.columnCount(), 4);
    QCOMPARE(extend.columnCount(), 3);
    // Texts cannot be edited; the edit role shows nothing.
    QVERIFY(!create.setData(create.index(0, 1), "x"));
    QVERIFY(!extend.index(0, 0).data(Qt::EditRole).isValid());
  }

  void marksToggleWhateverTheValue() {
    // Positions in the entity's list differ from rows: the first three variables are left out, so
    // AREA at 3 is row 0 and NOTE at 4 is row 1.
    TVpVariable* area = tree_.province->getVariables()->at(3);
    TVpVariable* note = tree_.province->getVariables()->at(4);
    note->setLevel(2);
    VariableModel create(nullptr, tree_.province, tree_.province->getVariables());
    VariableModelDownStep4 download(nullptr, tree_.province, tree_.province->getVariables());
    QSignalSpy changed(&create, &QAbstractItemModel::dataChanged);
    const QModelIndex areaCell = create.index(0, 0);
    QCOMPARE(areaCell.data(Qt::CheckStateRole).toInt(), 0);
    QVERIFY(create.setData(areaCell, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(area->getChecked(), 1);
    // The variable stores 1 and the check state shows 2, which is Qt::Checked. The download list
    // sees the mark set through the other list because both read the same variable.
    QCOMPARE(download.index(0, 0).data(Qt::CheckStateRole).toInt(), 2);
    // The value passed is ignored: asking for Checked a second time clears the mark, so callers
    // cannot use this to force a state.
    QVERIFY(create.setData(areaCell, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(area->getChecked(), 0);
    QCOMPARE(changed.count(), 2);
    QVERIFY(create.flags(areaCell).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!create.flags(create.index(0, 1)).testFlag(Qt::ItemIsUserCheckable));
    // Level 2: no check box, no toggle in the create-database list; the download list marks it.
    const QModelIndex noteCell = create.index(1, 0);
    QVERIFY(!noteCell.data(Qt::CheckStateRole).isValid());
    QVERIFY(!create.setData(noteCell, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(note->getChecked(), 0);
    // Unchecked sets the mark from 0 to 1, again a toggle.
    QVERIFY(download.setData(download.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(note->getChecked(), 1);
    // The flag offers the user no check box for this row, although a direct setData call does
    // change the mark.
    QVERIFY(!download.flags(download.index(1, 0)).testFlag(Qt::ItemIsUserCheckable));
    // Marks belong to column 0; a toggle in another column is refused.
    QVERIFY(!download.setData(download.index(1, 1), Qt::Checked, Qt::CheckStateRole));
  }
};

// The .moc include below this line is needed because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
VORX_GUI_TEST_MAIN(AdminModelsVariablesTest)
#include "admin_models_variables_test.moc"
