// The structural edits of the entity tree on plain entities, and the dictionary window that runs
// them: names of new entities, where added and pasted branches go, the ends of a move, the root
// that can be neither cut, deleted nor moved, and the entity menu's entries and enabled states.

#include <QtTest/QtTest>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "business/admin_globals.h"
#include "dictionary_extend_tree_view.h"
#include "entity_tree_commands.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "model/tvp_entity.h"
#include "project_objects.h"
#include "tab_dialog_entity_properties.h"
#include "tfrm_dictionary.h"

using vortest::gui::prompter;

namespace {

TVpEntity* treeRoot = nullptr;
TVpEntity* root() { return treeRoot; }

TVpEntity* entity(const QString& name, int level, TVpEntity* parent = nullptr) {
  auto* made = new TVpEntity();
  made->setName(name);
  made->setLevel(level);
  if (parent != nullptr) parent->addChildren(made);
  return made;
}

// The name editor the view shows, or null.
QLineEdit* nameEditor(QWidget* view) {
  for (QLineEdit* editor : view->findChildren<QLineEdit*>())
    if (editor->isVisible()) return editor;
  return nullptr;
}
bool editing(QWidget* view) { return nameEditor(view) != nullptr; }

// The tree as "NAME(level)[children]".
QString shape(const TVpEntity* node) {
  QStringList children;
  for (const TVpEntity* child : *node->getChildren()) children << shape(child);
  QString text = QString("%1(%2)").arg(node->getName()).arg(node->getLevel());
  if (!children.isEmpty()) text += "[" + children.join(",") + "]";
  return text;
}

// ROOT > A (A1, A2), B, C
struct Tree {
  Tree() {
    treeRoot = entity("ROOT", 1);
    a = entity("A", 2, treeRoot);
    a1 = entity("A1", 3, a);
    a2 = entity("A2", 3, a);
    b = entity("B", 2, treeRoot);
    c = entity("C", 2, treeRoot);
  }
  ~Tree() {
    ProjectObjects::freeTree(treeRoot);
    treeRoot = nullptr;
  }
  TVpEntity *a, *a1, *a2, *b, *c;
};

}  // namespace

class AdminAppEntityTreeCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = startAdminInEnglish();
  }

  void cleanupTestCase() { window_.reset(); }

  void newNamesCountTheWholeTree() {
    Tree tree;
    QCOMPARE(EntityTreeCommands::formEntityName(treeRoot), QString("ROOT_7"));
    treeRoot->setName("AB");
    QCOMPARE(EntityTreeCommands::formEntityName(treeRoot), QString("AB_7"));
    // After a deletion a number comes again: no check for names in use.
    EntityTreeCommands commands(&root);
    QVERIFY(commands.insertChild(tree.b));
    QCOMPARE(tree.b->getChildren()->at(0)->getName(), QString("AB_7"));
    QVERIFY(commands.remove(tree.c));
    QVERIFY(commands.insertChild(tree.b));
    QCOMPARE(tree.b->getChildren()->at(1)->getName(), QString("AB_7"));
  }

  void edits_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("on");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("expected");
    const QString unchanged = "ROOT(1)[A(2)[A1(3),A2(3)],B(2),C(2)]";
    QTest::newRow("child of A") << "child" << "A" << true << "ROOT(1)[A(2)[A1(3),A2(3),ROOT_7(3)],B(2),C(2)]";
    QTest::newRow("child of the root") << "child" << "ROOT" << true << "ROOT(1)[A(2)[A1(3),A2(3)],B(2),C(2),ROOT_7(2)]";
    // A brother goes last among the brothers, not next to the entity.
    QTest::newRow("brother of B") << "brother" << "B" << true << "ROOT(1)[A(2)[A1(3),A2(3)],B(2),C(2),ROOT_7(2)]";
    QTest::newRow("brother of the root") << "brother" << "ROOT" << false << unchanged;
    QTest::newRow("delete A with its children") << "delete" << "A" << true << "ROOT(1)[B(2),C(2)]";
    QTest::newRow("delete the root") << "delete" << "ROOT" << false << unchanged;
    QTest::newRow("up B") << "up" << "B" << true << "ROOT(1)[B(2),A(2)[A1(3),A2(3)],C(2)]";
    QTest::newRow("up the first") << "up" << "A" << false << unchanged;
    QTest::newRow("down B") << "down" << "B" << true << "ROOT(1)[A(2)[A1(3),A2(3)],C(2),B(2)]";
    QTest::newRow("down the last") << "down" << "C" << false << unchanged;
    QTest::newRow("down the last grandchild") << "down" << "A2" << false << unchanged;
    QTest::newRow("up the root") << "up" << "ROOT" << false << unchanged;
    QTest::newRow("cut the root") << "cut" << "ROOT" << false << unchanged;
    QTest::newRow("nothing current") << "child" << "" << false << unchanged;
    QTest::newRow("paste with nothing held") << "under" << "B" << false << unchanged;
  }

  void edits() {
    QFETCH(QString, command);
    QFETCH(QString, on);
    QFETCH(bool, changed);
    QFETCH(QString, expected);
    Tree tree;
    const QMap<QString, TVpEntity*> byName{{"ROOT", treeRoot}, {"A", tree.a},   {"A1", tree.a1},
                                           {"A2", tree.a2},    {"B", tree.b},   {"C", tree.c}};
    TVpEntity* current = byName.value(on, nullptr);
    EntityTreeCommands commands(&root);
    bool answer = false;
    if (command == "child") answer = commands.insertChild(current);
    else if (command == "brother") answer = commands.insertBrother(current);
    else if (command == "delete") answer = commands.remove(current);
    else if (command == "up") answer = commands.moveUp(current);
    else if (command == "down") answer = commands.moveDown(current);
    else if (command == "cut") answer = commands.cutBranch(current);
    else if (command == "under") answer = commands.pasteUnder(current);
    QCOMPARE(answer, changed);
    QCOMPARE(shape(treeRoot), expected);
  }

  void cutAndPaste() {
    Tree tree;
    EntityTreeCommands commands(&root);
    QVERIFY(commands.cutBranch(tree.a));
    QCOMPARE(commands.heldBranch(), tree.a);
    QCOMPARE(shape(treeRoot), QString("ROOT(1)[B(2),C(2)]"));
    // Under: last child of the entity, one level down; only the branch's own level changes.
    QVERIFY(commands.pasteUnder(tree.c));
    QCOMPARE(shape(treeRoot), QString("ROOT(1)[B(2),C(2)[A(3)[A1(3),A2(3)]]]"));
    QVERIFY(!commands.pasteUnder(tree.b));
    QVERIFY(!commands.menuState(tree.b).pasteUnder);

    // Over: last child of the entity's parent, at its level.
    QVERIFY(commands.cutBranch(tree.a1));
    QVERIFY(commands.pasteOver(tree.a2));
    QCOMPARE(shape(treeRoot), QString("ROOT(1)[B(2),C(2)[A(3)[A2(3),A1(3)]]]"));
    QVERIFY(commands.cutBranch(tree.b));
    QVERIFY(!commands.pasteOver(treeRoot));
    QVERIFY(commands.pasteOver(tree.c));
    QCOMPARE(shape(treeRoot), QString("ROOT(1)[C(2)[A(3)[A2(3),A1(3)]],B(2)]"));

    // A second cut drops the first branch: only the second can be pasted.
    QVERIFY(commands.cutBranch(tree.c));
    QVERIFY(commands.cutBranch(tree.b));
    QCOMPARE(commands.heldBranch(), tree.b);
    QVERIFY(commands.pasteUnder(treeRoot));
    QCOMPARE(shape(treeRoot), QString("ROOT(1)[B(2)]"));
  }

  void menuStates_data() {
    QTest::addColumn<QString>("on");
    QTest::addColumn<bool>("holding");
    // brother, delete, cut, under, over, up, down
    QTest::addColumn<QString>("enabled");
    QTest::newRow("root") << "ROOT" << false << "0000000";
    QTest::newRow("root, branch held") << "ROOT" << true << "0001000";
    QTest::newRow("first child") << "A" << false << "1110001";
    QTest::newRow("middle child, branch held") << "B" << true << "1111111";
    QTest::newRow("last child") << "C" << false << "1110010";
    QTest::newRow("last grandchild") << "A2" << false << "1110010";
  }

  void menuStates() {
    QFETCH(QString, on);
    QFETCH(bool, holding);
    QFETCH(QString, enabled);
    Tree tree;
    EntityTreeCommands commands(&root);
    if (holding) QVERIFY(commands.cutBranch(tree.a1));
    const QMap<QString, TVpEntity*> byName{{"ROOT", treeRoot}, {"A", tree.a}, {"A2", tree.a2}, {"B", tree.b}, {"C", tree.c}};
    const EntityTreeCommands::MenuState state = commands.menuState(byName.value(on));
    const bool flags[] = {state.insertBrother, state.deleteEntity, state.cutBranch, state.pasteUnder,
                          state.pasteOver,     state.moveUp,       state.moveDown};
    QString got;
    for (bool flag : flags) got += flag ? '1' : '0';
    QCOMPARE(got, enabled);
  }

  // The window side: a new dictionary, its children through the controller, the flag, a new
  // selection model at each rebuild and the menu's seventeen entries.
  void dictionaryWindow() {
    AdminGlobals::setFlagSaveDictionary(false);
    window_->newProjectForm();
    TfrmDictionary* controller = window_->dictionaryWindow();
    QVERIFY(controller != nullptr);
    TVpEntity* newRoot = AdminGlobals::getRootEntity();
    QCOMPARE(newRoot->getName(), QString("...New"));
    QCOMPARE(newRoot->getLevel(), 1);
    QVERIFY(newRoot->getSelectable());
    QVERIFY(window_->hasDockWidget("Dictionary"));
    DictionaryExtendTreeView* view = controller->treeView();
    QCOMPARE(view->objectName(), QString("TreeViewDictionary"));
    QVERIFY(controller->buildEntityMenu() == nullptr);

    view->setCurrentIndex(view->model()->index(0, 0));
    controller->insertChild();
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    view->setCurrentIndex(view->model()->index(0, 0));
    QItemSelectionModel* selection = view->selectionModel();
    controller->insertChild();
    QVERIFY(view->selectionModel() != selection);
    QCOMPARE(newRoot->getChildren()->size(), 2);
    QCOMPARE(newRoot->getChildren()->at(0)->getName(), QString("...N_2"));
    QCOMPARE(newRoot->getChildren()->at(1)->getName(), QString("...N_3"));
    QCOMPARE(newRoot->getChildren()->at(1)->getLevel(), 2);

    // A command on the last child that cannot run leaves the flag alone.
    AdminGlobals::setFlagSaveDictionary(false);
    view->setCurrentIndex(view->model()->index(1, 0, view->model()->index(0, 0)));
    controller->moveDownEntity();
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());

    std::unique_ptr<QMenu> menu(controller->buildEntityMenu());
    QVERIFY(menu != nullptr);
    QStringList texts;
    QString enabled;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      texts << action->text();
      enabled += action->isEnabled() ? '1' : '0';
    }
    QCOMPARE(texts, QStringList({"...N_3", "Quick View", "Print", "Rename entity", "Add child entity",
                                 "Insert brother entity", "Delete entity", "Cut branch", "Paste branch under",
                                 "Paste branch over", "Move up", "Move down", "Selectable entity", "Check values",
                                 "Check maximum", "Database information", "Properties"}));
    QCOMPARE(enabled, QString("10011111001000001"));
    menu->actions().at(0)->trigger();

    // Cut through the menu: the flag, the tree, and the held branch enables "Paste branch under".
    menu.reset(controller->buildEntityMenu());
    for (QAction* action : menu->actions())
      if (action->text() == "Cut branch") action->trigger();
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    QCOMPARE(newRoot->getChildren()->size(), 1);
    view->setCurrentIndex(view->model()->index(0, 0));
    menu.reset(controller->buildEntityMenu());
    QString rootEnabled;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) rootEnabled += action->isEnabled() ? '1' : '0';
    QCOMPARE(rootEnabled, QString("10011000100000001"));

    AdminGlobals::setFlagSaveDictionary(false);
  }

  // A rename marks the project changed when the model takes the new name, whichever way the
  // editor was opened; an editor closed on the old name, or cancelled, changes nothing.
  void renamesMarkTheProjectChanged_data() {
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changed");
    QTest::newRow("F2, new name") << "F2" << "HOUSE" << true;
    QTest::newRow("F2, cancelled") << "F2" << "" << false;
    QTest::newRow("F2, the default name kept") << "F2" << "...N_2" << false;
    QTest::newRow("menu, new name") << "menu" << "HOUSE" << true;
    QTest::newRow("menu, cancelled") << "menu" << "" << false;
    QTest::newRow("second click, new name") << "clicks" << "HOUSE" << true;
  }
  void renamesMarkTheProjectChanged() {
    QFETCH(QString, opening);
    QFETCH(QString, typed);
    QFETCH(bool, changed);
    DictionaryExtendTreeView* view = newProjectWithChild();
    const QModelIndex child = view->model()->index(0, 0, view->model()->index(0, 0));
    const QPoint at = view->visualRect(child).center();
    if (opening == "F2") {
      view->setCurrentIndex(child);
      QTest::keyClick(view, Qt::Key_F2);
    } else if (opening == "menu") {
      view->setCurrentIndex(child);
      triggerMenuEntry("Rename entity");
    } else {
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
      QVERIFY(!editing(view));
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    QLineEdit* editor = nameEditor(view);
    QVERIFY(editor != nullptr);
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    if (typed.isEmpty()) {
      QTest::keyClick(editor, Qt::Key_Escape);
    } else {
      editor->selectAll();
      QTest::keyClicks(editor, typed);
      QTest::keyClick(editor, Qt::Key_Return);
    }
    // The delegate commits a Return once control is back.
    QApplication::processEvents();
    QCOMPARE(AdminGlobals::getFlagSaveDictionary(), changed);
    QCOMPARE(AdminGlobals::getRootEntity()->getChildren()->at(0)->getName(), changed ? typed : QString("...N_2"));
    QVERIFY(prompter().prompts().isEmpty());
  }

  // After a rename by the command a click on the same entity only selects it; the next click
  // opens the editor again.
  void clicksAfterARenameOnlySelect() {
    DictionaryExtendTreeView* view = newProjectWithChild();
    const QModelIndex child = view->model()->index(0, 0, view->model()->index(0, 0));
    const QPoint at = view->visualRect(child).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    triggerMenuEntry("Rename entity");
    QLineEdit* editor = nameEditor(view);
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "HOUSE");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QVERIFY(!editing(view));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!editing(view));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(editing(view));
    QTest::keyClick(nameEditor(view), Qt::Key_Escape);
  }

  // Viewing an entity with its default name by a double click opens its properties, with no
  // message over them, and leaves the project as it was.
  void doubleClickOnlyViews() {
    DictionaryExtendTreeView* view = newProjectWithChild();
    const QModelIndex child = view->model()->index(0, 0, view->model()->index(0, 0));
    const QPoint at = view->visualRect(child).center();
    // Selected by earlier clicks, as a user does before looking at it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(editing(view));
    QTest::keyClick(nameEditor(view), Qt::Key_Escape);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    TabDialogEntityProperties* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<TabDialogEntityProperties*>(widget); found != nullptr && found->isVisible())
        dialog = found;
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QString("Properties of ...N_2"));
    // The dialog takes the focus: the editor the double click opened gives back the name it had.
    for (QLineEdit* editor : view->findChildren<QLineEdit*>())
      QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget*, editor));
    QApplication::processEvents();
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "Cancel") button->click();
    QApplication::processEvents();
    QVERIFY(prompter().prompts().isEmpty());
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    QCOMPARE(AdminGlobals::getRootEntity()->getChildren()->at(0)->getName(), QString("...N_2"));
  }

 private:
  // A new project whose root has one child, "...N_2", with the flag cleared and the tree shown.
  DictionaryExtendTreeView* newProjectWithChild() {
    prompter().reset();
    AdminGlobals::setFlagSaveDictionary(false);
    window_->newProjectForm();
    window_->show();
    DictionaryExtendTreeView* view = window_->dictionaryWindow()->treeView();
    view->setCurrentIndex(view->model()->index(0, 0));
    window_->dictionaryWindow()->insertChild();
    AdminGlobals::setFlagSaveDictionary(false);
    view->activateWindow();
    view->setFocus();
    QApplication::processEvents();
    return view;
  }

  void triggerMenuEntry(const QString& text) {
    std::unique_ptr<QMenu> menu(window_->dictionaryWindow()->buildEntityMenu());
    QVERIFY(menu != nullptr);
    for (QAction* action : menu->actions())
      if (action->text() == text) action->trigger();
  }

  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminAppEntityTreeCommandsTest)
#include "admin_app_entity_tree_commands_test.moc"
