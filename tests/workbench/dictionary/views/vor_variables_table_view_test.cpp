// The variables table: its filter, which keys it keeps from the table, in-place edits and what
// they report, and the information panel it opens.
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

#include "gui_test_main.h"
#include "info_properties.h"
#include "main_window.h"
#include "tvp_entity.h"
#include "variables_context_menu.h"
#include "tvp_variable.h"
#include "views_fixture.h"
#include "vor_variables_table_view.h"

using namespace vortest::gui;

// Needed to read the variable pointer back from the arguments a signal spy has recorded.
Q_DECLARE_METATYPE(TVpVariable*)

namespace {

// Takes the entity's name and level as they are now, so the entity must have both before its
// variables are added. Variables are appended, and the order of the calls is their order in the
// entity.
TVpVariable* addVariable(TVpEntity& entity, const QString& name, const QString& label, int tag) {
  auto* variable = new TVpVariable();
  variable->setName(name);
  variable->setLabel(label);
  variable->setTag(tag);
  variable->setType("INTEGER");
  variable->setEntityName(entity.getName());
  variable->setLevel(entity.getLevel());
  entity.getVariables()->append(variable);
  return variable;
}

// ROOT > PERSON (AGE, NAME, SEX, in name order) in a main window.
struct TableWindow {
  // The additional variables go to OTHER, which is not on show: they raise the dictionary's count
  // to 3 plus `extraVariables` while the table keeps its three rows.
  explicit TableWindow(int extraVariables = 0) {
    root.setName("ROOT");
    root.setLevel(1);
    person = addChild(root, "PERSON");
    age = addVariable(*person, "AGE", "Age of the person", 5);
    name = addVariable(*person, "NAME", "Name", 6);
    sex = addVariable(*person, "SEX", "Sex", 7);
    TVpEntity* other = addChild(root, "OTHER");
    for (int i = 0; i < extraVariables; ++i) addVariable(*other, QString("V%1").arg(i), QString(), i);
    window = std::make_unique<MainWindow>();
    view = new VorVariablesTableView(window.get());
    view->setRootEntity(&root);
    view->setEntity(person);
    // Comes after the root and the entity are set, so that the rows are filled with both known.
    view->setVariables();
    window->setCentralWidget(view);
    window->resize(900, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  // Rows count in the view's own model, so with a filter typed row 0 is the first row that passed
  // and not the entity's first variable.
  QModelIndex cell(int row, int column) const { return view->model()->index(row, column); }
  QString text(int row, int column) const { return cell(row, column).data().toString(); }
  InfoProperties* panel() const { return qobject_cast<InfoProperties*>(window->infoPanel()); }
  bool panelDocked() const { return window->hasDockWidget("VarProperties"); }

  TVpEntity root;
  TVpEntity* person = nullptr;
  TVpVariable* age = nullptr;
  TVpVariable* name = nullptr;
  TVpVariable* sex = nullptr;
  std::unique_ptr<MainWindow> window;
  VorVariablesTableView* view = nullptr;
};

// The editor open on the view's current cell, if any.
QLineEdit* editorOf(QAbstractItemView* view) { return qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex())); }

// Return in the open editor; the delegate commits and closes it once control is back.
void enter(QAbstractItemView* view) {
  // Needs an editor open on the current cell; without one `editorOf` gives null and there is
  // nothing to send the key to.
  QTest::keyClick(editorOf(view), Qt::Key_Return);
  QTRY_VERIFY(editorOf(view) == nullptr);
}

}  // namespace

class VorVariablesTableViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qRegisterMetaType<TVpVariable*>();
    startViews();
  }

  void init() { prompter().reset(); }

  // Fails a test that queued more answers than the view asked for.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void theFilterIsATrimmedUpperCasePattern_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");
    // Trimmed and put in upper case this is PERS, which only AGE matches, through its label "Age
    // of the person".
    QTest::newRow("blanks around") << "  pers " << QStringList{"AGE"};
    // The dot stands for any character, so S.X finds SEX.
    QTest::newRow("any character") << "S.X" << QStringList{"SEX"};
    QTest::newRow("tag") << "0006" << QStringList{"NAME"};
    QTest::newRow("empty") << "" << QStringList{"AGE", "NAME", "SEX"};
  }

  void theFilterIsATrimmedUpperCasePattern() {
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    // 997 variables in OTHER and the three here make 1000, so tags show four digits and the row
    // with 0006 can find NAME, whose tag is 6.
    TableWindow table(997);
    table.view->filterEdit()->setText(typed);
    QStringList shown;
    for (int row = 0; row < table.view->model()->rowCount(); ++row) shown << table.text(row, 0);
    QCOMPARE(shown, names);
  }

  void tagsArePaddedToTheDigitsOfTheDictionarysCount_data() {
    QTest::addColumn<int>("extra");
    QTest::addColumn<QString>("tag");
    // The width is the number of digits in the count: 3 has one digit and gives "5", 3 + 7 = 10
    // has two and gives "05", 3 + 1231 = 1234 has four and gives "0005".
    QTest::newRow("3 variables") << 0 << "5";
    QTest::newRow("10 variables") << 7 << "05";
    QTest::newRow("1234 variables") << 1231 << "0005";
  }

  void tagsArePaddedToTheDigitsOfTheDictionarysCount() {
    QFETCH(int, extra);
    QFETCH(QString, tag);
    TableWindow table(extra);
    // Row 0 is AGE with tag 5, and column 4 holds the tag.
    QCOMPARE(table.text(0, 4), tag);
  }

  void renameEditsOnlyTheColumnsAfterTheName() {
    TableWindow table;
    table.view->setCurrentIndex(table.cell(0, 0));
    QTest::keyClick(table.view, Qt::Key_F2);
    // F2 on the name column must open nothing, while the same key on the label in column 3 opens
    // an editor holding the current text.
    QCOMPARE(table.view->indexWidget(table.cell(0, 0)), nullptr);
    table.view->setCurrentIndex(table.cell(0, 3));
    QTest::keyClick(table.view, Qt::Key_F2);
    QVERIFY(table.view->indexWidget(table.cell(0, 3)) != nullptr);
    QCOMPARE(editorOf(table.view)->text(), QString("Age of the person"));
  }

  void editsAfterKeyboardMovesReachTheRowUnderTheCursorAndAreReported() {
    TableWindow table;
    QSignalSpy changes(table.view, &VorVariablesTableView::tableInfoChange);
    table.view->setCurrentIndex(table.cell(0, 3));
    QTest::keyClick(table.view, Qt::Key_Down);
    QTest::keyClick(table.view, Qt::Key_F2);
    QVERIFY(editorOf(table.view) != nullptr);
    // Return without typing: the edit on NAME is still reported, with false as nothing has changed
    // yet.
    enter(table.view);
    QTest::keyClick(table.view, Qt::Key_Down);
    QTest::keyClick(table.view, Qt::Key_F2);
    QVERIFY(editorOf(table.view) != nullptr);
    // The cursor came here from AGE by two presses of Down, so the text must land in SEX and leave
    // NAME as it was.
    editorOf(table.view)->setText("Sex at birth");
    enter(table.view);
    QCOMPARE(table.sex->getLabel(), QString("Sex at birth"));
    QCOMPARE(table.name->getLabel(), QString("Name"));
    QTest::keyClick(table.view, Qt::Key_Up);
    QTest::keyClick(table.view, Qt::Key_F2);
    enter(table.view);
    QCOMPARE(changes.size(), 3);
    QCOMPARE(changes.at(0).at(0).toBool(), false);
    QCOMPARE(changes.at(1).at(0).toBool(), true);
    // The third edit changed nothing, yet it reports true: the flag says whether the table has
    // changed so far, not whether this edit did.
    QCOMPARE(changes.at(2).at(0).toBool(), true);
  }

  void deleteAsksAndRemovesNothing() {
    TableWindow table;
    table.view->selectAll();
    // The answers are used in the order they are queued: first the confirmation, then the notice
    // that follows a Yes. Cancel is the button expected as default, so Return alone would not
    // confirm.
    prompter().answer(QMessageBox::Yes, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Confirmation screen"));
      QCOMPARE(prompt.text, QString("Are you sure you want to delete the variable(s)?"));
      QCOMPARE(prompt.defaultButton, QMessageBox::Cancel);
    });
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) {
      QVERIFY(prompt.text.startsWith("Under construction"));
    });
    QTest::keyClick(table.view, Qt::Key_Delete);
    QCOMPARE(table.view->model()->rowCount(), 3);
    // Checked in the entity as well as in the model, since rows could stay on show after the
    // records were gone.
    QCOMPARE(table.person->getVariables()->size(), 3);
  }

  void clickSelectsAndQuickViewDocksThePanelTitledByFullName() {
    TableWindow table;
    QSignalSpy selected(table.view, &VorVariablesTableView::selectedItem);
    const QRect rect = table.view->visualRect(table.cell(2, 0));
    QTest::mouseClick(table.view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().at(0).value<TVpVariable*>(), table.sex);
    // The click only selects and reports; it takes F8 to dock the panel.
    QVERIFY(!table.panelDocked());
    QTest::keyClick(table.view, Qt::Key_F8);
    QVERIFY(table.panelDocked());
    QCOMPARE(table.panel()->windowTitle(), QString("PERSON.SEX"));
    QCOMPARE(table.panel()->variable(), table.sex);
    QCOMPARE(table.panel()->kind(), QString("Variable"));
    // Quick View clears the selection, though the panel goes on showing SEX.
    QVERIFY(!table.view->selectionModel()->hasSelection());
  }

  void propertiesKeyAndNameDoubleClickAskForThePropertyDock() {
    TableWindow table;
    QSignalSpy properties(table.view, &VorVariablesTableView::signalShowVariablesProperties);
    table.view->setCurrentIndex(table.cell(1, 0));
    QTest::keyClick(table.view, Qt::Key_F3);
    QCOMPARE(properties.size(), 1);
    const QPoint name = table.view->visualRect(table.cell(1, 0)).center();
    QTest::mouseClick(table.view->viewport(), Qt::LeftButton, Qt::NoModifier, name);
    // On the name column a double click asks for the properties, raising the count from 1 to 2,
    // and opens no editor. On the tag column further down it opens the editor and the count stays
    // 2.
    QTest::mouseDClick(table.view->viewport(), Qt::LeftButton, Qt::NoModifier, name);
    QCOMPARE(properties.size(), 2);
    QCOMPARE(table.view->indexWidget(table.cell(1, 0)), nullptr);
    const QPoint tag = table.view->visualRect(table.cell(1, 4)).center();
    QTest::mouseClick(table.view->viewport(), Qt::LeftButton, Qt::NoModifier, tag);
    QTest::mouseDClick(table.view->viewport(), Qt::LeftButton, Qt::NoModifier, tag);
    QCOMPARE(properties.size(), 2);
    QVERIFY(table.view->indexWidget(table.cell(1, 4)) != nullptr);
  }

  void controlClicksAddRowsAndAPlainClickKeepsOneRow() {
    TableWindow table;
    QSignalSpy selected(table.view, &VorVariablesTableView::selectedItem);
    auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
      QTest::mouseClick(table.view->viewport(), Qt::LeftButton, modifiers,
                        table.view->visualRect(table.cell(row, 1)).center());
    };
    click(0, Qt::NoModifier);
    click(2, Qt::ControlModifier);
    // `selectedRows` counts only rows selected in every column, so a click on one cell must have
    // selected its whole row.
    QCOMPARE(table.view->selectionModel()->selectedRows().size(), 2);
    click(1, Qt::NoModifier);
    QCOMPARE(table.view->selectionModel()->selectedRows().size(), 1);
    // Each of the three clicks reports once, the one with Control included; the last names the
    // variable in row 1.
    QCOMPARE(selected.size(), 3);
    QCOMPARE(selected.last().at(0).value<TVpVariable*>(), table.name);
  }

  void theMenuReachesThePanelAndThePropertyDockThroughTheView() {
    TableWindow table;
    QSignalSpy properties(table.view, &VorVariablesTableView::signalShowVariablesProperties);
    table.view->setCurrentIndex(table.cell(0, 1));
    emit table.view->customContextMenuRequested(table.view->visualRect(table.cell(0, 1)).center());
    VariablesContextMenu* menu = nullptr;
    // Only a visible menu counts, as a closed one may still be among the application's windows.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<VariablesContextMenu*>(widget); found && found->isVisible()) menu = found;
    QVERIFY(menu != nullptr);
    // Both entries are triggered from the one open menu, which is closed only after the loop over
    // its actions has ended.
    for (QAction* action : menu->actions())
      if (action->text() == "Quick View" || action->text() == "Properties") action->trigger();
    menu->close();
    QVERIFY(table.panelDocked());
    QCOMPARE(table.panel()->windowTitle(), QString("PERSON.AGE"));
    QCOMPARE(properties.size(), 1);
  }
};

VORX_GUI_TEST_MAIN(VorVariablesTableViewTest)
#include "vor_variables_table_view_test.moc"
