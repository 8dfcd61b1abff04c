// The selection builder's right-click menu: its title, the entries that follow the unit and the
// builder's tool bar (found by object name), and the signal each entry sends to the builder.
#include <QAction>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolBar>
#include <QTreeView>
#include <QtTest/QtTest>

#include <memory>

#include "builders/selection_tree_unit.h"
#include "builders/selection_tree_view_context_menu.h"
#include "gui_test_main.h"

namespace {

// Builds the context menu over a small stand-alone tree, tool bar and status bar, then checks its
// entries and triggers them while signal spies listen. The menu takes its state from two sources:
// the unit gives the title, the marking entry and Expand or Contract, and the tool bar's actions,
// looked up by object name, give the enabled and checked states. Because that state is set when
// the menu is built, a test prepares the unit and the actions first and creates the menu
// afterwards.
QAction* entry(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (!action->isSeparator() && action->text() == text) return action;
  return nullptr;
}

// Separators are written as "-" so that a single list comparison covers both the grouping and the
// order of the entries.
QStringList texts(const QMenu* menu) {
  QStringList list;
  for (const QAction* action : menu->actions()) list << (action->isSeparator() ? QString("-") : action->text());
  return list;
}

// The builder's area tree with a current row and its tool bar in the builder's order.
struct Builder {
  Builder() {
    model.appendRow(new QStandardItem("01 Capital"));
    model.appendRow(new QStandardItem("02 Coast"));
    tree.setModel(&model);
    // The second row is made current, so a signal that carries index (1, 0) must have taken it
    // from the tree and not from a default first row.
    tree.setCurrentIndex(model.index(1, 0));
    // An empty name stands for a separator.
    for (const char* name : {"actionSave", "actionSaveInFile", "", "actionMark", "actionExpand", "",
                             "actionClearSelection", "", "actionCompleteCode", "actionEntityName", "actionShowNode",
                             "", "actionHideToolBar", "actionStatusBar", "", "actionHelp", "", "actionGroupPanel",
                             "actionGroupValue"}) {
      if (*name == '\0') {
        toolBar.addSeparator();
        continue;
      }
      QAction* action = toolBar.addAction(name);
      // The menu and action() below find an action by its object name, so the text alone would not
      // be enough.
      action->setObjectName(name);
      action->setCheckable(true);
    }
    // Visibility is what the ToolBar and StatusBar entries reflect, so both widgets have to be
    // shown before a menu is made.
    toolBar.show();
    statusBar.show();
  }
  QAction* action(const char* name) { return toolBar.findChild<QAction*>(name); }
  std::unique_ptr<SelectionTreeViewContextMenu> menu(SelectionTreeUnit* unit) {
    return std::make_unique<SelectionTreeViewContextMenu>(&tree, unit, &toolBar, &statusBar);
  }

  // Declared before the tree so that it is destroyed after the view that uses it.
  QStandardItemModel model;
  QTreeView tree;
  QToolBar toolBar;
  QWidget statusBar;
};

SelectionTreeUnit unitIn(int state, bool expanded = false) {
  SelectionTreeUnit unit;
  // The blanks around the code and the label are deliberate: " 0102 " and "  Coast " have to give
  // the title "0102 Coast".
  unit.setCode(" 0102 ");
  unit.setArea({"02", "  Coast "});
  unit.setUnitState(Qt::CheckState(state));
  unit.setExpanded(expanded);
  return unit;
}

}  // namespace

class SelectionTreeViewContextMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // The spies record QModelIndex arguments, which needs the type to be known to the meta-object
  // system.
  void initTestCase() { qRegisterMetaType<QModelIndex>(); }

  void entriesInOrder() {
    Builder builder;
    SelectionTreeUnit unit = unitIn(0);
    auto menu = builder.menu(&unit);
    QCOMPARE(texts(menu.get()), (QStringList{"0102 Coast", "-", "Quick View", "-", "Select Area", "Expand", "-",
                                             "Clear All", "Save", "Save as", "-", "Hide Complete Code",
                                             "Show Entity Name", "-", "Define Group", "-", "ToolBar", "StatusBar"}));
    QCOMPARE(entry(menu.get(), "Quick View")->shortcut(), QKeySequence(Qt::Key_F8));
    // The menu deletes itself when closed, yet the tests own it through a unique_ptr. A test that
    // closed it and let the event loop run would have it deleted twice.
    QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
  }

  void theTitle_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("currentRow");
    QTest::addColumn<QString>("title");
    QTest::newRow("code and label") << " 0102" << "Coast  " << true << "0102 Coast";
    // A label of blanks only leaves no trailing space after the code.
    QTest::newRow("blank label") << " 0102 " << "   " << true << "0102";
    // Without a current row the title is empty although the unit has a code and a label.
    QTest::newRow("no current row") << "0102" << "Coast" << false << "";
  }
  void theTitle() {
    QFETCH(QString, code);
    QFETCH(QString, label);
    QFETCH(bool, currentRow);
    QFETCH(QString, title);
    Builder builder;
    if (!currentRow) builder.tree.setCurrentIndex(QModelIndex());
    SelectionTreeUnit unit;
    unit.setCode(code);
    unit.setArea({"02", label.toStdString()});
    QCOMPARE(builder.menu(&unit)->actions().first()->text(), title);
  }

  void markingFollowsTheUnitsState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("marks");  // -1 nothing, else the markState argument
    QTest::newRow("unmarked") << 0 << "Select Area" << true << 1;
    QTest::newRow("marked") << 1 << "Clear Area" << true << 0;
    QTest::newRow("partly marked") << 2 << "Select Area" << false << -1;
  }
  void markingFollowsTheUnitsState() {
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(int, marks);
    Builder builder;
    // Enabled on purpose, so that when Expand does nothing for state 2 the cause is the unit's
    // state and not the tool bar.
    builder.action("actionExpand")->setEnabled(true);
    SelectionTreeUnit unit = unitIn(state);
    auto menu = builder.menu(&unit);
    QSignalSpy mark(menu.get(), &SelectionTreeViewContextMenu::markState);
    QSignalSpy expand(menu.get(), &SelectionTreeViewContextMenu::expandSelection);
    // Taken by position because its text changes with the state: title 0, separator 1, Quick View
    // 2, separator 3, then this entry at 4.
    QAction* select = menu->actions().at(4);
    QCOMPARE(select->text(), text);
    QCOMPARE(select->isEnabled(), enabled);
    if (marks >= 0) {
      select->trigger();
      QCOMPARE(mark.count(), 1);
      QCOMPARE(mark.first().first().toBool(), marks == 1);
    }
    // A partly marked unit does not expand from here.
    entry(menu.get(), "Expand")->trigger();
    QCOMPARE(expand.count(), state == 2 ? 0 : 1);
    // The first argument is the unit's present expanded state, not the wanted one: a contracted
    // unit sends false here, and an expanded one sends true in the next test.
    if (state != 2) {
      QCOMPARE(expand.first().at(0).toBool(), false);
      QCOMPARE(expand.first().at(1).value<QModelIndex>(), builder.model.index(1, 0));
    }
  }

  void anExpandedUnitContracts() {
    Builder builder;
    builder.action("actionExpand")->setEnabled(false);
    SelectionTreeUnit unit = unitIn(0, true);
    auto menu = builder.menu(&unit);
    QAction* contract = entry(menu.get(), "Contract");
    QVERIFY(contract != nullptr);
    QVERIFY(!contract->isEnabled());
    QSignalSpy expand(menu.get(), &SelectionTreeViewContextMenu::expandSelection);
    // The slot is called directly because the entry is disabled, and triggering a disabled action
    // emits nothing.
    menu->onExpandSelection();
    QCOMPARE(expand.count(), 1);
    QCOMPARE(expand.first().at(0).toBool(), true);
  }

  void entriesFollowTheToolBarsActions_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("entry");
    QTest::newRow("save") << "actionSave" << "Save";
    QTest::newRow("save in file") << "actionSaveInFile" << "Save as";
    QTest::newRow("clear selection") << "actionClearSelection" << "Clear All";
    QTest::newRow("expand") << "actionExpand" << "Expand";
  }
  void entriesFollowTheToolBarsActions() {
    QFETCH(QString, action);
    QFETCH(QString, entry);
    // A new Builder is needed for each round, since the round ends by deleting the action it
    // tests.
    for (bool enabled : {true, false}) {
      Builder builder;
      builder.action(qPrintable(action))->setEnabled(enabled);
      SelectionTreeUnit unit = unitIn(0);
      // The fetched string named entry hides the helper function, hence the :: in front of the
      // call.
      QCOMPARE(::entry(builder.menu(&unit).get(), entry)->isEnabled(), enabled);
      // A tool bar without that action leaves the entry disabled.
      delete builder.action(qPrintable(action));
      QVERIFY(!::entry(builder.menu(&unit).get(), entry)->isEnabled());
    }
  }

  void displayTogglesFollowTheToolBar_data() {
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("codeText");
    QTest::addColumn<QString>("nameText");
    // The two actions have opposite senses: checked means the complete code is hidden, but the
    // entity names are shown. That is why one row pairs a Show text with a Hide text.
    QTest::newRow("code hidden, names shown") << true << "Show Complete Code" << "Hide Entity Name";
    QTest::newRow("code shown, names hidden") << false << "Hide Complete Code" << "Show Entity Name";
  }
  void displayTogglesFollowTheToolBar() {
    QFETCH(bool, checked);
    QFETCH(QString, codeText);
    QFETCH(QString, nameText);
    Builder builder;
    builder.action("actionCompleteCode")->setChecked(checked);
    builder.action("actionEntityName")->setChecked(checked);
    SelectionTreeUnit unit = unitIn(0);
    auto menu = builder.menu(&unit);
    QSignalSpy code(menu.get(), &SelectionTreeViewContextMenu::completeCode);
    QSignalSpy names(menu.get(), &SelectionTreeViewContextMenu::entityName);
    QAction* codeEntry = entry(menu.get(), codeText);
    QAction* nameEntry = entry(menu.get(), nameText);
    QVERIFY(codeEntry != nullptr && nameEntry != nullptr);
    QVERIFY(codeEntry->isCheckable() && nameEntry->isCheckable());
    QCOMPARE(codeEntry->isChecked(), checked);
    QCOMPARE(nameEntry->isChecked(), checked);
    // Triggering a checkable entry flips it before the signal goes out, so the signal carries the
    // new value, the opposite of the one the menu was built with.
    codeEntry->trigger();
    nameEntry->trigger();
    QCOMPARE(code.count(), 1);
    QCOMPARE(code.first().first().toBool(), !checked);
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.first().first().toBool(), !checked);
  }

  void barsAreShownAndHiddenFromTheMenu() {
    Builder builder;
    // Hidden before the menu is built, so the two bars start in opposite states and one test
    // covers both showing and hiding.
    builder.statusBar.hide();
    SelectionTreeUnit unit = unitIn(0);
    auto menu = builder.menu(&unit);
    QSignalSpy status(menu.get(), &SelectionTreeViewContextMenu::statusBarState);
    QAction* statusEntry = entry(menu.get(), "StatusBar");
    QAction* toolEntry = entry(menu.get(), "ToolBar");
    QVERIFY(!statusEntry->isChecked());
    QVERIFY(toolEntry->isChecked());
    statusEntry->trigger();
    QVERIFY(builder.statusBar.isVisible());
    QVERIFY(statusEntry->isChecked());
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.first().first().toBool(), true);
    toolEntry->trigger();
    QVERIFY(!builder.toolBar.isVisible());
    QVERIFY(!toolEntry->isChecked());
    // Still 1: hiding the tool bar must not be reported as a change of the status bar.
    QCOMPARE(status.count(), 1);
  }

  void plainCommandsEmitTheirSignals() {
    Builder builder;
    SelectionTreeUnit unit = unitIn(0);
    auto menu = builder.menu(&unit);
    QSignalSpy quick(menu.get(), &SelectionTreeViewContextMenu::quickView);
    QSignalSpy clear(menu.get(), &SelectionTreeViewContextMenu::clearSelection);
    QSignalSpy save(menu.get(), &SelectionTreeViewContextMenu::saveSelection);
    QSignalSpy saveAs(menu.get(), &SelectionTreeViewContextMenu::saveAsSelection);
    QSignalSpy group(menu.get(), &SelectionTreeViewContextMenu::groupDefinition);
    for (const char* text : {"Quick View", "Clear All", "Save", "Save as", "Define Group"}) {
      // Forced on so that trigger() gets through whatever state the menu chose; only the link from
      // entry to signal is tested here.
      entry(menu.get(), text)->setEnabled(true);
      entry(menu.get(), text)->trigger();
    }
    QCOMPARE(quick.count(), 1);
    QCOMPARE(quick.first().first().value<QModelIndex>(), builder.model.index(1, 0));
    QCOMPARE(clear.count(), 1);
    QCOMPARE(save.count(), 1);
    QCOMPARE(saveAs.count(), 1);
    QCOMPARE(group.count(), 1);
  }
};

VORX_GUI_TEST_MAIN(SelectionTreeViewContextMenuTest)
#include "selection_tree_view_context_menu_test.moc"
