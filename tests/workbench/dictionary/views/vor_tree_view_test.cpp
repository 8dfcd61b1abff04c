// The entity tree: which entity its clicks, keys and searches reach, and when it opens the
// information panel.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "dictionary_tree_model.h"
#include "entity_properties_frm.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "info_properties.h"
#include "main_window.h"
#include "program_runner.h"
#include "tree_view_context_menu.h"
#include "views_fixture.h"
#include "vor_tree_view.h"

using namespace vortest::gui;

// Lets a test take the entity pointer back out of the QVariant in which a signal spy stores it. It
// has to stand outside any namespace.
Q_DECLARE_METATYPE(TVpEntity*)

namespace {

// A point on the item's text; the column may be wider than the dock.
QPoint textPoint(VorTreeView* view, const QModelIndex& index) {
  const QRect rect = view->visualRect(index);
  // The rectangle begins after the item's indentation, so five pixels inside its left edge hits
  // the text and not the branch arrow.
  return {rect.left() + 5, rect.center().y()};
}

// For a double click the single click is sent first, as a real mouse would. A failed check leaves
// only this helper: the calling test is marked failed but runs on.
void clickOn(VorTreeView* view, const QModelIndex& index, bool twice = false) {
  const QPoint point = textPoint(view, index);
  QVERIFY(view->isVisible() && view->viewport()->rect().contains(point));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
  if (twice) QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// Counts only docks placed in the right area. One that still exists but was taken out of the
// window's layout does not count, so a closed panel gives 0.
int panelDocks(MainWindow& window) {
  int count = 0;
  for (QDockWidget* dock : window.findChildren<QDockWidget*>("VarProperties"))
    if (window.dockWidgetArea(dock) == Qt::RightDockWidgetArea) ++count;
  return count;
}

// Keeps the programs it is handed instead of running them.
class CapturingRunner : public ProgramRunner {
 public:
  // Reports success so that the caller goes on to `execute`; the two lists then show separately
  // what was compiled and what was run.
  bool compileProgram(const QString& program) override {
    compiled << program;
    return true;
  }
  void execute(const QString& program) override { executed << program; }
  QStringList compiled;
  QStringList executed;
};

// The menu a right click on `index` pops up, or null when none did.
TreeViewContextMenu* menuAt(VorTreeView* view, const QModelIndex& index) {
  // An invalid index stands for the empty space near the bottom of the view, below the few rows
  // these trees have.
  const QPoint point = index.isValid() ? textPoint(view, index) : QPoint(5, view->viewport()->height() - 5);
  // The search below starts as soon as this returns, so it finds a menu only if the handler opened
  // it without waiting for a choice. Menus from earlier calls may still exist, hence the test for
  // visibility.
  emit view->customContextMenuRequested(point);
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<TreeViewContextMenu*>(widget); menu && menu->isVisible()) return menu;
  return nullptr;
}

// A text that no entry has triggers nothing, which the caller notices only by the missing effect.
// Closing the menu keeps the next `menuAt` from finding this one.
void choose(TreeViewContextMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) action->trigger();
  menu->close();
}

// Null when the window's panel is of another class.
InfoProperties* panel(MainWindow& window) { return qobject_cast<InfoProperties*>(window.infoPanel()); }

}  // namespace

class VorTreeViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qRegisterMetaType<TVpEntity*>();
    startViews();
  }

  void init() { prompter().reset(); }

  // An answer nobody asked for fails the test, so a message box that was expected but never came
  // is noticed even where the test does not count prompts.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void searchByNameFindsTheFirstInPreOrderOrNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");
    QTest::newRow("inner") << "B" << "B";
    QTest::newRow("root") << "ROOT" << "ROOT";
    QTest::newRow("leaf") << "A1" << "A1";
    QTest::newRow("absent") << "ZZ" << "";
    // The tree has B but no b, so this row fails if the search ignores case.
    QTest::newRow("case matters") << "b" << "";
  }

  void searchByNameFindsTheFirstInPreOrderOrNothing() {
    QFETCH(QString, name);
    QFETCH(QString, found);
    TreeWindow tree;
    TVpEntity* entity = VorTreeView::getSelectedTVpEntity(name, &tree.root);
    // No entity reads as a null string, which equals the "" of the rows because QString compares
    // null and empty as equal.
    QCOMPARE(entity ? entity->getName() : QString(), found);
  }

  void twoEntitiesOfOneNameGiveTheFirst() {
    TVpEntity* first = nullptr;
    TVpEntity* second = nullptr;
    TreeWindow tree([&](TreeWindow& t) {
      first = addChild(*t.a1, "HOUSE");
      second = addChild(*t.b1, "HOUSE");
    });
    QCOMPARE(VorTreeView::getSelectedTVpEntity("HOUSE", &tree.root), first);
    // The document hears of the first; the panel shows the one clicked.
    QSignalSpy selected(tree.view, &VorTreeView::selectedEntity);
    // The path leads through ROOT, B and B1 to the second HOUSE. The signal is still expected to
    // carry the first, as the lookup goes by name, while the panel gets the very record that was
    // clicked.
    clickOn(tree.view, tree.at({0, 1, 0, 0}), true);
    QVERIFY(!selected.isEmpty());
    QCOMPARE(selected.first().at(0).value<TVpEntity*>(), first);
    QCOMPARE(panel(*tree.window)->entity(), second);
  }

  void clickSelectsWithoutOpeningThePanel() {
    TreeWindow tree;
    QSignalSpy selected(tree.view, &VorTreeView::selectedEntity);
    clickOn(tree.view, tree.at({0, 1}));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().at(0).value<TVpEntity*>(), tree.b);
    QCOMPARE(panelDocks(*tree.window), 0);
  }

  void doubleClickDocksThePanelOnceAndLaterClicksRefreshIt() {
    TreeWindow tree;
    clickOn(tree.view, tree.at({0, 0}), true);
    QCOMPARE(panelDocks(*tree.window), 1);
    QCOMPARE(panel(*tree.window)->entity(), tree.a);
    QCOMPARE(panel(*tree.window)->windowTitle(), QString("A"));
    QCOMPARE(panel(*tree.window)->kind(), QString("Entity"));
    // A single click is enough now, because the panel is already docked and follows the selection.
    clickOn(tree.view, tree.at({0, 1, 0}));
    QCOMPARE(panel(*tree.window)->entity(), tree.b1);
    QCOMPARE(panel(*tree.window)->windowTitle(), QString("B1"));
    clickOn(tree.view, tree.at({0}), true);
    QCOMPARE(panelDocks(*tree.window), 1);
    QCOMPARE(panel(*tree.window)->entity(), &tree.root);
  }

  void keyboardMovesRefreshAnOpenPanelOnly() {
    TreeWindow tree;
    QSignalSpy selected(tree.view, &VorTreeView::selectedEntity);
    tree.view->setCurrentIndex(tree.at({0, 0}));
    QCOMPARE(panel(*tree.window)->entity(), nullptr);
    QTest::keyClick(tree.view, Qt::Key_F8);
    QCOMPARE(panelDocks(*tree.window), 1);
    QCOMPARE(panel(*tree.window)->entity(), tree.a);
    // Down goes to the next visible row, so reaching A1 also shows that A is expanded; with A
    // collapsed it would be B.
    QTest::keyClick(tree.view, Qt::Key_Down);
    QCOMPARE(panel(*tree.window)->entity(), tree.a1);
    QTest::keyClick(tree.view, Qt::Key_F8);
    QCOMPARE(panelDocks(*tree.window), 1);
    // Neither the arrow key nor F8 announces a selection; only the panel follows them.
    QCOMPARE(selected.size(), 0);
  }

  void aClosedPanelIsReplacedAndDockedAfresh() {
    TreeWindow tree;
    tree.view->setCurrentIndex(tree.at({0, 1}));
    QTest::keyClick(tree.view, Qt::Key_F8);
    InfoProperties* first = panel(*tree.window);
    first->close();
    // `first` is compared but not used, so the check holds whether or not closing has destroyed
    // that panel.
    QVERIFY(panel(*tree.window) != first);
    QCOMPARE(panelDocks(*tree.window), 0);
    QTest::keyClick(tree.view, Qt::Key_F8);
    QCOMPARE(panelDocks(*tree.window), 1);
    QCOMPARE(panel(*tree.window)->entity(), tree.b);
  }

  void controlPShowsThePrintPlaceholderAndPAloneSearches() {
    TreeWindow tree;
    tree.view->setCurrentIndex(tree.at({0}));
    // Queued before the key is pressed, since the prompt is answered while the key is being
    // handled; the callback checks its text at that moment.
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("CONSTRUIR LA PANTALLA DE IMPRESION DE ENTIDAD PARA ROOT"));
    });
    QTest::keyClick(tree.view, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(prompter().prompts().size(), 1);
    // A letter without Control is left to the view's type-ahead search, which moves from ROOT to
    // B. The count of prompts staying at 1 shows that it printed nothing.
    QTest::keyClick(tree.view, Qt::Key_B);
    QCOMPARE(tree.view->currentIndex(), tree.at({0, 1}));
    QCOMPARE(prompter().prompts().size(), 1);
  }

  void withoutCurrentItemNoKeyActs() {
    TreeWindow tree;
    QSignalSpy f8(tree.view, &DictionaryExtendTreeView::f8_PressEntityTreeView);
    QSignalSpy f3(tree.view, &DictionaryExtendTreeView::f3_PressEntityTreeView);
    QVERIFY(!tree.view->currentIndex().isValid());
    // Down is among the keys because an ordinary tree view would answer it by making its first row
    // current.
    for (int key : {Qt::Key_F3, Qt::Key_F8, Qt::Key_Down}) QTest::keyClick(tree.view, Qt::Key(key));
    QTest::keyClick(tree.view, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!tree.view->currentIndex().isValid());
    QCOMPARE(f8.size() + f3.size(), 0);
    QCOMPARE(panelDocks(*tree.window), 0);
    QCOMPARE(prompter().prompts().size(), 0);
  }

  void theFrequencyEntryRunsTheEntityProgramOnlyForPlainNames() {
    TreeWindow tree([](TreeWindow& t) {
      addChild(*t.b1, "PERSON");
      // This name holds a line break and a second command, so pasted into the program text it
      // would make two statements. The entry must answer with a critical message and run nothing.
      addChild(*t.b1, "HOUSE\nFREQ ROOT.*");
    });
    CapturingRunner runner;
    installProgramRunner(&runner);
    tree.view->setCurrentIndex(tree.at({0, 1, 0, 0}));
    TreeViewContextMenu* menu = menuAt(tree.view, tree.at({0, 1, 0, 0}));
    QVERIFY(menu != nullptr);
    choose(menu, "Frequency");
    QCOMPARE(runner.compiled, QStringList{"FREQ PERSON.*"});
    QCOMPARE(runner.executed, QStringList{"FREQ PERSON.*"});

    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) { QCOMPARE(prompt.icon, QMessageBox::Critical); });
    menu = menuAt(tree.view, tree.at({0, 1, 0, 1}));
    QVERIFY(menu != nullptr);
    choose(menu, "Frequency");
    // The runner lives on this test's stack, so it is taken out before it goes away and before the
    // engine is used below.
    installProgramRunner(nullptr);
    QCOMPARE(runner.compiled.size(), 1);
    QCOMPARE(runner.executed.size(), 1);

    ensureEngine();
    // The capturing runner accepts any text, so the engine itself compiles the captured program
    // here; an empty list means it had nothing to report.
    QCOMPARE(compileWithEngine(runner.executed.first(), VOR_TEST_DATA_DIR "/language/census.json"), QStringList());
  }

  void theMenuQuickViewsAndPrintsTheEntityUnderThePointer() {
    TreeWindow tree;
    // The current item is ROOT while the menu opens over A1 and later over B, so the results show
    // that the menu acts on the entity under the pointer.
    tree.view->setCurrentIndex(tree.at({0}));
    choose(menuAt(tree.view, tree.at({0, 0, 0})), "Quick View");
    QCOMPARE(panelDocks(*tree.window), 1);
    QCOMPARE(panel(*tree.window)->entity(), tree.a1);
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("CONSTRUIR LA PANTALLA DE IMPRESION DE ENTIDAD PARA B"));
    });
    choose(menuAt(tree.view, tree.at({0, 1})), "Print");
  }

  void noMenuWithoutSelectionOrBelowTheItems() {
    TreeWindow tree;
    // Right over an item but with nothing current there is no menu; the second check has a current
    // item but points below the rows. Both conditions are needed.
    QCOMPARE(menuAt(tree.view, tree.at({0, 1})), nullptr);
    tree.view->setCurrentIndex(tree.at({0, 1}));
    QCOMPARE(menuAt(tree.view, QModelIndex()), nullptr);
  }

  void propertiesOpenADialogPerRequestAndPassOnItsStores() {
    TreeWindow tree;
    QSignalSpy changed(tree.view, &VorTreeView::entityChanged);
    tree.view->setCurrentIndex(tree.at({0, 1}));
    QTest::keyClick(tree.view, Qt::Key_F3);
    QTest::keyClick(tree.view, Qt::Key_F3);
    choose(menuAt(tree.view, tree.at({0, 1})), "Properties");
    const QList<EntityPropertiesFrm*> dialogs = tree.window->findChildren<EntityPropertiesFrm*>();
    // Two presses of F3 and one menu choice give three dialogs: an open one is neither reused nor
    // replaced.
    QCOMPARE(dialogs.size(), 3);
    for (EntityPropertiesFrm* dialog : dialogs) QCOMPARE(dialog->windowTitle(), QString("Properties of B"));
    dialogs.first()->labelEdit()->setText("Bee");
    QTest::mouseClick(dialogs.first()->findChild<QPushButton*>("bOK"), Qt::LeftButton);
    QCOMPARE(tree.b->getLabel(), QString("Bee"));
    // Three dialogs are open on the same entity, but only the one that stored reports a change.
    QCOMPARE(changed.size(), 1);
  }
};

VORX_GUI_TEST_MAIN(VorTreeViewTest)
#include "vor_tree_view_test.moc"
